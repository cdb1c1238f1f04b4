// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exportedtext.h"
#include "importedtest.h"
#include "loaderror.h"
#include "testfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

/// The text formats other programs trade tests in: Moodle's import and
/// export of questions speaks both.
enum class ExchangeFormat { Aiken, Gift };

/// "Aiken" or "GIFT".
QString formatName(ExchangeFormat format);

/// \a bytes as text: UTF-8 or UTF-16 where a byte-order mark says so, UTF-8
/// where the bytes are well-formed UTF-8, Windows-1251 otherwise (files
/// saved by older Windows programs).
QString decodedText(const QByteArray &bytes);

/// The lines of \a text, which may end at CR LF, CR or LF.
QStringList linesOf(const QString &text);

/// The format \a bytes are in, told by what they hold, whatever the file is
/// called; empty for anything else, a question file above all. A question
/// file starts with its count, which no Aiken or GIFT file does, but for one
/// whose first question starts with a number: an Aiken file is known by its
/// ANSWER lines first, and a GIFT file whose first line holds answers in
/// braces is GIFT.
std::optional<ExchangeFormat> exchangeFormatOf(const QByteArray &bytes);

/// The test in \a path, if it is an Aiken or GIFT file: its questions and
/// remarks. Empty for a question file, and for what cannot be read as a file
/// at all, which openTest() then explains.
std::optional<ImportedTest> importTestFile(const QString &path);

/// A file as the editor opens it: a question file, or the questions of a
/// Moodle file, or why it could not be read.
using AnyTestFile = std::variant<OpenedTest, ImportedTest, LoadError>;

/// The file \a path, read once and told apart by what it holds, whatever it
/// is called: an Aiken or GIFT file is imported (importTest()), anything
/// else opened as a question file (openTest()).
AnyTestFile readAnyTestFile(const QString &path);

/// The test in \a bytes, a whole file, if it is an Aiken or GIFT file, as
/// importTestFile() reads it; empty for anything else.
std::optional<ImportedTest> importTest(const QByteArray &bytes);

/// The format a file named \a path is exported in, by its name: ".gift" is
/// GIFT, ".aiken.txt" Aiken (any case); empty for a question file.
std::optional<ExchangeFormat> exportFormatOf(const QString &path);

/// \a questions written in \a format; \a heading is what the question file
/// holds after the count on its first line.
ExportedText exportedText(const QList<DraftQuestion> &questions, ExchangeFormat format,
                          const QString &heading = QString());

/// Writes \a bytes to \a path atomically, as saveTest() does: on failure
/// \a path is as it was, and the reason is returned, in the language
/// spoken, as a message for the teacher.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &bytes);
