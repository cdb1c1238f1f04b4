// SPDX-License-Identifier: GPL-3.0-or-later
// The faces on Linux and other Unix systems, where FreeType draws Wine's
// Tahoma as it draws any other face.
#include "fonts.h"

namespace Fonts {

QFont tahoma(int pixels, bool bold)
{
    return face("Tahoma", pixels, bold);
}

} // namespace Fonts
