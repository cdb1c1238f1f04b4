// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

/// A field for one line of text that is shown wrapped over several lines,
/// so that a long question is seen whole. The text never holds a line
/// break: Enter and Return are left to the parent (the form moves on to the
/// next field), Tab moves the focus, and line breaks pasted or dropped in
/// become spaces. Its own undo is off: the window undoes the test's steps.
class WrappedLineEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit WrappedLineEdit(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    /// Shows \a text from its start, the cursor before its first character.
    /// Emits no textEdited().
    void setText(const QString &text);

    /// Room for three lines, as the question box of the test window has.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user changed the text, which is now \a text.
    void textEdited(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void onContentsChanged();
    int linesHeight(int lines) const;

    bool m_settingText = false;
};
