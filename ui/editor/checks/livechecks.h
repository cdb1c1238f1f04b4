// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "importedtest.h"
#include "questionchecks.h"

#include <QList>
#include <QObject>

class CheckedQuestions;
class TestDocument;

/// The problems of a TestDocument, kept as it changes, whatever changes it:
/// typing, a question added, deleted or moved, undo, a file opened. Each
/// question is checked when its texts change (CheckedQuestions); the test's
/// own problems are put together from those.
class LiveChecks : public QObject
{
    Q_OBJECT

public:
    /// Follows the document of \a questions, which must outlive it.
    explicit LiveChecks(CheckedQuestions &questions, QObject *parent = nullptr);

    /// Every problem, as checkTest() and checkFileFacts() find them: the
    /// file's own first, while the test is the file as read, then the
    /// test's own, then question by question.
    QList<Problem> problems() const;
    /// The problems of question \a index, from 0, as checkQuestion() finds them.
    QList<Problem> problemsOf(int index) const;

    /// Keeps what the import of the test from \a path, an Aiken or GIFT
    /// file, left out or changed (\a remarks), for the teacher to read again
    /// until the test is saved or another test takes its place: until the
    /// document's undo stack is clean. Call it once the document holds the
    /// imported questions. A remark on a question follows the question where
    /// it moves; once it is deleted, the remark is on no question.
    void setImportReport(const QString &path, const QList<ImportRemark> &remarks);
    /// The file of the import report; empty where there is none.
    QString importedFrom() const { return m_importedFrom; }
    /// The import report's remarks, in the file's order, each on its
    /// question's place now.
    const QList<ImportRemark> &importReport() const { return m_importReport; }

signals:
    /// problems() may have changed. Comes before the signal of the change
    /// reaches anything connected to the CheckedQuestions later than this
    /// object was made.
    void changed();

private:
    void rebuild();
    void clearImportReport();
    /// Puts each remark of the import report on the place \a placeNow
    /// gives its question, -1 for one that is gone.
    template <typename PlaceNow>
    void moveImportReport(PlaceNow placeNow);

    const CheckedQuestions &m_questions;
    const TestDocument &m_document;
    // The file's count of questions when it was read: what its facts tell of.
    int m_fileCount = 0;
    QString m_importedFrom;
    QList<ImportRemark> m_importReport;
};
