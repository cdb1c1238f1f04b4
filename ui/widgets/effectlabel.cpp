// SPDX-License-Identifier: GPL-3.0-or-later
#include "effectlabel.h"

#include "accessibletext.h"

#include <QEvent>
#include <QPainter>

namespace {
// The raised style draws the text this far up and left in the highlight colour
// and as far down and right in palette Dark.
constexpr int RaisedDepth = 1;
}

EffectLabel::EffectLabel(QWidget *parent)
    : QWidget(parent)
{
    AccessibleText::installFactory();
    // Measured once it is given its text or font, or is shown: measuring
    // the default font, which the window's labels never keep, loaded a face
    // for nothing, 5 M instructions at start-up.
    m_fitPending = true;
}

void EffectLabel::setText(const QString &text)
{
    m_text = text;
    fitToText();
    update();
    AccessibleText::notifyTextChanged(this);
}

void EffectLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void EffectLabel::setStyle(Style style)
{
    m_style = style;
    fitToText();
    update();
}

void EffectLabel::setHighlightColor(const QColor &color)
{
    m_highlight = color;
    update();
}

void EffectLabel::setShadowOffset(const QPoint &offset)
{
    m_shadowOffset = offset;
    fitToText();
    update();
}

QSize EffectLabel::sizeHint() const
{
    return layersRect().size();
}

void EffectLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void EffectLabel::showEvent(QShowEvent *event)
{
    if (m_fitPending)
        fitToText();
    QWidget::showEvent(event);
}

bool EffectLabel::isOnHiddenPanel() const
{
    for (const QWidget *widget = this; widget && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (widget->isHidden())
            return true;
    }
    return false;
}

void EffectLabel::fitToText()
{
    // Measuring loads the face: the hidden result panel's faces cost 14 % of start-up.
    m_fitPending = isOnHiddenPanel();
    if (m_fitPending)
        return;
    const QRect box = layersRect();
    m_textOrigin = -box.topLeft();
    resize(box.size());
    updateGeometry();
}

QList<EffectLabel::Layer> EffectLabel::layers() const
{
    QList<Layer> result;
    const QColor shadow = palette().color(QPalette::Dark);
    if (!m_shadowOffset.isNull())
        result.append({m_shadowOffset, shadow});
    if (m_style == Style::Raised) {
        result.append({QPoint(-RaisedDepth, -RaisedDepth), m_highlight});
        result.append({QPoint(RaisedDepth, RaisedDepth), shadow});
    }
    result.append({QPoint(), m_color.isValid() ? m_color : palette().color(QPalette::WindowText)});
    return result;
}

QRect EffectLabel::layersRect() const
{
    const QFontMetrics metrics(font());
    QRect text(0, 0, metrics.horizontalAdvance(m_text), metrics.height());
    if (!m_text.isEmpty()) {
        // A negative bearing is ink beyond the advance, as italics have.
        text.setLeft(qMin(0, metrics.leftBearing(m_text.front())));
        text.setRight(text.right() - qMin(0, metrics.rightBearing(m_text.back())));
    }
    QRect result = text;
    for (const Layer &layer : layers())
        result |= text.translated(layer.offset);
    return result;
}

void EffectLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QPoint baseline = m_textOrigin + QPoint(0, QFontMetrics(font()).ascent());
    for (const Layer &layer : layers()) {
        painter.setPen(layer.color);
        painter.drawText(baseline + layer.offset, m_text);
    }
}
