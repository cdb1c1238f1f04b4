#include "fonts.h"

#include <QFontDatabase>

namespace Fonts {

QFont face(const char *family, int pixels, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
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
