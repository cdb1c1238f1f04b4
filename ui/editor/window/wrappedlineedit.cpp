// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrappedlineedit.h"

#include "questionformat.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextCursor>

namespace {

// Every way a text can break a line: the file's own line ends, and the
// separators a text field keeps for pasted paragraphs and Shift+Enter.
QString withoutLineBreaks(QString text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029\v\f]"));
    return text.replace(breaks, QStringLiteral(" "));
}

} // namespace

WrappedLineEdit::WrappedLineEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document(), &QTextDocument::contentsChanged, this,
            &WrappedLineEdit::onContentsChanged);
}

void WrappedLineEdit::setText(const QString &text)
{
    const QScopedValueRollback<bool> setting(m_settingText, true);
    setPlainText(withoutLineBreaks(text));
    // A long text shows from its start, as it is read.
    moveCursor(QTextCursor::Start);
}

int WrappedLineEdit::linesHeight(int lines) const
{
    const int margins = int(2 * document()->documentMargin()) + 2 * frameWidth()
        + contentsMargins().top() + contentsMargins().bottom();
    return lines * fontMetrics().lineSpacing() + margins;
}

QSize WrappedLineEdit::sizeHint() const
{
    return {QPlainTextEdit::sizeHint().width(), linesHeight(3)};
}

QSize WrappedLineEdit::minimumSizeHint() const
{
    return {QPlainTextEdit::minimumSizeHint().width(), linesHeight(3)};
}

void WrappedLineEdit::keyPressEvent(QKeyEvent *event)
{
    // No key makes a new line; the parent decides what Enter means.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void WrappedLineEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    // Pasted text may carry control characters no text of the file may
    // hold; invisible, they would only come back as a remark.
    QString text = withoutLineBreaks(source->text());
    text.removeIf([](QChar c) { return !QuestionFormat::mayStandInText(c.unicode()); });
    insertPlainText(text);
}

void WrappedLineEdit::onContentsChanged()
{
    if (m_settingText)
        return;
    // Whatever still brought a line break in (an input method) goes the way
    // a pasted one does; the change that makes comes back here as an edit.
    if (document()->blockCount() > 1 || toPlainText().contains(QChar::LineSeparator)) {
        const int position = textCursor().position();
        {
            const QScopedValueRollback<bool> setting(m_settingText, true);
            setPlainText(withoutLineBreaks(toPlainText()));
        }
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::min(position, document()->characterCount() - 1));
        setTextCursor(cursor);
    }
    emit textEdited(toPlainText());
}
