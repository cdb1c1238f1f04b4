#pragma once

#include "loaderror.h"
#include "test.h"
#include "questionfile.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

// The question file: a count line, then one block of eight lines per
// question (question, an ignored line, answers 1 to 5, a separator).
// A line ends at CR; an LF right after a CR belongs to the line end, a lone
// LF is an ordinary character. Reads past the end give empty texts.

/// Longest run of bytes taken as the count.
constexpr int MaxCountRun = 32;

/// What stood where the count belongs.
struct CountRun
{
    QByteArray run;               ///< the bytes taken, at most MaxCountRun
    std::optional<int64_t> value; ///< empty if `run` is no whole number
};

/// Parses a whole number: decimal digits with an optional sign, or a
/// hexadecimal number after "$", "x", "X", "0x" or "0X". Values too large
/// for 64 bits saturate, so they still fail any range check.
std::optional<int64_t> ParseWholeNumber(const QByteArray &run);

/// Skips bytes of value 32 or less, then takes the count's run up to the
/// next such byte (at most MaxCountRun bytes) and leaves that byte unread.
CountRun ReadCount(QuestionFile &file);

/// Takes a text: bytes up to, not including, the next CR or the end.
QByteArray ReadText(QuestionFile &file);

/// Consumes bytes up to and including the next CR and one LF right after it.
void SkipLine(QuestionFile &file);

/// Reads `count` blocks (at most MaxQuestions) into tests[0..count-1].
void ReadTests(TestArray &tests, QuestionFile &file, int count);

/// The file part of starting a test: opens `path`, reads the count and the
/// blocks. On success `file` stays open after the last block read and
/// `questionCount` is between 1 and MaxQuestions; on failure `file` is
/// closed and neither `tests` nor `questionCount` has changed.
std::optional<LoadError> ReadQuestionFile(const QString &path, QuestionFile &file, TestArray &tests,
                                          uint8_t &questionCount);

/// The same for a file already opened with QuestionFile::openBytes().
std::optional<LoadError> ReadQuestions(const QString &path, QuestionFile &file, TestArray &tests,
                                       uint8_t &questionCount);
