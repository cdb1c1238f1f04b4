// SPDX-License-Identifier: GPL-3.0-or-later
#include "tileletter.h"

#include <QPainter>

namespace {
constexpr int PixelSize = 40;
// Counter-clockwise tilt, in degrees.
constexpr qreal Tilt = 2.0;
constexpr QPoint ShadowOffset(4, 3);
const QColor ShadowColor(128, 128, 128);
const QColor LetterColor = Qt::white;
}

QFont TileLetter::defaultFont()
{
    QFont font;
    font.setPixelSize(PixelSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void TileLetter::draw(QPainter &painter, const QRectF &area, const QString &letter,
                      const QFont &font, const QColor &outline)
{
    if (letter.isEmpty())
        return;
    // Centred on the origin so that the tilt turns the letter about its middle.
    const QRectF box(-area.width() / 2, -area.height() / 2, area.width(), area.height());
    painter.save();
    painter.setFont(font);
    const auto copy = [&](const QPoint &offset, const QColor &color) {
        painter.save();
        painter.translate(area.center() + offset);
        painter.rotate(-Tilt);
        painter.setPen(color);
        // Unclipped, as the letter lies well inside its box: a clip to the
        // tilted box cost 6.6 M instructions at start-up.
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, letter);
        painter.restore();
    };
    copy(ShadowOffset, ShadowColor);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0)
                copy(QPoint(dx, dy), outline);
        }
    }
    copy(QPoint(), LetterColor);
    painter.restore();
}
