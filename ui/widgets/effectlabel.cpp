#include "effectlabel.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
// The raised style's dark copy lies this far right of and below the text.
constexpr int RaisedDepth = 1;
}

EffectLabel::EffectLabel(QWidget *parent)
    : QWidget(parent)
{
    fitToText();
}

void EffectLabel::setText(const QString &text)
{
    m_text = text;
    fitToText();
    update();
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
    const QFontMetrics metrics(font());
    const int raised = m_style == Style::Raised ? RaisedDepth : 0;
    return QSize(metrics.horizontalAdvance(m_text) + std::abs(m_shadowOffset.x()) + raised,
                 metrics.height() + std::abs(m_shadowOffset.y()) + raised);
}

void EffectLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void EffectLabel::fitToText()
{
    resize(sizeHint());
    updateGeometry();
}

QPoint EffectLabel::textOrigin() const
{
    return QPoint(std::max(0, -m_shadowOffset.x()), std::max(0, -m_shadowOffset.y()));
}

void EffectLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QPoint baseline = textOrigin() + QPoint(0, QFontMetrics(font()).ascent());
    const auto layer = [&](const QPoint &offset, const QColor &color) {
        painter.setPen(color);
        painter.drawText(baseline + offset, m_text);
    };
    const QColor shadow = palette().color(QPalette::Dark);
    if (!m_shadowOffset.isNull())
        layer(m_shadowOffset, shadow);
    if (m_style == Style::Raised) {
        layer(QPoint(-RaisedDepth, -RaisedDepth), m_highlight);
        layer(QPoint(RaisedDepth, RaisedDepth), shadow);
    }
    layer(QPoint(), m_color.isValid() ? m_color : palette().color(QPalette::WindowText));
}
