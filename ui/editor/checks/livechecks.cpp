// SPDX-License-Identifier: GPL-3.0-or-later
#include "livechecks.h"

#include "testdocument.h"

LiveChecks::LiveChecks(TestDocument &document, const LabelFit &fit, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_fit(fit)
{
    // The entries move with their questions, so that only what changed is
    // checked again; the numbers of those after them are set right after.
    connect(&document, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row)
                    m_entries.insert(row, Entry());
                const int added = last - first + 1;
                moveImportReport([=](int question) {
                    return question >= first ? question + added : question;
                });
                refresh(first, m_document.count() - 1);
            });
    connect(&document, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                m_entries.remove(first, last - first + 1);
                const int removed = last - first + 1;
                moveImportReport([=](int question) {
                    return question < first ? question
                        : question > last   ? question - removed
                                            : -1;
                });
                refresh(first, m_document.count() - 1);
            });
    connect(&document, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first, int, const QModelIndex &, int destination) {
                // One row at a time is all the document moves.
                const int to = destination > first ? destination - 1 : destination;
                m_entries.move(first, to);
                moveImportReport([=](int question) {
                    if (question == first)
                        return to;
                    if (first < to && question > first && question <= to)
                        return question - 1;
                    if (to < first && question >= to && question < first)
                        return question + 1;
                    return question;
                });
                refresh(std::min(first, to), std::max(first, to));
            });
    connect(&document, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                refresh(first.row(), last.row());
            });
    connect(&document, &QAbstractItemModel::modelReset, this, &LiveChecks::rebuild);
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
    m_entries = QList<Entry>(m_document.count());
    m_fileCount = m_document.count();
    refresh(0, m_document.count() - 1);
}

void LiveChecks::refresh(int first, int last)
{
    const QList<DraftQuestion> &questions = m_document.questions();
    for (int row = first; row <= last && row < int(m_entries.size()); ++row) {
        Entry &entry = m_entries[row];
        // Beyond the limit a question is an error by its place alone.
        const bool sameSide = (entry.index >= MaxQuestions) == (row >= MaxQuestions);
        if (entry.index >= 0 && sameSide && entry.question == questions[row]) {
            for (Problem &problem : entry.problems)
                problem.question = row;
        } else {
            entry.question = questions[row];
            entry.problems = checkQuestion(questions, row, m_fit);
        }
        entry.index = row;
    }
    emit changed();
}

QList<Problem> LiveChecks::problems() const
{
    QList<QList<Problem>> byQuestion;
    byQuestion.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        byQuestion.append(entry.problems);
    return checkFileFacts(m_document.facts(), m_fileCount)
        + testProblems(m_document.questions(), byQuestion);
}

QList<Problem> LiveChecks::problemsOf(int index) const
{
    return index >= 0 && index < int(m_entries.size()) ? m_entries[index].problems
                                                       : QList<Problem>();
}
