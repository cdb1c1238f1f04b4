// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loaderror.h"

#include <QString>

/// \a error as the user reads it, in the language spoken now: what is
/// wrong, the file's full path (with the system's separators) on a line of
/// its own, and what to do about it.
QString loadErrorMessage(const LoadError &error);

/// \a error on one line, for a report that names the file before it (the
/// editor's --check): the words of loadErrorMessage() without the path.
QString loadErrorLine(const LoadError &error);

/// What the test program's error box says: loadErrorMessage() in the
/// language of the file where its texts were read (LoadError::language),
/// and otherwise, before the language could be known, in both: what is
/// wrong in Russian and then in Kazakh, the path once, the advice in
/// Russian and then in Kazakh.
QString loadErrorBoxText(const LoadError &error);

/// The error box's title: the program's name in the same language or
/// languages as loadErrorBoxText().
QString loadErrorBoxTitle(const LoadError &error);

/// The system's own words for its error \a code, as the system gives them:
/// FormatMessage() of a GetLastError() code on Windows, in the language of
/// the user's Windows; strerror() of an errno elsewhere. Empty where the
/// system has none. loaderrortext_win.cpp and loaderrortext_unix.cpp.
QString systemErrorWords(int code);
