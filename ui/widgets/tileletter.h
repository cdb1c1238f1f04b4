#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

/// The embossed letter on a letter button's tile.
namespace TileLetter {

/// The default letter font: Bookman Old Style, 40 px, bold italic.
QFont defaultFont();

/// Draws \a letter in \a font, tilted 2 degrees counter-clockwise and centred
/// in \a area: a grey (128, 128, 128) copy 4 right and 3 down, eight copies in
/// \a outline at the one-pixel neighbour offsets, then the white letter.
void draw(QPainter &painter, const QRectF &area, const QString &letter, const QFont &font,
          const QColor &outline);

} // namespace TileLetter
