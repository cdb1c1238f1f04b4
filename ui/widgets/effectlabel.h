// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QWidget>

/// A transparent one-line label that sizes itself to its text. Its top-left
/// corner stays where it is, so it grows to the right and down. A new label
/// takes its size when its text, font or look is first set, or when it is
/// first shown.
///
/// Drawing order: the drop shadow (if any) in palette Dark at the shadow
/// offset; for the raised style the text in the highlight colour 1 pixel up
/// and left and in palette Dark 1 pixel down and right; last the text itself
/// in the font colour. The text is plain: "&" is shown as it is. The label
/// is just large enough for every layer; where a layer lies above or left of
/// the text, the text moves right or down to keep that layer inside.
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

    /// Drop-shadow offset; QPoint() means no drop shadow.
    void setShadowOffset(const QPoint &offset);
    QPoint shadowOffset() const { return m_shadowOffset; }

    /// The box of every layer: each one the text's advance wide and the font's
    /// height tall, widened where the letters' ink reaches beyond that (as
    /// italics do), at its offset from the text.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    /// One copy of the text.
    struct Layer
    {
        /// From the text itself.
        QPoint offset;
        QColor color;
    };

    /// Resizes to sizeHint() without moving the top-left corner and places
    /// the text so that every layer lies inside. On a hidden panel, waits
    /// until the label is shown.
    void fitToText();
    /// True if the label or a widget it lies on, short of the window, is hidden.
    bool isOnHiddenPanel() const;
    /// The layers in drawing order, the text itself last.
    QList<Layer> layers() const;
    /// Every layer's box, with the text's own box at 0,0.
    QRect layersRect() const;

    QString m_text;
    QColor m_color;
    QColor m_highlight = Qt::white;
    Style m_style = Style::Plain;
    QPoint m_shadowOffset;
    /// Where the top-left of the text itself lies; set by fitToText().
    QPoint m_textOrigin;
    bool m_fitPending = false;
};
