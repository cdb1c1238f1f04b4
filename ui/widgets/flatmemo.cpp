#include "flatmemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {
const QColor FrameLineColor(160, 150, 131);
const QColor Background = Qt::white;
constexpr int FrameLineWidth = 1;
// White between the frame line and the text and scroll bar.
constexpr int InnerMargin = 2;
}

FlatMemo::FlatMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);

    // The frame comes from QFrame's plain box, which is drawn in the
    // palette's WindowText; the memo's own text uses the Text role instead.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(FrameLineWidth);
    setContentsMargins(InnerMargin, InnerMargin, InnerMargin, InnerMargin);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, FrameLineColor);
    pal.setColor(QPalette::Window, Background);
    pal.setColor(QPalette::Base, Background);
    setPalette(pal);
    setAutoFillBackground(true);

    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_appending)
            m_hasLines = !document()->isEmpty();
    });
}

void FlatMemo::appendLine(const QString &line)
{
    m_appending = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (m_hasLines)
        cursor.insertBlock();
    cursor.insertText(line);
    m_hasLines = true;
    m_appending = false;
}

QStringList FlatMemo::lines() const
{
    QStringList result;
    if (!m_hasLines)
        return result;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}
