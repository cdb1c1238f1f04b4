#include "flatmemo.h"

#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {
const QColor FrameLineColor(160, 150, 131);
const QColor Background = Qt::white;
constexpr int FrameLineWidth = 1;
// White between the frame line and the text and scroll bar.
constexpr int InnerMargin = 2;
// Room between the white margin and the text; QTextDocument's default of 4
// would leave a wider gap than an ordinary edit box shows.
constexpr qreal TextMargin = 1;
}

FlatMemo::FlatMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(TextMargin);

    // A style sheet is the one way to get a frame wider than its line around
    // both the text and the scroll bar: QFrame keeps its contents margins equal
    // to the frame width and resets any set by hand when it is resized.
    setStyleSheet(QStringLiteral("FlatMemo { border: %1px solid %2; padding: %3px;"
                                 " background: %4; }")
                      .arg(QString::number(FrameLineWidth), FrameLineColor.name(),
                           QString::number(InnerMargin), Background.name()));

    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_appending)
            m_hasLines = !document()->isEmpty();
    });
}

void FlatMemo::appendLine(const QString &line)
{
    m_appending = true;
    QTextCursor cursor(document());
    if (isVisible()) {
        cursor.movePosition(QTextCursor::End);
        if (m_hasLines)
            cursor.insertBlock();
        cursor.insertText(line);
    } else {
        // A hidden memo may never be shown, yet the layout would lay the
        // line out at once: for text typed into a block, for every block it
        // is told to update, and for a cursor moved outside an edit. As one
        // edit with the layout's signals held back, the new block is only
        // marked for layout, which showEvent() does.
        auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
        if (m_unlaidFrom < 0 || viewport()->width() != m_unlaidWidth) {
            m_unlaidFrom = document()->blockCount() - 1;
            m_unlaidWidth = viewport()->width();
        }
        const QSignalBlocker quiet(layout);
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        if (m_hasLines)
            cursor.insertBlock();
        cursor.insertText(line);
        cursor.endEditBlock();
    }
    m_hasLines = true;
    m_appending = false;
}

void FlatMemo::showEvent(QShowEvent *event)
{
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    if (m_unlaidFrom >= 0 && viewport()->width() == m_unlaidWidth) {
        // Laid out now as they would have been when appended, so that the
        // scroll bar counts their wrapped lines as it always did. Had the
        // memo been resized since, those layouts would have been dropped;
        // the blocks are then laid out as they come into view.
        for (QTextBlock block = document()->findBlockByNumber(m_unlaidFrom); block.isValid();
             block = block.next())
            layout->ensureBlockLayout(block);
    }
    m_unlaidFrom = -1;
    QPlainTextEdit::showEvent(event);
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
