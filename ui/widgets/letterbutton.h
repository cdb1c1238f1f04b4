// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shapedbutton.h"
#include "shapedimage.h"

#include <QImage>
#include <QPixmapCache>
#include <QString>

#include <array>

class QPixmap;

/// A shaped button showing a letter on a stone tile. The tile is stretched
/// to the button's size less 2 pixels each way, tinted by palette Button
/// (see ShapedImage::tinted()) and drawn at the top-left over a shadow in
/// disabled-Text grey that shows 2 pixels right of and below it; the letter
/// (see TileLetter) lies on top. The shape is the tile's united with its
/// copy 2 pixels right and down. Held down, the tile moves 2 pixels right
/// and down, the shadow goes, the shape is the moved copy alone and the
/// letter moves 4 pixels right and down.
///
/// Mouse, keyboard and focus frame behave as in ShapedButton; the look and
/// the shape come from the tile, not from pictures.
class LetterButton : public ShapedButton
{
    Q_OBJECT

public:
    explicit LetterButton(QWidget *parent = nullptr);
    ~LetterButton() override;

    /// The tile picture, of any size; the colour of its top-left pixel
    /// counts as transparent. A tile drawn for high-DPI screens carries its
    /// device pixel ratio and is then stretched to that many device pixels
    /// per pixel of the button (see ShapedImage).
    void setTile(const QImage &tile);
    QImage tile() const { return m_tile; }

    /// The letter drawn on the tile in the widget's font: by default
    /// TileLetter::defaultFont() in the family inherited from the parent,
    /// until the window sets the face with setFont().
    void setLetter(const QString &letter);
    QString letter() const { return m_letter; }

    /// The tile's device-independent size plus the shadow's 2 pixels.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    using ShapedButton::setPictures;

    /// The button's size less the shadow's 2 pixels each way.
    QSize tileSize() const;
    /// Stretches the tile to the current size and sets the shapes from it.
    void updateShapes();
    /// Tints the stretched tile by the current palette.
    void updateTint();
    /// Draws the shadow, the tinted tile and the letter as they look when
    /// \a down or at rest. Expects a stretched tile.
    void drawFace(QPainter &painter, bool down) const;
    /// What drawFace() draws, as a picture of the button's size at
    /// \a pixelRatio (a whole number) device pixels per pixel, from
    /// QPixmapCache where it is.
    QPixmap cachedFace(bool down, int pixelRatio);
    /// Drops the cached faces; after anything drawFace() reads has changed.
    void forgetFaces();

    /// A face in QPixmapCache and the pixel ratio it was drawn at.
    struct CachedFace
    {
        QPixmapCache::Key key;
        int pixelRatio = 0;
    };

    QImage m_tile;
    QString m_letter;
    ShapedImage m_stretchedTile;
    /// The stretched tile tinted by the current palette, as drawFace() draws it.
    QImage m_tintedTile;
    std::array<CachedFace, 2> m_faces; ///< at rest, held down
};
