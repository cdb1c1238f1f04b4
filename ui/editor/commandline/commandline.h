// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testlanguage.h"

#include <QStringList>

class QTextStream;

/// The editor's command line, for teachers with many files and for
/// scripts. \a arguments are the program's, without its own name.
///
///   --check FILE      prints every problem of FILE, each with its question
///                     and line, and a summary: also a count that the blocks
///                     do not match, and never a line past the file's end;
///                     exit status 1 if FILE cannot be read or has an error,
///                     0 otherwise
///   --convert IN OUT [--drop-unused]
///                     writes OUT, a correct file (Windows-1251 where every
///                     text fits it, UTF-8 with the byte-order mark where
///                     not, CR LF), from IN, any file the reader accepts,
///                     the words after IN's count kept; names each line of
///                     IN that no question holds and, unless --drop-unused
///                     is given, then writes nothing; exit status 1 if IN
///                     cannot be read, OUT would lose such lines, or OUT
///                     cannot be written
///   --help            prints this usage
///
/// Anything else is a mistake in the command: usage on \a err, status 2.
namespace CommandLine {

/// True if \a arguments ask for a command rather than the window.
bool isCommand(const QStringList &arguments);

/// Runs the command; needs a QGuiApplication (texts are measured in the
/// test window's fonts and boxes). Returns the exit status.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

/// The editor's language on this system: the one the commands always
/// speak, and the window until one is chosen in its menu
/// (EditorWindow::savedLanguage()). On Windows the user's display language
/// (Kazakh where its primary language is LANG_KAZAK), elsewhere
/// languageOfLocale() of the environment's LANGUAGE, LC_ALL, LC_MESSAGES
/// and LANG.
TestLanguage systemLanguage();

/// The language of the locale \a variables, the values of LANGUAGE, LC_ALL,
/// LC_MESSAGES and LANG in that order, as the C library takes its messages'
/// language from them: the first that is set and not empty decides, and of
/// LANGUAGE, a list of languages split by colons, its first. Kazakh where
/// that names Kazakh ("kk", "kk_KZ.UTF-8"), Russian otherwise, unset
/// variables included.
TestLanguage languageOfLocale(const QStringList &variables);

} // namespace CommandLine
