// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "unusedlines.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

/// «Текст, который программа теста не прочитает»: each line of the file that
/// no question holds, with its number and the question it follows, and the
/// words after the count on line 1, which are kept. Enter or a double click
/// on a line goes to its question; «Выровнять…» asks for the test realigned.
/// Hidden while the file has no such text. Speaks the language the program
/// speaks, and changes with it.
///
/// Child objectNames: "unusedList", "realignButton".
class UnusedLinesPanel : public QWidget
{
    Q_OBJECT

public:
    explicit UnusedLinesPanel(QWidget *parent = nullptr);

    /// Shows \a leftovers; \a canRealign enables «Выровнять…».
    void showLeftovers(const FileLeftovers &leftovers, bool canRealign);

signals:
    /// The user chose a line of question \a question, from 0.
    void placeChosen(int question);
    void realignRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onActivated(QListWidgetItem *item);
    /// Sets the caption and the button's words, and lists the leftovers
    /// again, in the language now spoken.
    void retranslate();

    QLabel *m_caption = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_realignButton = nullptr;
    FileLeftovers m_leftovers;
    bool m_canRealign = false;
};
