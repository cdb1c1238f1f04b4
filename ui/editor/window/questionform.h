// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draftquestion.h"
#include "questionchecks.h"

#include <QWidget>

#include <array>

class FillMeter;
class LabelFit;
class QLabel;
class QPushButton;
class QRadioButton;

/// The texts of one question in block order: the question, shown wrapped
/// over three lines, the note (the block's second line, which no test shows),
/// the right answer, which the file keeps first, and the other four. None
/// holds a line break: Enter moves on to the next field. Beside each field
/// the problems found in it and how much of its box in the test window the
/// text fills; under a text with a hidden «&» a button that doubles it.
/// Kazakh letters and other characters outside Windows-1251 are named once
/// for the whole question, under its last field, with the fields that hold
/// them.
///
/// Beside each answer a «верный» radio button: the right answer's is always
/// checked, and choosing another's asks to make that answer the right one.
///
/// Ctrl+Z and Ctrl+Shift+Z in a field are left to the window: they undo and
/// redo the test's steps, not the field's own typing.
///
/// Child objectNames: "questionEdit" (a WrappedLineEdit), "noteEdit",
/// "answerEdit1" to "answerEdit5" (QLineEdit) for the fields, the same with
/// "Message" for "Edit" for their messages, with "Fill" for their fill
/// meters (not the note's), with "Fix" for their «&&» buttons and with
/// "Hint" for the standing explanations of the note and answer 1;
/// "answerRight1" to "answerRight5" for the radio buttons; "heading";
/// "lettersNotice" for the line on Kazakh letters.
///
/// Speaks the language the program speaks, and changes with it.
class QuestionForm : public QWidget
{
    Q_OBJECT

public:
    /// Texts are measured with \a fit, which must outlive the form.
    explicit QuestionForm(const LabelFit &fit, QWidget *parent = nullptr);

    /// Shows \a question as question \a number of \a total, from 1, and
    /// clears the messages. A field that holds its text already is left as
    /// it is, cursor and all, so this may follow every edit. Emits nothing.
    void setQuestion(const DraftQuestion &question, int number, int total);
    /// Empties and disables every field: there is no question to edit.
    void clear();

    /// Shows \a problems, those of the question on show, beside their fields.
    void showProblems(const QList<Problem> &problems);

    /// Gives \a field the keyboard focus, its text selected.
    void focusField(Field field);

signals:
    /// The user typed in \a field, which now holds \a text.
    void edited(Field field, const QString &text);
    /// The user replaced the text of \a field with \a text at once, by
    /// the «&&» button.
    void replaced(Field field, const QString &text);
    /// The user chose answer \a answer, 2 to 5, as the right one.
    void rightAnswerChosen(int answer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        QWidget *edit = nullptr; ///< a WrappedLineEdit for the question, else a QLineEdit
        QLabel *caption = nullptr;
        QLabel *hint = nullptr;       ///< the note's and answer 1's only
        QLabel *message = nullptr;
        FillMeter *fill = nullptr;    ///< null for the note
        QPushButton *fix = nullptr;   ///< null for the note
        QRadioButton *right = nullptr; ///< answers only
        QString measured; ///< the text the fill meter shows the fill of
    };

    void addRow(Field field);
    /// Sets every text the form itself writes, in the language now spoken.
    void retranslate();
    /// Sets the heading: the question on show, or that there is none.
    void showHeading();
    /// The name of \a field as its caption reads: «Пометка», «Ответ 2».
    static QString captionOf(Field field);
    void addRightChoice(Field field, int row);
    QString textOf(Field field) const;
    void setTextOf(Field field, const QString &text);
    /// Shows how much of its box the text of \a field fills.
    void measure(Field field);
    /// Moves the focus on from \a field, as Enter does.
    void focusAfter(Field field);

    const LabelFit &m_fit;
    QLabel *m_heading = nullptr;
    QLabel *m_lettersNotice = nullptr;
    std::array<Row, 7> m_rows{};
    // The question on show and the count, from 1; 0 for none.
    int m_number = 0;
    int m_total = 0;
    // The problems on show, whose notice on letters is said again in
    // another language.
    QList<Problem> m_problems;
};
