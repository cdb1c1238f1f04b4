// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionchecks.h"

#include <QListWidget>

/// Every problem of a test, one line each («Вопрос 3, ответ 2: ответ пуст…»)
/// in the colour of its severity; «Замечаний нет.» when there is none.
/// Enter or a double click on a line asks to go to its place.
class ProblemList : public QListWidget
{
    Q_OBJECT

public:
    explicit ProblemList(QWidget *parent = nullptr);

    /// Lists \a problems in their order. Showing the same again changes
    /// nothing, the line chosen included.
    void showProblems(const QList<Problem> &problems);
    /// Shows \a text in place of the problems, in the ordinary colour, on
    /// a line that leads nowhere: problems() is empty.
    void showHint(const QString &text);
    /// The problems listed.
    const QList<Problem> &problems() const { return m_shown; }

signals:
    /// The user chose the problem of \a field of question \a question (from 0).
    void placeChosen(int question, Field field);

private:
    QList<Problem> m_shown;
    bool m_hinting = false;
};
