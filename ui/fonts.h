// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

/// The faces the windows are designed in. Where a design face is not
/// installed, its metric-compatible stand-in from Debian's font packages
/// is used: Liberation Serif and Mono for Times New Roman and Courier New,
/// URW Bookman for Bookman Old Style, Nimbus Mono PS for Courier, and
/// Wine's Tahoma. The list of faces and their stand-ins' files is kept in
/// one place, ui/CMakeLists.txt; the Windows program carries the files
/// built in.
namespace Fonts {

/// Fills the registry from the one list of faces: finds the design faces
/// where the system has neither the face nor its stand-in (on Linux that is
/// Wine's Tahoma, whose folder fontconfig does not read). The stand-in's
/// files of such a face go into Qt's font database when face() first asks
/// for it. Each program's main() calls this once, after the application
/// object is made and before any window is; face() fills the registry as
/// well where no main() did (tests, tools). GUI thread only.
void registerFaces();

/// \a family is a design face; \a pixels is the character height in pixels.
/// The font names the design face and then its stand-in, each where the
/// system has it or its files were loaded.
QFont face(const char *family, int pixels, bool bold = false, bool italic = false);

/// True if the system has neither the design face \a family nor its
/// stand-in, so that face() draws it from the program's own files.
bool usesOwnFiles(const char *family);

/// Tahoma, as face() gives it. On Windows, where the built-in Tahoma stands
/// in (usesOwnFiles()), the font prefers antialiasing: Qt then draws each
/// glyph whole, its hyphens and dashes included, with font smoothing
/// switched off too. fonts_win.cpp and fonts_unix.cpp.
QFont tahoma(int pixels, bool bold = false);

} // namespace Fonts
