#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct StandIn
{
    const char *design;
    const char *standIn;
};
const StandIn StandIns[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Bookman Old Style", "URW Bookman"},
    {"Courier", "Nimbus Mono PS"},
};

} // namespace

namespace Fonts {

QFont face(const char *family, int pixels, bool bold, bool italic)
{
    // The design face first; Qt falls back to the next family where it is missing.
    QStringList families{QLatin1String(family)};
    for (const StandIn &face : StandIns) {
        if (qstrcmp(face.design, family) == 0)
            families.append(QLatin1String(face.standIn));
    }
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont tahoma(int pixels, bool bold)
{
    static const bool installed = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        bool added = false;
        for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf",
                                 "/usr/share/wine/fonts/tahomabd.ttf"})
            added |= QFontDatabase::addApplicationFont(QLatin1String(file)) >= 0;
        return added;
    }();
    Q_UNUSED(installed);
    return face("Tahoma", pixels, bold);
}

} // namespace Fonts
