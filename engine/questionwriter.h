// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question.h"
#include "textencoding.h"

#include <QByteArray>
#include <QList>

/// True if formatQuestionFile() gives a file from which parseQuestions()
/// reads back exactly \a questions, byte for byte, and \a encoding, with
/// \a countLineRest after the count: there
/// are 1 to MaxQuestions of them, every character of every text may stand
/// in a text (QuestionFormat::mayStandInText(): no CR, byte 26, zero byte
/// or other control character but a tab and a lone LF), and, for
/// Windows-1251, the file is not one that reads as UTF-8. The file it
/// writes then holds no zero byte, so it is never taken for UTF-16.
bool formatsExactly(const QList<Question> &questions, TextEncoding encoding,
                    const QByteArray &countLineRest = {});

/// A question file holding \a questions, their texts written as they are:
/// a UTF-8 file starts with the byte-order mark; then the count line, and
/// per question its text, its note, answers 1 to 5 and an empty separator,
/// every line ended by CR LF. The inverse of parseQuestions() where
/// formatsExactly() holds. \a countLineRest, in \a encoding, follows the
/// count on its line (FileFacts::countLineRest) where it may
/// (QuestionFormat::countLine()): it starts with a blank and holds only what
/// may stand in a text, as QuestionFormat::keptCountLineRest() makes it.
QByteArray formatQuestionFile(const QList<Question> &questions, TextEncoding encoding,
                              const QByteArray &countLineRest = {});
