#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

/// A picture whose pixels in the colour of its top-left pixel count as
/// transparent, together with the region of the other pixels (its shape).
class ShapedImage
{
public:
    ShapedImage() = default;

    /// Takes \a picture, stretched to \a size when that is valid. Stretching
    /// picks the nearest pixel so that no blended colours appear along the
    /// shape's edge. The transparent colour is read before stretching.
    explicit ShapedImage(const QImage &picture, const QSize &size = QSize());

    bool isNull() const { return m_image.isNull(); }

    /// The picture in Format_ARGB32 with its transparent-colour pixels fully
    /// transparent.
    const QImage &image() const { return m_image; }

    /// The non-transparent pixels, with the picture's top-left at 0,0.
    const QRegion &shape() const { return m_shape; }

    /// \a image tinted by a button-face colour: every colour channel of every
    /// pixel moves by the face's channel minus 192, limited to 0..255. Alpha
    /// is kept. On a (192, 192, 192) face the image comes back unchanged.
    /// Returns Format_ARGB32.
    static QImage tinted(const QImage &image, const QColor &face);

private:
    QImage m_image;
    QRegion m_shape;
};
