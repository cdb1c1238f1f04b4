#pragma once

#include "loaderror.h"
#include "question.h"
#include "questionfile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The question file: a count line, then one block of eight lines per
// question (question, an ignored line, answers 1 to 5, a separator).
// A line ends at CR; an LF right after a CR belongs to the line end, a lone
// LF is an ordinary character. A byte 26 ends the data. Reads past the end
// give empty texts.

/// Longest run of bytes taken as the count.
constexpr int MaxCountRun = 32;

/// Parses a whole number: decimal digits with an optional sign, or a
/// hexadecimal number after "$", "x", "X", "0x" or "0X". Values too large
/// for 64 bits saturate, so they still fail any range check.
std::optional<int64_t> parseWholeNumber(const QByteArray &run);

/// Reads a test from the bytes of a question file as they were read, a
/// byte 26 and whatever follows it included. The count is the first run of
/// bytes above 32 (at most MaxCountRun of them); it must be a whole number
/// from 1 to MaxQuestions. Fails first of all if this Qt cannot decode
/// Windows-1251. On success \a questionCount is the count and entries 0 to
/// count - 1 of \a questions hold the blocks in file order; on failure
/// neither has changed. \a path only names the file in the error message.
/// Pass \a data with std::move: the reader then gives its memory back while
/// it copies the texts out.
std::optional<LoadError> parseQuestions(const QString &path, QByteArray data,
                                        QuestionList &questions, uint8_t &questionCount);

/// The file part of starting a test: opens \a path, reads it whole and
/// parses it as parseQuestions() does. On success \a file stays open (and
/// others cannot write it) until it is closed; on failure \a file is closed
/// and neither \a questions nor \a questionCount has changed.
std::optional<LoadError> readQuestionFile(const QString &path, QuestionFile &file,
                                          QuestionList &questions, uint8_t &questionCount);
