#pragma once

#include <QFont>

/// The faces the windows are designed in. Where a design face is not
/// installed, its metric-compatible stand-in from Debian's font packages
/// is used: Liberation Serif and Mono for Times New Roman and Courier New,
/// URW Bookman for Bookman Old Style, Nimbus Mono PS for Courier, and
/// Wine's Tahoma (see tahoma()). The Windows program carries its stand-ins
/// built in and registers one only where the system lacks the design face.
namespace Fonts {

/// \a family is a design face; \a pixels is the character height in pixels.
QFont face(const char *family, int pixels, bool bold = false, bool italic = false);

/// Tahoma; on Linux registered from Wine's font files on first use where
/// the system does not have it.
QFont tahoma(int pixels, bool bold = false);

} // namespace Fonts
