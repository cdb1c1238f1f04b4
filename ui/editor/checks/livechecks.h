// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionchecks.h"

#include <QList>
#include <QObject>

class LabelFit;
class TestDocument;

/// The problems of a TestDocument, kept as it changes, whatever changes it:
/// typing, a question added, deleted or moved, undo, a file opened. Only a
/// question whose texts or place in the test changed is checked again
/// (checkQuestion()); the rest is put together from what each question's
/// last check found.
class LiveChecks : public QObject
{
    Q_OBJECT

public:
    /// Follows \a document, measuring texts with \a fit; both must outlive it.
    LiveChecks(TestDocument &document, const LabelFit &fit, QObject *parent = nullptr);

    /// Every problem, as checkTest() and checkFileFacts() find them: the
    /// file's own first, while the test is the file as read, then the
    /// test's own, then question by question.
    QList<Problem> problems() const;
    /// The problems of question \a index, from 0, as checkQuestion() finds them.
    QList<Problem> problemsOf(int index) const;

signals:
    /// problems() may have changed. Comes before the document's own signal
    /// reaches anything connected to it later than this object was made.
    void changed();

private:
    /// What the last check of one question found, and of what.
    struct Entry
    {
        DraftQuestion question;
        int index = -1; ///< its place when checked
        QList<Problem> problems;
    };

    void rebuild();
    /// Checks again the questions from \a first to \a last whose texts or
    /// place differ from their last check.
    void refresh(int first, int last);

    const TestDocument &m_document;
    const LabelFit &m_fit;
    QList<Entry> m_entries;
    // The file's count of questions when it was read: what its facts tell of.
    int m_fileCount = 0;
};
