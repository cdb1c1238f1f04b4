// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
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

/// Chooses \a path in the file dialog that opens while it lives, as the
/// user would type it and press Enter. On a busy machine the dialog may
/// still be listing its folder and let the first Enter pass: it is answered
/// again until it closes.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(const QString &path)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept(); // public there, as Enter does
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};
