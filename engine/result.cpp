#include "result.h"

#include <cfenv>
#include <cmath>

int percentRight(int rightCount, int questionCount)
{
    const double share = double(rightCount * 100) / double(questionCount);
    // nearbyint follows the rounding mode; the default one sends halves to even.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int percent = int(std::nearbyint(share));
    std::fesetround(saved);
    return percent;
}

QString gradeFor(int percent)
{
    if (percent >= 90)
        return QStringLiteral("5");
    if (percent >= 75)
        return QStringLiteral("4");
    if (percent >= 50)
        return QStringLiteral("3");
    return QStringLiteral("2");
}
