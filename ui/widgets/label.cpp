#include "label.h"

#include <QPainter>

Label::Label(QWidget *parent)
    : QWidget(parent)
{
}

void Label::setText(const QString &text)
{
    m_text = text;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
    // QPainter itself always draws the mnemonic underline; only QStyle's
    // drawItemText hides it until Alt is pressed, so the painter is used directly.
    // Without TextDontClip the painter stops laying out lines once they fill
    // the box and centres only those, so text taller than the box would start
    // at its top; the widget's own clip cuts the lines that overflow.
    painter.drawText(rect(), int(m_alignment) | Qt::AlignVCenter | Qt::TextWordWrap
                             | Qt::TextShowMnemonic | Qt::TextDontClip,
                     m_text);
}
