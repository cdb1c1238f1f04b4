#include "imagebutton.h"

#include "tileletter.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>
#include <deque>
#include <utility>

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
// How many stretched and tinted tiles are kept for all buttons together: the
// letter buttons share one tile in two sizes and one face colour.
constexpr std::size_t SharedTiles = 4;

bool isWhole(qreal value)
{
    return value == std::floor(value);
}

/// The device pixels per pixel when \a toDevice scales by a whole number and
/// moves by whole device pixels, where copying an image drawn at that scale
/// gives exactly the pixels drawing in place would; 0 otherwise.
int wholePixelScale(const QTransform &toDevice)
{
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || scale < 1
        || !isWhole(scale) || !isWhole(toDevice.dx()) || !isWhole(toDevice.dy()))
        return 0;
    return int(scale);
}

/// The few values made last, so that buttons asking for the same one share it.
template <typename Key, typename Value>
class RecentValues
{
public:
    template <typename Make>
    Value get(const Key &key, Make make)
    {
        for (const auto &entry : m_entries) {
            if (entry.first == key)
                return entry.second;
        }
        if (m_entries.size() == SharedTiles)
            m_entries.pop_front();
        m_entries.emplace_back(key, make());
        return m_entries.back().second;
    }

private:
    std::deque<std::pair<Key, Value>> m_entries;
};

/// \a tile stretched to \a size, shared by every button asking for the same
/// picture and size.
ShapedImage stretchedTile(const QImage &tile, const QSize &size)
{
    static RecentValues<std::pair<qint64, QSize>, ShapedImage> cache;
    return cache.get({tile.cacheKey(), size}, [&] { return ShapedImage(tile, size); });
}

/// ShapedImage::tinted(), shared by every button asking for the same picture
/// and face colour.
QImage tintedTile(const QImage &stretched, const QColor &face)
{
    static RecentValues<std::pair<qint64, QRgb>, QImage> cache;
    return cache.get({stretched.cacheKey(), face.rgba()},
                     [&] { return ShapedImage::tinted(stretched, face); });
}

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
    // The first resize, when the button is shown, usually keeps the size the
    // shapes were built for by setTile() or setPictures().
    if (size() != m_shapesSize)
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
    m_shapesSize = size();
    m_faces[0] = QImage();
    m_faces[1] = QImage();
    m_stretchedTile = ShapedImage();
    if (m_mode == Mode::Tile) {
        const QSize tileSize = size() - QSize(TileMargin, TileMargin);
        if (!m_tile.isNull() && !tileSize.isEmpty())
            m_stretchedTile = stretchedTile(m_tile, tileSize);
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

bool ImageButton::FaceKey::operator==(const FaceKey &other) const
{
    return face == other.face && shadow == other.shadow && letterOutline == other.letterOutline
        && font == other.font && letter == other.letter && pixelRatio == other.pixelRatio;
}

void ImageButton::drawTileFace(QPainter &painter, bool down) const
{
    const QPoint at = down ? QPoint(TileShift, TileShift) : QPoint();
    if (!down) {
        // The grey fills the whole shape; the tile then covers all of it
        // but the copy 2 pixels down and right, which is the shadow.
        const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
        for (const QRect &r : m_restShape)
            painter.fillRect(r, grey);
    }
    painter.drawImage(at, tintedTile(m_stretchedTile.image(), palette().color(QPalette::Button)));
    const int letterShift = down ? LetterShift : 0;
    const QRectF letterArea = QRectF(rect()).adjusted(LetterMargin, LetterMargin, -LetterMargin,
                                                      -LetterMargin);
    TileLetter::draw(painter, letterArea.translated(letterShift, letterShift), m_letter, font(),
                     palette().color(QPalette::ButtonText));
}

const QImage &ImageButton::tileFace(bool down, int pixelRatio)
{
    const FaceKey key{palette().color(QPalette::Button),
                      palette().color(QPalette::Disabled, QPalette::Text),
                      palette().color(QPalette::ButtonText),
                      font(),
                      m_letter,
                      pixelRatio};
    if (!(key == m_faceKey)) {
        m_faceKey = key;
        m_faces[0] = QImage();
        m_faces[1] = QImage();
    }
    QImage &face = m_faces[down ? 1 : 0];
    if (face.isNull()) {
        // The grey at rest and the tile held down cover the whole shape
        // first, so with an opaque tile and grey nothing below shows through
        // and copying this image gives what drawing in place would.
        face = QImage(size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(pixelRatio);
        // A font given in points is sized by the resolution of what it is
        // drawn on.
        face.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        face.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        face.fill(Qt::transparent);
        QPainter painter(&face);
        painter.setLayoutDirection(layoutDirection());
        drawTileFace(painter, down);
    }
    return face;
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
        // The letter's ten copies cost far more than copying an image, and
        // the button is repainted at every press and release.
        if (const int scale = wholePixelScale(painter.deviceTransform()))
            painter.drawImage(QPoint(), tileFace(down, scale));
        else
            drawTileFace(painter, down);
        const QPoint at = down ? QPoint(TileShift, TileShift) : QPoint();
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
