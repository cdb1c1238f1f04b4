// SPDX-License-Identifier: GPL-3.0-or-later
#include "livechecks.h"

#include "checkedquestions.h"
#include "testdocument.h"

LiveChecks::LiveChecks(CheckedQuestions &questions, QObject *parent)
    : QObject(parent)
    , m_questions(questions)
    , m_document(questions.document())
{
    // Each question is checked as it changes; here the remarks of the
    // import follow their questions.
    TestDocument &document = questions.document();
    connect(&questions, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                const int added = last - first + 1;
                moveImportReport([=](int question) {
                    return question >= first ? question + added : question;
                });
                emit changed();
            });
    connect(&questions, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                const int removed = last - first + 1;
                moveImportReport([=](int question) {
                    return question < first ? question
                        : question > last   ? question - removed
                                            : -1;
                });
                emit changed();
            });
    connect(&questions, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first, int, const QModelIndex &, int destination) {
                // One row at a time is all the document moves.
                const int to = destination > first ? destination - 1 : destination;
                moveImportReport([=](int question) {
                    if (question == first)
                        return to;
                    if (first < to && question > first && question <= to)
                        return question - 1;
                    if (to < first && question >= to && question < first)
                        return question + 1;
                    return question;
                });
                emit changed();
            });
    connect(&questions, &QAbstractItemModel::dataChanged, this, &LiveChecks::changed);
    connect(&questions, &QAbstractItemModel::modelReset, this, &LiveChecks::rebuild);
    // Saving makes the file the test: its own faults are gone.
    connect(&document, &TestDocument::pathChanged, this, &LiveChecks::changed);
    // Clean, the test is a file as it is: saved, or another one opened. What
    // an import said of the file it came from no longer tells of the test.
    connect(document.undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            clearImportReport();
        emit changed();
    });
    rebuild();
}

void LiveChecks::setImportReport(const QString &path, const QList<ImportRemark> &remarks)
{
    m_importedFrom = remarks.isEmpty() ? QString() : path;
    m_importReport = remarks;
    emit changed();
}

void LiveChecks::clearImportReport()
{
    m_importedFrom.clear();
    m_importReport.clear();
}

template <typename PlaceNow>
void LiveChecks::moveImportReport(PlaceNow placeNow)
{
    // A line the import left out belongs to no question. What is said of a
    // deleted question stays, named by its line of the file only: the
    // teacher may still want to read it.
    for (ImportRemark &remark : m_importReport) {
        if (remark.question >= 0)
            remark.question = placeNow(remark.question);
    }
}

void LiveChecks::rebuild()
{
    // A whole test in place of the one checked: the report, if any, comes after.
    clearImportReport();
    m_fileCount = m_document.count();
    emit changed();
}

QList<Problem> LiveChecks::problems() const
{
    QList<QList<Problem>> byQuestion;
    byQuestion.reserve(m_document.count());
    for (int row = 0; row < m_document.count(); ++row)
        byQuestion.append(m_questions.problemsOf(row));
    return checkFileFacts(m_document.file().facts, m_fileCount)
        + testProblems(m_document.questions(), byQuestion);
}

QList<Problem> LiveChecks::problemsOf(int index) const
{
    return m_questions.problemsOf(index);
}
