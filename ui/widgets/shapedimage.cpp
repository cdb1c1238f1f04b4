#include "shapedimage.h"

#include <algorithm>

namespace {
// The face colour under which a tile shows its own colours.
constexpr int NeutralFace = 192;

int shifted(int channel, int shift)
{
    return std::clamp(channel + shift, 0, 255);
}
}

ShapedImage::ShapedImage(const QImage &picture, const QSize &size)
{
    if (picture.isNull())
        return;
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = source.pixel(0, 0);
    m_image = size.isValid() && size != source.size()
        ? source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
              .convertToFormat(QImage::Format_ARGB32)
        : source;
    for (int y = 0; y < m_image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        const int width = m_image.width();
        for (int x = 0; x < width;) {
            if (line[x] == transparent) {
                line[x++] = qRgba(0, 0, 0, 0);
                continue;
            }
            const int start = x;
            while (x < width && line[x] != transparent)
                ++x;
            // Runs arrive in row order, which QRegion appends cheaply.
            m_shape += QRect(start, y, x - start, 1);
        }
    }
}

QImage ShapedImage::tinted(const QImage &image, const QColor &face)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const int dr = face.red() - NeutralFace;
    const int dg = face.green() - NeutralFace;
    const int db = face.blue() - NeutralFace;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(shifted(qRed(p), dr), shifted(qGreen(p), dg),
                            shifted(qBlue(p), db), qAlpha(p));
        }
    }
    return result;
}
