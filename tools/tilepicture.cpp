// The granite tile behind the answer letters.
#include "pictures.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kTileSize = 50;
constexpr double kCornerRadius = 6.0;
constexpr QRgb kTransparentWhite = qRgb(255, 255, 255);
constexpr QRgb kOutline = qRgb(0, 0, 0);

// Granite grey levels. The brightest speckle stays well below 255 so that
// no stone pixel can be mistaken for the transparent corner colour.
constexpr int kBaseGrey = 160;
constexpr int kBaseJitter = 10;
constexpr int kDarkMin = 85;
constexpr int kDarkMax = 125;
constexpr int kLightMin = 190;
constexpr int kLightMax = 225;
constexpr int kDarkPercent = 9;
constexpr int kLightPercent = 7;
constexpr uint32_t kSeed = 0x4b415a31u; // fixed: same speckles on every run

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

QRgb granite(XorShift &rng)
{
    const int roll = rng.between(0, 99);
    int grey;
    if (roll < kDarkPercent)
        grey = rng.between(kDarkMin, kDarkMax);
    else if (roll < kDarkPercent + kLightPercent)
        grey = rng.between(kLightMin, kLightMax);
    else
        grey = kBaseGrey + rng.between(-kBaseJitter, kBaseJitter);
    // A faint warm or cool cast per grain, as in real stone.
    const int tint = rng.between(-3, 3);
    return qRgb(grey + tint, grey, grey - tint);
}

} // namespace

QImage makeTile()
{
    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    XorShift rng(kSeed);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            // Draw the grain for every pixel so the pattern does not shift
            // if the outline or the corner radius changes.
            const QRgb stone = granite(rng);
            QRgb colour = kTransparentWhite;
            if (insideShape(x, y))
                colour = onOutline(x, y) ? kOutline : stone;
            image.setPixel(x, y, colour);
        }
    }
    return image;
}
