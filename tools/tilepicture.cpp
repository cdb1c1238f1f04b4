// The granite tile behind the answer letters.
#include "pictures.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kTileSize = 50;
constexpr double kCornerRadius = 6.0;
constexpr QRgb kTransparentWhite = qRgb(255, 255, 255);
constexpr QRgb kOutline = qRgb(0, 0, 0);

// Granite grey levels. The brightest grain stays well below 255 so that
// no stone pixel can be mistaken for the transparent corner colour.
constexpr int kBaseGrey = 160;
constexpr int kBaseJitter = 9;
constexpr int kMottleAmount = 7;   // slow light and dark clouds in the stone
constexpr int kMottleCell = 10;    // pixels between the clouds' control points
constexpr int kDarkMin = 80;
constexpr int kDarkMax = 125;
constexpr int kLightMin = 195;
constexpr int kLightMax = 228;
constexpr int kDarkGrains = 190;
constexpr int kLightGrains = 140;
constexpr int kMaxGrainPixels = 3;
constexpr uint32_t kSeed = 0x4b415a31u; // fixed: same grains on every run

// Our own generator instead of <random> distributions, whose results differ
// between standard libraries.
class XorShift
{
public:
    explicit XorShift(uint32_t seed) : m_state(seed) {}
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Uniform in [lo, hi]; the modulo bias is irrelevant for speckles.
    int between(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }

private:
    uint32_t m_state;
};

// Whether the pixel's centre lies in the rounded square.
bool insideShape(int x, int y)
{
    if (x < 0 || y < 0 || x >= kTileSize || y >= kTileSize)
        return false;
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double lo = kCornerRadius;
    const double hi = kTileSize - kCornerRadius;
    const double cx = std::clamp(px, lo, hi);
    const double cy = std::clamp(py, lo, hi);
    const double dx = px - cx;
    const double dy = py - cy;
    return dx * dx + dy * dy <= kCornerRadius * kCornerRadius;
}

// A shape pixel with a 4-neighbour outside: gives a crisp one pixel line
// that is still closed along the stair steps of the corners.
bool onOutline(int x, int y)
{
    return !insideShape(x - 1, y) || !insideShape(x + 1, y)
            || !insideShape(x, y - 1) || !insideShape(x, y + 1);
}

// Grey levels of the stone before the outline is drawn: jittered base,
// smooth mottling, then small clusters of dark and light grains.
QVector<int> graniteGreys(XorShift &rng)
{
    constexpr int cells = kTileSize / kMottleCell + 2;
    int mottle[cells][cells];
    for (auto &row : mottle)
        for (int &v : row)
            v = rng.between(-kMottleAmount, kMottleAmount);

    QVector<int> grey(kTileSize * kTileSize);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int cx = x / kMottleCell;
            const int cy = y / kMottleCell;
            const double fx = double(x % kMottleCell) / kMottleCell;
            const double fy = double(y % kMottleCell) / kMottleCell;
            const double top = mottle[cy][cx] * (1 - fx) + mottle[cy][cx + 1] * fx;
            const double bottom = mottle[cy + 1][cx] * (1 - fx) + mottle[cy + 1][cx + 1] * fx;
            const int cloud = int(std::lround(top * (1 - fy) + bottom * fy));
            grey[y * kTileSize + x] = kBaseGrey + cloud + rng.between(-kBaseJitter, kBaseJitter);
        }
    }

    auto scatter = [&](int count, int lo, int hi) {
        for (int i = 0; i < count; ++i) {
            int x = rng.between(0, kTileSize - 1);
            int y = rng.between(0, kTileSize - 1);
            const int level = rng.between(lo, hi);
            const int pixels = rng.between(1, kMaxGrainPixels);
            for (int k = 0; k < pixels; ++k) {
                grey[y * kTileSize + x] = level + rng.between(-6, 6);
                // Grow the grain to a random 4-neighbour.
                switch (rng.between(0, 3)) {
                case 0: x = std::min(x + 1, kTileSize - 1); break;
                case 1: x = std::max(x - 1, 0); break;
                case 2: y = std::min(y + 1, kTileSize - 1); break;
                default: y = std::max(y - 1, 0); break;
                }
            }
        }
    };
    scatter(kDarkGrains, kDarkMin, kDarkMax);
    scatter(kLightGrains, kLightMin, kLightMax);
    return grey;
}

} // namespace

QImage makeTile()
{
    XorShift rng(kSeed);
    const QVector<int> grey = graniteGreys(rng);
    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            QRgb colour = kTransparentWhite;
            if (insideShape(x, y) && onOutline(x, y)) {
                colour = kOutline;
            } else if (insideShape(x, y)) {
                // A faint warm or cool cast per pixel, as in real stone.
                const int g = std::clamp(grey[y * kTileSize + x], 0, 240);
                const int tint = rng.between(-3, 3);
                colour = qRgb(g + tint, g, g - tint);
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
