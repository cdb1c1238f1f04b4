// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkedquestions.h"

#include "questionformat.h"
#include "testdocument.h"

#include <QBrush>

#include <algorithm>

CheckedQuestions::CheckedQuestions(TestDocument &document, const LabelFit &fit, QObject *parent)
    : QIdentityProxyModel(parent)
    , m_document(document)
    , m_fit(fit)
{
    // Connected before the proxy's own following of the document, so that
    // the problems have followed a change before any view hears of it.
    connect(&document, &QAbstractItemModel::modelReset, this, [this] {
        m_problems.clear();
        for (int i = 0; i < m_document.count(); ++i)
            m_problems.append(checkTexts(i));
    });
    connect(&document, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                for (int row = first; row <= last; ++row)
                    m_problems.insert(row, checkTexts(row));
            });
    connect(&document, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                m_problems.remove(first, last - first + 1);
            });
    connect(&document, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first, int, const QModelIndex &, int destination) {
                // One row at a time is all the document moves.
                m_problems.move(first, destination > first ? destination - 1 : destination);
            });
    connect(&document, &TestDocument::questionEdited, this,
            [this](int question) { m_problems[question] = checkTexts(question); });
    for (int i = 0; i < document.count(); ++i)
        m_problems.append(checkTexts(i));
    setSourceModel(&document);
}

QVariant CheckedQuestions::data(const QModelIndex &index, int role) const
{
    const QVariant shown = QIdentityProxyModel::data(index, role);
    const bool marked = role == Qt::ForegroundRole || role == Qt::ToolTipRole;
    if (!marked || !index.isValid() || m_document.isFresh() || !hasError(index.row()))
        return shown;
    if (role == Qt::ForegroundRole)
        return QBrush(colorOf(Problem::Severity::Error));
    // The document's tooltip is the question's whole text, where it has one.
    QStringList lines;
    if (shown.isValid())
        lines << shown.toString();
    lines << tr("В вопросе есть ошибки.");
    return lines.join(QLatin1Char('\n'));
}

bool CheckedQuestions::hasError(int index) const
{
    // A question beyond the last the test program reads is an error by its
    // place alone, which moves as questions are added and deleted.
    const QList<Problem> &problems = m_problems[index];
    return !QuestionFormat::isReadableQuestion(index)
        || std::any_of(problems.begin(), problems.end(), [](const Problem &p) {
               return p.severity == Problem::Severity::Error;
           });
}

QList<Problem> CheckedQuestions::problemsOf(int index) const
{
    if (index < 0 || index >= m_problems.size())
        return {};
    QList<Problem> problems = placeProblems(index);
    for (Problem problem : m_problems[index]) {
        problem.question = index;
        problems.append(problem);
    }
    return problems;
}

void CheckedQuestions::checkAgain()
{
    for (int i = 0; i < m_problems.size(); ++i)
        m_problems[i] = checkTexts(i);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

QList<Problem> CheckedQuestions::checkTexts(int index) const
{
    QList<Problem> problems = checkQuestion(m_document.questions(), index, m_fit);
    // What the place says is added where the question is when asked.
    problems.removeIf([](const Problem &p) { return p.kind == Problem::Kind::TooManyQuestions; });
    return problems;
}
