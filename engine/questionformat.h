// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question file's rules, in one place: its limits, the bytes that end a
// line or the data, how the test window shows an "&", and which encoding a
// test is saved in. The reader, the writer and the editor all follow these.

#include "textencoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

/// Most questions a test can hold.
constexpr int MaxQuestions = 30;
/// Answers per question; answer 1 is always the correct one.
constexpr int AnswerCount = 5;

namespace QuestionFormat {

/// Lines of one question's block: the question, the teacher's note,
/// answers 1 to 5 and a separator.
constexpr int BlockLines = 8;
/// A line ends at CR; an LF right after it belongs to the line end.
constexpr char CR = '\r';
constexpr char LF = '\n';
/// A byte 26 (Ctrl+Z) ends the data: nothing from it on is read.
constexpr char EndMark = 26;

/// What the writer ends every line with.
inline QByteArray lineEnd()
{
    return QByteArrayLiteral("\r\n");
}

/// True if \a c may stand in a text of the file: any character from a blank
/// (32) up, a tab, and a lone LF, which the reader keeps as text. The other
/// control characters may not: a CR or a byte 26 would end the line or the
/// data, a zero byte is what marks a file as UTF-16 without its byte-order
/// mark (no test written in Windows-1251 or UTF-8 holds one), and the rest
/// show as nothing in the test window. The reader reads whatever a file
/// holds; the writer and the editor's checks keep to this.
constexpr bool mayStandInText(char16_t c)
{
    return c >= 32 || c == u'\t' || c == u'\n';
}

/// Where the first character of \a text is that may not stand in it
/// (mayStandInText()), or -1. A byte below 32 in Windows-1251 or UTF-8 is
/// that character, so bytes and characters follow one rule.
qsizetype forbiddenCharacterAt(QByteArrayView text);
qsizetype forbiddenCharacterAt(QStringView text);

/// True if the test window would hide an "&" of \a text: any "&" that is not
/// half of an "&&". The window shows a single "&" as an underline under the
/// next character, and "&&" as one "&".
bool hasHiddenAmpersand(const QString &text);

/// \a text with every single "&" doubled, so that the test window shows it.
QString withAmpersandsShown(const QString &text);

/// \a text as the test window shows it: a single "&" dropped, "&&" as one "&".
QString shownText(const QString &text);

/// The text that the test window shows as \a shown: every "&" doubled. The
/// inverse of shownText(), for texts whose "&" means itself (another
/// program's files).
QString textShowing(const QString &shown);

/// How the texts of one question bear on the encoding of the whole file.
/// Kept per question, so that an edit needs to look at one question only.
struct EncodingFit
{
    /// Every text has a byte in Windows-1251.
    bool windows1251 = true;
    /// The Windows-1251 bytes are well-formed UTF-8 ...
    bool validUtf8 = true;
    /// ... and hold a byte above 127.
    bool highBytes = false;
};

/// The fit of \a texts, the texts of one question.
EncodingFit encodingFitOf(const QStringList &texts);

/// The encoding a test is saved in, from the fits of its questions:
/// Windows-1251 where every text can be written in it, UTF-8 with the
/// byte-order mark otherwise, and in the rare case where the Windows-1251
/// file would read as UTF-8.
TextEncoding savingEncoding(const QList<EncodingFit> &fits);

} // namespace QuestionFormat
