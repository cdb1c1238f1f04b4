// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionreader.h"
#include "realign.h"
#include "textencoding.h"
#include "unusedlines.h"

#include <QList>
#include <QString>

#include <optional>

/// What a TestDocument knows of the file its test is edited as, apart from
/// the questions: where it is, what the reader found out about it, its text
/// that no question holds, the encoding saving picks, and whether the test
/// is still a new one no one has changed.
struct EditedFile
{
    /// The file; empty for a test never saved.
    QString path;
    /// What the reader found out about that file, or, once saved, what the
    /// writer made of it.
    FileFacts facts;
    /// The file's text that no question holds: the words after the count,
    /// which saving keeps, and the lines that saving would lose. Once saved,
    /// the words only.
    FileLeftovers leftovers;
    /// The test realigned (realignTest()), where that reads more of the file.
    std::optional<Realignment> realignment;
    /// The encoding the test is saved in: QuestionFormat::savingEncoding() of
    /// the questions and the words after the count. The document keeps it as
    /// the questions change.
    TextEncoding encoding = TextEncoding::Windows1251;
    /// True for a new empty test no one has changed yet: no path and empty
    /// questions only, with no change since, not even one undone, and not
    /// saved.
    bool fresh = false;

    /// The file \a questions were read from: \a path, read with \a facts,
    /// its text outside the questions \a leftovers. Realigned where that
    /// reads more of it; fresh with no path and empty questions only. The
    /// encoding is the default, for the document to work out.
    static EditedFile opened(const QList<DraftQuestion> &questions, const QString &path,
                             const FileFacts &facts, const FileLeftovers &leftovers);

    /// The file as saving the test to \a path leaves it: in encoding, with a
    /// byte-order mark in UTF-8, and the words after the count; the lines no
    /// question held are gone, every block is whole, and nothing is fresh.
    EditedFile saved(const QString &path) const;

    QString countLineRest() const { return leftovers.countLineRest; }
};
