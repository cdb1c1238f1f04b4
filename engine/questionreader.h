// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loaderror.h"
#include "question.h"
#include "questionfile.h"
#include "textencoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>

// The question file: a count line, then one block of eight lines per
// question (question, the teacher's note, answers 1 to 5, a separator).
// A byte 26 ends the data. Reads past the end give empty texts.
//
// Line ends: a file with a CR anywhere before its end reads as it always
// has: a line ends at CR, an LF right after a CR belongs to the line end,
// and a lone LF is an ordinary character. A file with no CR at all, as
// Linux editors save it, has its lines end at LF.
//
// Encoding: a file that starts with the UTF-8 byte-order mark (which is
// skipped), or whose bytes are well-formed UTF-8 with at least one byte
// above 127, is UTF-8. A file that starts with the UTF-16 byte-order mark
// (Notepad's and Word's "Unicode") is read as the same text in UTF-8 would
// be. UTF-16 without the mark is refused (LoadError::Utf16WithoutMark): a
// file that holds a zero byte, which no test in Windows-1251 or UTF-8 does,
// and whose first characters read as a test's in UTF-16. Every other file
// is Windows-1251. Russian text in Windows-1251 is in
// practice never well-formed UTF-8, so a file that was read as
// Windows-1251 before keeps its meaning.

/// A line of the file that holds text the test never shows and the reader
/// does not keep in any question.
struct UnusedLine
{
    enum class Kind {
        Separator,      ///< a block's separator line: a sign of a shifted block
        AfterLastBlock, ///< after the last block the count asks for
        AfterEndMark,   ///< after a byte 26 (Ctrl+Z), where the reader stops
    };
    Kind kind;
    /// Its number in the file, from 1.
    int line;
    /// For a separator, the block it ends, from 0.
    int block = -1;
    /// Its text, in the file's encoding (see FileFacts::encoding).
    QByteArray text;
};

/// What the reader found out about a file besides its questions: the
/// encoding the texts are shown in, and what a teacher checking the file
/// wants to know.
struct FileFacts
{
    /// The encoding of the question texts as the reader keeps them. A UTF-16
    /// file is kept in UTF-8.
    TextEncoding encoding = TextEncoding::Windows1251;
    bool byteOrderMark = false;
    /// The file was UTF-16 with the byte-order mark.
    enum class Utf16 { No, LittleEndian, BigEndian };
    Utf16 utf16 = Utf16::No;
    /// True if the lines end at LF: the file holds no CR.
    bool lfLineEnds = false;
    /// Number, from 1, of the line the first block starts on.
    int firstBlockLine = 2;
    /// Blocks, counted from 0, whose separator line holds more than blanks:
    /// the sign of a block with a line too few or too many before it.
    QList<int> filledSeparators;
    /// True if more than blanks follows the last block the count asks for.
    bool textAfterLastBlock = false;
    /// Whatever follows the count on its line ("2 вопроса, 8 класс" gives
    /// " вопроса, 8 класс"), in the file's encoding. The test ignores it.
    QByteArray countLineRest;
    /// Every line holding more than blanks that no question keeps: filled
    /// separators, text after the last block and after a byte 26, in file
    /// order. Lines after a byte 26 follow the line ends of the text before
    /// it and are numbered on from the line it stands on.
    QList<UnusedLine> unusedLines;
    /// Lines in the file up to a byte 26; a last line without its line end
    /// counts.
    int lineCount = 0;
    /// Blocks of eight lines the file holds from the first block's line to its
    /// last line with text, the last one perhaps cut short: what the count
    /// line should say.
    int blocksInFile = 0;
};


/// A test as read from a question file: its questions in file order, and
/// what the reader found out about the file.
struct LoadedTest
{
    QList<Question> questions;
    FileFacts facts;
};

/// What reading a question file gives: the test, or why it cannot be used.
using ReadResult = std::variant<LoadedTest, LoadError>;

/// Where a test read from a shifted file goes wrong: a separator line holds
/// text, and a question or answer after it is empty. A file whose separators
/// hold notes but whose every text is there is not shifted.
struct Misalignment
{
    /// The separator line with text, from 1.
    int line;
    /// The question that most likely lacks a line, from 1.
    int question;
};

/// The first shift in \a test, if it has one.
std::optional<Misalignment> findMisalignment(const LoadedTest &test);

/// Reads a test from the bytes of a question file as they were read, a
/// byte 26 and whatever follows it included. The count is read as
/// QuestionFormat::readCount() reads it and must be one a test may have
/// (QuestionFormat::isQuestionCount()); that many blocks are read. Fails first of all
/// if the file is Windows-1251 and this Qt cannot decode it. \a path only
/// goes into the error. Pass \a data with std::move: the reader then gives
/// its memory back while it copies the texts out.
ReadResult parseQuestions(const QString &path, QByteArray data);

/// The file part of starting a test: opens \a path, reads it whole and
/// parses it as parseQuestions() does. On success \a file stays open (and
/// others cannot write it) until it is closed; on failure it is closed.
ReadResult readQuestionFile(const QString &path, QuestionFile &file);
