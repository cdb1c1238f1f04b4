// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionreader.h"
#include "unusedlines.h"

#include <QList>

#include <optional>

/// A shifted test read again as it was meant: with the empty lines it lacks
/// put back, and with every block the file holds.
struct Realignment
{
    QList<DraftQuestion> questions;
    /// As the reader would find them in the file with the lines put back;
    /// line numbers are those of the file as it is.
    FileFacts facts;
    /// What still no question holds, numbered as in the file as it is.
    FileLeftovers leftovers;
    /// The lines of the file as it is, from 1, each of which gets an empty
    /// line before it, in file order; a line past the end of the file where
    /// the empty line goes at its end.
    QList<int> emptyLinesBefore;
    /// The number of questions the file's count asks for, and how many the
    /// realigned test has: more where whole questions followed the last one.
    int countBefore = 0;
    int countAfter = 0;
};

/// Realigns a test read from a file whose blocks are shifted: a block a line
/// short (most often the empty note line left out) pulls the next block's
/// first line into its separator line, and every block after it is read a
/// line early. \a questions and \a facts are what the reader gave,
/// \a leftovers the file's unused lines.
///
/// Where a separator line holds text, each place in its block for a missing
/// empty line is tried, and the one kept is the one that leaves the fewest
/// lines unread and the fewest questions and answers empty (on a tie, the
/// later place, so that answer 1, the right one, keeps its line); then the
/// next separator, until none gains. Last, the blocks that follow
/// the last one the count asks for are read too, where that gains (never
/// past MaxQuestions). Every text of the file is in the result, in a
/// question or among its leftovers. Empty where that leaves as many lines
/// unread as before (a block with a line too many, notes in separators).
std::optional<Realignment> realignTest(const QList<DraftQuestion> &questions,
                                       const FileFacts &facts, const FileLeftovers &leftovers);
