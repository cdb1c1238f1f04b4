// SPDX-License-Identifier: GPL-3.0-or-later
#include "problemlist.h"

#include <QEvent>
#include <QFileInfo>

#include <algorithm>

namespace {

// Where a problem is, on its line.
constexpr int QuestionRole = Qt::UserRole;
// Set only on lines that lead to a place; a line whose question is -1 goes without it, since the
// activation handler checks the question first.
constexpr int FieldRole = Qt::UserRole + 1;

QString noProblemsText()
{
    return ProblemList::tr("Замечаний нет.");
}

} // namespace

ProblemList::ProblemList(QWidget *parent)
    : QListWidget(parent)
{
    setWordWrap(true);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int question = item->data(QuestionRole).toInt();
        if (question >= 0)
            emit placeChosen(question, Field(item->data(FieldRole).toInt()));
    });
}

void ProblemList::showProblems(const QList<Problem> &problems, const QString &importedFrom,
                               const QList<ImportRemark> &imported)
{
    // Built before the comparison below, which goes by the finished text: another file name or a
    // remark worded differently counts as a change.
    QList<ImportLine> lines;
    const QString file = QFileInfo(importedFrom).fileName();
    for (const ImportRemark &remark : imported)
        lines.append({tr("Из файла %1, %2").arg(file, remark.described()), remark.question});
    // Called after every edit: a list that stays the same is left alone,
    // so that the line chosen in it stays chosen.
    if (count() > 0 && !m_hinting && problems == m_shown && lines == m_imported)
        return;
    // An empty widget and one showing a hint get here even with both lists empty, or the line for
    // no problems would never appear.
    m_shown = problems;
    m_imported = lines;
    m_hinting = false;
    // Read before clear(), which drops the current row.
    const int current = currentRow();
    clear();
    if (problems.isEmpty() && lines.isEmpty()) {
        auto *item = new QListWidgetItem(noProblemsText(), this);
        item->setData(QuestionRole, -1);
        return;
    }
    for (const Problem &problem : problems) {
        auto *item = new QListWidgetItem(describeProblem(problem), this);
        item->setForeground(colorOf(problem.severity));
        item->setData(QuestionRole, problem.question);
        item->setData(FieldRole, int(problem.field));
    }
    for (const ImportLine &line : lines) {
        auto *item = new QListWidgetItem(line.text, this);
        item->setForeground(colorOf(Problem::Severity::Warning));
        item->setData(QuestionRole, line.question);
        // A remark carries a question but no field, so its line leads to the question's text.
        item->setData(FieldRole, int(Field::Question));
    }
    // With row 4 chosen and three lines left, min(4, 2) chooses row 2, the last.
    if (current >= 0)
        setCurrentRow(std::min(current, count() - 1));
}

QStringList ProblemList::importLines() const
{
    QStringList texts;
    for (const ImportLine &line : m_imported)
        texts << line.text;
    return texts;
}

void ProblemList::showHint(const QString &text)
{
    m_shown.clear();
    m_imported.clear();
    // Makes the next showProblems() rebuild the list: without it, empty problems would equal the
    // lists just cleared and the hint would stay.
    m_hinting = true;
    clear();
    auto *item = new QListWidgetItem(text, this);
    item->setData(QuestionRole, -1);
}

void ProblemList::changeEvent(QEvent *event)
{
    // Before the first showProblems() both lists are empty too, but there is no item(0) to set;
    // count() rules that out.
    if (event->type() == QEvent::LanguageChange && !m_hinting && m_shown.isEmpty()
        && m_imported.isEmpty() && count() == 1)
        item(0)->setText(noProblemsText());
    QListWidget::changeEvent(event);
}
