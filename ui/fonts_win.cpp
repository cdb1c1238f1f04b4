// SPDX-License-Identifier: GPL-3.0-or-later
// The faces on Windows, where GDI draws the built-in Tahoma.
#include "fonts.h"

namespace Fonts {

QFont tahoma(int pixels, bool bold)
{
    QFont font = face("Tahoma", pixels, bold);
    // The built-in Tahoma carries bitmaps for 8 to 16 pixels, and Wine's GDI
    // reports the box of some of them a pixel away from where it draws them.
    // Qt cuts each glyph to its box, so without ClearType a hyphen or a dash
    // at 13 pixels vanishes whole, and a 2, a 5 or a «» loses a pixel. Qt's
    // ClearType path leaves two pixels round the box, and a font that asks for
    // antialiasing takes it whatever the system's setting: the window then
    // looks, pixel for pixel, as it does with ClearType on. (A hinting
    // preference changes nothing: GDI hints fully, and the DirectWrite engine
    // that the lighter ones choose is not in this Qt.)
    // Windows' own Tahoma stays as the system draws it.
    if (usesOwnFiles("Tahoma"))
        font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace Fonts
