// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

/// Answers every message box that opens while it lives with one button, as
/// the user would click it, and keeps each box's text and the names of its
/// buttons.
class MessageBoxAnswers
{
public:
    explicit MessageBoxAnswers(QMessageBox::StandardButton button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_texts << box->text();
            QStringList names;
            for (const QAbstractButton *each : box->buttons())
                names << each->text();
            names.sort();
            m_buttons << names;
            if (QAbstractButton *answer = box->button(button))
                answer->click();
            else
                box->reject(); // the box has no such button: a test mistake, seen in texts()
        });
        m_timer.start(10);
    }

    /// The text of each box answered, in order.
    const QStringList &texts() const { return m_texts; }
    /// The names on the buttons of each box answered, in order, sorted.
    const QList<QStringList> &buttons() const { return m_buttons; }

private:
    QTimer m_timer;
    QStringList m_texts;
    QList<QStringList> m_buttons;
};
