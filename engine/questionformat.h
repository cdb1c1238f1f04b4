// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The question file's rules, in one place: its limits, the bytes that end a
// line or the data, what is blank, where each line of a block is, the count
// line, how the test window shows an "&", and which encoding a test is saved
// in. The reader, the writer and the editor all follow these.

#include "textencoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>

/// Most questions a test can hold.
constexpr int MaxQuestions = 30;
/// Longest run of bytes taken as the count.
constexpr int MaxCountRun = 32;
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

/// Where a line stands in its block, counted from the block's first line:
/// the question, the note, answers 1 to 5 and the separator.
constexpr int NoteOffset = 1;
constexpr int FirstAnswerOffset = 2;
constexpr int LastAnswerOffset = FirstAnswerOffset + AnswerCount - 1;
constexpr int SeparatorOffset = BlockLines - 1;

/// The number of the line \a offset lines into block \a block (from 0),
/// where the first block starts on line \a firstBlockLine (FileFacts).
constexpr int blockLine(int firstBlockLine, int block, int offset = 0)
{
    return firstBlockLine + BlockLines * block + offset;
}

/// The block (from 0) that line \a line stands in, where the first block
/// starts on line \a firstBlockLine; \a line is not before it.
constexpr int blockAt(int firstBlockLine, int line)
{
    return (line - firstBlockLine) / BlockLines;
}

/// The question, from 1, that line \a line of a file belongs to, where the
/// first block starts on line \a firstBlockLine and the count asks for
/// \a count blocks: the one whose block holds it, the last one for a line
/// after the last block, 0 for a line before the first.
constexpr int questionOfLine(int firstBlockLine, int count, int line)
{
    return line < firstBlockLine ? 0 : std::min(count, blockAt(firstBlockLine, line) + 1);
}

/// True if \a c is blank: a byte or a character up to 32, the blank. Blanks
/// stand between the count and what follows it, and a line of blanks only
/// holds no text. Everything above 32 is text, in the file's bytes (a byte
/// of a UTF-8 sequence too) and in the characters they stand for alike.
constexpr bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}
constexpr bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

/// True if \a text holds more than blanks (isBlank()).
inline bool hasText(QByteArrayView text)
{
    for (const char c : text) {
        if (!isBlank(c))
            return true;
    }
    return false;
}
inline bool hasText(QStringView text)
{
    for (const QChar c : text) {
        if (!isBlank(c))
            return true;
    }
    return false;
}

/// True if a test may hold \a count questions: 1 to MaxQuestions. The count
/// line must give such a count, and only such a test can be written.
constexpr bool isQuestionCount(int64_t count)
{
    return count >= 1 && count <= MaxQuestions;
}

/// True if the question at \a index (from 0) is one the test program can
/// read: one of the first MaxQuestions.
constexpr bool isReadableQuestion(int index)
{
    return isQuestionCount(int64_t(index) + 1);
}

/// Parses a whole number: decimal digits with an optional sign, or a
/// hexadecimal number after "$", "x", "X", "0x" or "0X". Values too large
/// for 64 bits saturate, so they still fail any range check.
std::optional<int64_t> parseWholeNumber(QByteArrayView run);

/// The count as the test program reads it from the start of a file.
struct CountRun
{
    /// Where the run of bytes (or characters) taken as the count starts,
    /// and how long it is: empty where the data ends first.
    qsizetype begin = 0;
    qsizetype size = 0;
    /// The run as a whole number, if it is one (parseWholeNumber()).
    std::optional<int64_t> number;

    /// True if the run gives a count a test may have (isQuestionCount()).
    bool isCount() const { return number && isQuestionCount(*number); }
    /// Where the rest of the count line starts.
    qsizetype end() const { return begin + size; }
};

/// Reads the count from \a data, starting at \a from: blanks (isBlank()),
/// empty lines among them, are skipped; the run is what follows, up to the
/// next blank, at most MaxCountRun bytes. A byte 26 ends the data, before
/// the count too. The same rule on decoded text, character by character,
/// for a caller that has the file's text only: a count is ASCII, so a run
/// that is one is as long in bytes as in characters.
CountRun readCount(QByteArrayView data, qsizetype from = 0);
CountRun readCount(QStringView text, qsizetype from = 0);

/// \a text without the blanks (isBlank()) at its ends: empty where it holds
/// no text (hasText()). Blanks only; a no-break space, say, is text and stays.
inline QString withoutOuterBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text.toString();
}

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

/// The count line without its line end: \a count, then \a rest if it may
/// follow it: it starts with a blank, since glued to the count it would make
/// it no number, and it holds only what may stand in a text
/// (forbiddenCharacterAt()). Otherwise the count alone. The test program
/// reads the count only; the editor keeps the words (keptCountLineRest()).
QByteArray countLine(int count, QByteArrayView rest);

/// The words \a rest after the count as the file keeps them: nothing where
/// they hold no text; otherwise with a blank put before them where they
/// start with text, and every character that may not stand in a text as a
/// blank, so that the words keep their places. countLine() always takes
/// what this gives.
QString keptCountLineRest(QStringView rest);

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

/// The encoding a test is saved in, from everything its file holds: the
/// fits of its \a questions, in any order, and the words \a countLineRest
/// after the count as they are kept (keptCountLineRest()). Windows-1251
/// where every text can be written in it, UTF-8 with the byte-order mark
/// otherwise, and in the rare case where the Windows-1251 file would read as
/// UTF-8. The one choice: what the editor shows and what it writes.
TextEncoding savingEncoding(const QList<EncodingFit> &questions, QStringView countLineRest);

} // namespace QuestionFormat
