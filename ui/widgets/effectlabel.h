#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

/// A transparent one-line label that sizes itself to its text. Its top-left
/// corner stays where it is, so it grows to the right and down.
///
/// Drawing order: the drop shadow (if any) in palette Dark at the shadow
/// offset; for the raised style the text in the highlight colour 1 pixel up
/// and left and in palette Dark 1 pixel down and right; last the text itself
/// in the font colour. The text is plain: "&" is shown as it is.
class EffectLabel : public QWidget
{
    Q_OBJECT

public:
    enum class Style { Plain, Raised };

    explicit EffectLabel(QWidget *parent = nullptr);

    /// Resizes the label to its new sizeHint(), keeping pos().
    void setText(const QString &text);
    QString text() const { return m_text; }

    /// Font colour. An invalid colour (the default) uses palette WindowText.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    void setStyle(Style style);
    Style style() const { return m_style; }

    /// Colour of the raised style's upper-left copy. Default: white.
    void setHighlightColor(const QColor &color);
    QColor highlightColor() const { return m_highlight; }

    /// Drop-shadow offset; QPoint() means no drop shadow. Negative offsets
    /// put the shadow above or left of the text, which then moves right or
    /// down so the shadow stays inside the label.
    void setShadowOffset(const QPoint &offset);
    QPoint shadowOffset() const { return m_shadowOffset; }

    /// The text's advance and font height, plus the drop-shadow offset and,
    /// for the raised style, 1 pixel right and down for its dark copy.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// Resizes to sizeHint() without moving the top-left corner.
    void fitToText();
    /// Where the text itself (not its shadows) starts, from the top-left.
    QPoint textOrigin() const;

    QString m_text;
    QColor m_color;
    QColor m_highlight = Qt::white;
    Style m_style = Style::Plain;
    QPoint m_shadowOffset;
};
