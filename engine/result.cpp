#include "result.h"

#include <cfenv>
#include <cmath>

int Percent(int rightCount, int questionCount)
{
    const double share = double(rightCount * 100) / double(questionCount);
    // nearbyint follows the rounding mode; the default one sends halves to even.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int percent = int(std::nearbyint(share));
    std::fesetround(saved);
    return percent;
}

QString Grade(int percent)
{
    QString grade;
    if (percent < 50)
        grade = QStringLiteral("2");
    if (percent >= 50 && percent <= 74)
        grade = QStringLiteral("3");
    if (percent >= 75 && percent <= 89)
        grade = QStringLiteral("4");
    if (percent >= 90)
        grade = QStringLiteral("5");
    return grade;
}
