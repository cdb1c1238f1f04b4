// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionreader.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// A line of a question file holding text that no question keeps, decoded:
/// the test program never shows it, and a file written from the questions
/// alone would not have it.
struct UnusedText
{
    enum class Kind {
        Separator,      ///< a block's separator line: often a block a line short
        AfterLastBlock, ///< after the last block the count asks for
        AfterEndMark,   ///< after a byte 26 (Ctrl+Z), where the reader stops
    };
    Kind kind = Kind::Separator;
    /// Its number in the file, from 1.
    int line = 0;
    /// The question whose block it ends or follows, from 1; 0 before the first.
    int question = 0;
    QString text;

    bool operator==(const UnusedText &other) const
    {
        return kind == other.kind && line == other.line && question == other.question
            && text == other.text;
    }
};

/// What a question file holds besides its questions: the words after the
/// count on its line, which the test ignores and saving keeps, and the lines
/// that no question keeps, which saving loses.
struct FileLeftovers
{
    /// Decoded; empty where only blanks follow the count.
    QString countLineRest;
    /// The line of the count, from 1.
    int countLine = 1;
    /// In file order.
    QList<UnusedText> lines;
    /// The first question, from 1, whose lines the file does not hold in
    /// full: the file ends inside its block or before it, and the test shows
    /// what is missing as empty. 0 where every block is whole.
    int firstCutShort = 0;
    /// The file's last line, from 1.
    int lastLine = 0;

    bool operator==(const FileLeftovers &other) const
    {
        return countLineRest == other.countLineRest && countLine == other.countLine
            && lines == other.lines && firstCutShort == other.firstCutShort
            && lastLine == other.lastLine;
    }
};

/// The kind of leftover the reader's unused line of \a kind is.
UnusedText::Kind kindOf(UnusedLine::Kind kind);

/// The rest of the count line and the unused lines of \a facts, those after
/// a byte 26 among them, decoded from the file's encoding; \a count is the
/// number of blocks the file's count asks for.
FileLeftovers leftoversOf(const FileFacts &facts, int count);

/// \a line as a teacher reads it: «строка 9, после вопроса 1: «Вопрос 2?»».
QString describeUnusedLine(const UnusedText &line);
