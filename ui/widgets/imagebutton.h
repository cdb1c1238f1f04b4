#pragma once

#include "shapedimage.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>

class QPainter;

/// A button drawn from a picture and shaped like it: the colour of the
/// picture's top-left pixel counts as transparent. The shape is the widget's
/// mask, so a press outside it goes to what lies below; the mask follows the
/// shape as the button is pressed and released, resized or given a picture.
/// The look does not change when the pointer moves over the button.
///
/// Two modes:
///  - tile mode (setTile() and setLetter()): the tile is stretched to the
///    button's size less 2 pixels each way, tinted by palette Button, drawn at
///    the top-left over a shadow in disabled-Text grey that shows 2 pixels
///    right of and below it, with the letter on top. Held down, the tile moves
///    2 pixels right and down, the shadow goes and the letter moves 4 pixels.
///  - picture mode (setPictures()): the picture at 0,0 as it is; held down,
///    the pressed picture replaces it.
///
/// Keyboard: the button takes the focus by Tab only. Every Space, Return or
/// Enter key press, auto-repeats included, clicks it once; releases do not.
/// A dotted focus frame is drawn only after the keyboard has moved the focus
/// in the window (Qt::WA_KeyboardFocusChange), so mouse users see the plain
/// picture.
class ImageButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ImageButton(QWidget *parent = nullptr);

    /// Switches to tile mode with \a tile (any size; it is stretched).
    void setTile(const QImage &tile);
    QImage tile() const { return m_tile; }

    /// The letter drawn on the tile in the widget's font (by default
    /// Bookman Old Style, 40 px, bold italic).
    void setLetter(const QString &letter);
    QString letter() const { return m_letter; }

    /// Switches to picture mode. \a pressed may be null: the normal picture
    /// is then shown while held down too.
    void setPictures(const QImage &normal, const QImage &pressed);

    /// The region the button covers at rest and while held down, in widget
    /// coordinates. Empty until a picture is set.
    QRegion restShape() const { return m_restShape; }
    QRegion downShape() const { return m_downShape; }

    /// Tile mode: the tile's size plus the shadow's 2 pixels; picture mode:
    /// the picture's size.
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    /// True inside the rest or the down shape. Testing one fixed region keeps
    /// a held button from flickering on the 2-pixel band where they differ.
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class Mode { Empty, Tile, Picture };

    /// What the tile mode's look depends on besides the size and the tile.
    struct FaceKey
    {
        QColor face;
        QColor shadow;
        QColor letterOutline;
        QFont font;
        QString letter;
        int pixelRatio = 0;
        bool operator==(const FaceKey &other) const;
    };

    /// Recomputes the stretched tile and the shapes; after a size or picture change.
    void rebuildShapes();
    /// Sets the mask to the current state's shape if it is not already.
    void syncMask();
    /// Tile mode: draws the shadow, the tinted tile and the letter as they
    /// look when \a down or at rest. Expects a stretched tile.
    void drawTileFace(QPainter &painter, bool down) const;
    /// The look drawTileFace() gives, drawn once into an image of the
    /// button's size at \a pixelRatio (a whole number) device pixels per
    /// pixel and kept until the size, the tile, the letter, the font or a
    /// colour changes.
    const QImage &tileFace(bool down, int pixelRatio);
    bool showsFocusFrame() const;

    Mode m_mode = Mode::Empty;
    QImage m_tile;
    QString m_letter;
    ShapedImage m_stretchedTile;
    /// The size the shapes were last built for.
    QSize m_shapesSize;
    FaceKey m_faceKey;
    QImage m_faces[2]; ///< at rest, held down; null until first drawn
    ShapedImage m_normal;
    ShapedImage m_pressed;
    QRegion m_restShape;
    QRegion m_downShape;
    QRegion m_hitShape;
    bool m_maskValid = false;
    bool m_maskDown = false;
};
