#include "imagebutton.h"

#include "tileletter.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// The tile is this much smaller than the button; its shadow fills the gap.
constexpr int TileMargin = 2;
// How far the shadow lies from the tile, and the tile moves when held down.
constexpr int TileShift = 2;
// The letter is centred in the button less this margin on every side.
constexpr int LetterMargin = 2;
// Held down, the letter moves this much right and down.
constexpr int LetterShift = 4;
// The focus frame lies this far inside the drawn picture.
constexpr int FocusInset = 3;

bool isClickKey(const QKeyEvent *event)
{
    const auto key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Ctrl, Alt or Meta with a click key is left to the window (shortcuts).
bool hasCommandModifier(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
}

ImageButton::ImageButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setFont(TileLetter::defaultFont());
}

void ImageButton::setTile(const QImage &tile)
{
    m_mode = Mode::Tile;
    m_tile = tile;
    m_normal = ShapedImage();
    m_pressed = ShapedImage();
    rebuildShapes();
    update();
}

void ImageButton::setLetter(const QString &letter)
{
    m_letter = letter;
    update();
}

void ImageButton::setPictures(const QImage &normal, const QImage &pressed)
{
    m_mode = Mode::Picture;
    m_tile = QImage();
    m_normal = ShapedImage(normal);
    m_pressed = ShapedImage(pressed);
    rebuildShapes();
    update();
}

QSize ImageButton::sizeHint() const
{
    switch (m_mode) {
    case Mode::Tile:
        return m_tile.size() + QSize(TileMargin, TileMargin);
    case Mode::Picture:
        return m_normal.image().size();
    case Mode::Empty:
        break;
    }
    return QAbstractButton::sizeHint();
}

bool ImageButton::event(QEvent *event)
{
    // The pressed state changes inside QAbstractButton's own handlers (mouse,
    // focus loss, disabling, click()) with no hook of ours, so the mask is
    // brought in line after every event.
    const bool result = QAbstractButton::event(event);
    syncMask();
    return result;
}

void ImageButton::resizeEvent(QResizeEvent *event)
{
    rebuildShapes();
    QAbstractButton::resizeEvent(event);
}

bool ImageButton::hitButton(const QPoint &pos) const
{
    return m_hitShape.contains(pos);
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    // QAbstractButton clicks on the Space release and ignores auto-repeat;
    // here every press clicks, so a held Space keeps clicking.
    if (!isClickKey(event)) {
        QAbstractButton::keyPressEvent(event);
    } else if (hasCommandModifier(event)) {
        event->ignore();
    } else {
        click();
        event->accept();
    }
}

void ImageButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isClickKey(event))
        event->setAccepted(!hasCommandModifier(event));
    else
        QAbstractButton::keyReleaseEvent(event);
}

void ImageButton::rebuildShapes()
{
    m_tinted = QImage();
    m_stretchedTile = ShapedImage();
    if (m_mode == Mode::Tile) {
        const QSize tileSize = size() - QSize(TileMargin, TileMargin);
        if (!m_tile.isNull() && !tileSize.isEmpty())
            m_stretchedTile = ShapedImage(m_tile, tileSize);
        m_downShape = m_stretchedTile.shape().translated(TileShift, TileShift);
        m_restShape = m_stretchedTile.shape().united(m_downShape);
    } else {
        m_restShape = m_normal.shape();
        m_downShape = m_pressed.isNull() ? m_normal.shape() : m_pressed.shape();
    }
    m_hitShape = m_restShape.united(m_downShape);
    m_maskValid = false;
    syncMask();
}

void ImageButton::syncMask()
{
    const bool down = isDown();
    if (m_maskValid && down == m_maskDown)
        return;
    const QRegion &shape = down ? m_downShape : m_restShape;
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
    m_maskDown = down;
    m_maskValid = true;
}

const QImage &ImageButton::tintedTile()
{
    const QColor face = palette().color(QPalette::Button);
    if (m_tinted.isNull() || face != m_tintFace) {
        m_tinted = ShapedImage::tinted(m_stretchedTile.image(), face);
        m_tintFace = face;
    }
    return m_tinted;
}

bool ImageButton::showsFocusFrame() const
{
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool down = isDown();
    QRect picture;
    if (m_mode == Mode::Tile) {
        if (m_stretchedTile.isNull())
            return;
        const QPoint at = down ? QPoint(TileShift, TileShift) : QPoint();
        if (!down) {
            // The grey fills the whole shape; the tile then covers all of it
            // but the copy 2 pixels down and right, which is the shadow.
            const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
            for (const QRect &r : m_restShape)
                painter.fillRect(r, grey);
        }
        painter.drawImage(at, tintedTile());
        const int letterShift = down ? LetterShift : 0;
        const QRectF letterArea = QRectF(rect()).adjusted(LetterMargin, LetterMargin,
                                                          -LetterMargin, -LetterMargin);
        TileLetter::draw(painter, letterArea.translated(letterShift, letterShift), m_letter,
                         font(), palette().color(QPalette::ButtonText));
        picture = QRect(at, m_stretchedTile.image().size());
    } else if (m_mode == Mode::Picture) {
        const ShapedImage &shown = down && !m_pressed.isNull() ? m_pressed : m_normal;
        painter.drawImage(0, 0, shown.image());
        picture = shown.image().rect();
    }
    if (showsFocusFrame() && !picture.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(picture.adjusted(FocusInset, FocusInset, -FocusInset - 1,
                                          -FocusInset - 1));
    }
}
