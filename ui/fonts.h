#pragma once

#include <QFont>

/// The faces the windows are designed in. On Linux fontconfig maps them to
/// Debian's metric-compatible faces: Times New Roman and Courier New to
/// Liberation Serif and Mono, Bookman Old Style to URW Bookman, Courier to
/// Nimbus Mono PS; Tahoma comes from Wine's fonts (see tahoma()).
namespace Fonts {

/// `pixels` is the character height in pixels.
QFont face(const char *family, int pixels, bool bold = false, bool italic = false);

/// Tahoma, registered from Wine's font files on first use where the system
/// does not have it, so that programs which never open the correct-answers
/// window do not pay for it.
QFont tahoma(int pixels, bool bold = false);

} // namespace Fonts
