#include "fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

#ifndef Q_OS_WIN
/// Debian's metric-compatible faces for the design faces.
struct Substitute
{
    const char *design;
    const char *installed;
};
const Substitute Substitutes[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Bookman Old Style", "URW Bookman"},
    {"Courier", "Nimbus Mono PS"},
};
#endif

/// The family to ask for: the design face where it is installed, otherwise
/// its substitute where that is. Fontconfig would find the substitute too,
/// but only after missing the design face anew for every size and style
/// (about half a millisecond of start-up).
QString familyFor(const char *design)
{
    const QString name = QString::fromLatin1(design);
#ifndef Q_OS_WIN
    static QHash<QString, QString> chosen; // the windows live in one thread
    if (const auto known = chosen.constFind(name); known != chosen.cend())
        return *known;
    QString family = name;
    for (const Substitute &s : Substitutes) {
        const QString installed = QString::fromLatin1(s.installed);
        if (name == QLatin1String(s.design) && !QFontDatabase::hasFamily(name)
            && QFontDatabase::hasFamily(installed))
            family = installed;
    }
    chosen.insert(name, family);
    return family;
#else
    return name;
#endif
}

} // namespace

namespace Fonts {

QFont face(const char *family, int pixels, bool bold, bool italic)
{
    QFont font(familyFor(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont tahoma(int pixels, bool bold)
{
#ifndef Q_OS_WIN
    static const bool registered = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        const char *const files[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                     "/usr/share/wine/fonts/tahomabd.ttf"};
        bool any = false;
        for (const char *file : files)
            any |= QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0;
        return any;
    }();
    Q_UNUSED(registered);
#endif
    return face("Tahoma", pixels, bold);
}

} // namespace Fonts
