#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <iterator>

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

#ifdef Q_OS_WIN
// Built into the Windows program (ui/CMakeLists.txt) from Debian's font
// packages: Windows has most design faces, but a PC may lack one, and
// Bookman Old Style comes only with some office suites. Only the styles the
// windows draw in are there.
struct BuiltIn
{
    const char *design;
    const char *files[2];
};
const BuiltIn BuiltIns[] = {
    {"Times New Roman", {":/fonts/LiberationSerif-Regular.ttf", ":/fonts/LiberationSerif-Bold.ttf"}},
    {"Courier New", {":/fonts/LiberationMono-Bold.ttf", nullptr}},
    {"Bookman Old Style", {":/fonts/URWBookman-Demi.otf", ":/fonts/URWBookman-DemiItalic.otf"}},
    {"Courier", {":/fonts/NimbusMonoPS-Bold.otf", nullptr}},
    {"Tahoma", {":/fonts/tahoma.ttf", ":/fonts/tahomabd.ttf"}},
};

/// Registers the built-in stand-in for \a family the first time it is asked
/// for, and only if the system lacks the face itself.
void provideBuiltIn(const char *family)
{
    static bool checked[std::size(BuiltIns)] = {};
    for (size_t i = 0; i < std::size(BuiltIns); ++i) {
        if (qstrcmp(BuiltIns[i].design, family) != 0 || checked[i])
            continue;
        checked[i] = true;
        if (QFontDatabase::hasFamily(QLatin1String(family)))
            return;
        for (const char *file : BuiltIns[i].files) {
            if (file)
                QFontDatabase::addApplicationFont(QLatin1String(file));
        }
    }
}
#endif

} // namespace

namespace Fonts {

QFont face(const char *family, int pixels, bool bold, bool italic)
{
#ifdef Q_OS_WIN
    provideBuiltIn(family);
#endif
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
#ifndef Q_OS_WIN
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
#endif
    return face("Tahoma", pixels, bold);
}

} // namespace Fonts
