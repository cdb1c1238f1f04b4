// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "importedtest.h"
#include "questionchecks.h"

#include <QListWidget>

/// Every problem of a test, one line each («Вопрос 3, ответ 2: ответ пуст…»)
/// in the colour of its severity; «Замечаний нет.» when there is none.
/// After them, what the import from a Moodle file left out or changed,
/// while the test is not saved (LiveChecks::importReport()). Enter or a
/// double click on a line asks to go to its place.
class ProblemList : public QListWidget
{
    Q_OBJECT

public:
    explicit ProblemList(QWidget *parent = nullptr);

    /// Lists \a problems in their order, then \a imported, the remarks of
    /// the import from \a importedFrom, in the colour of a warning: «Из
    /// файла moodle.gift, строка 12, вопрос 3: …». Showing the same again
    /// changes nothing, the line chosen included.
    void showProblems(const QList<Problem> &problems, const QString &importedFrom = QString(),
                      const QList<ImportRemark> &imported = {});
    /// Shows \a text in place of the problems, in the ordinary colour, on
    /// a line that leads nowhere: problems() is empty.
    void showHint(const QString &text);
    /// The problems listed.
    const QList<Problem> &problems() const { return m_shown; }
    /// The lines of the import's remarks listed, as they read.
    QStringList importLines() const;

signals:
    /// The user chose the problem of \a field of question \a question (from 0).
    void placeChosen(int question, Field field);

protected:
    /// Says «Замечаний нет.» again in the language now spoken; the problems
    /// themselves are the window's to check again.
    void changeEvent(QEvent *event) override;

private:
    /// A remark of the import as listed, and the question it leads to.
    struct ImportLine
    {
        QString text;
        int question;
        bool operator==(const ImportLine &other) const
        {
            return text == other.text && question == other.question;
        }
    };

    QList<Problem> m_shown;
    QList<ImportLine> m_imported;
    bool m_hinting = false;
};
