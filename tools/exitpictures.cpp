// The close button in its released and held-down states.
//
// The program treats the colour of pixel (0,0) as transparent. Pixel (0,0)
// is pure white and white is used nowhere else: the "white" cross is the
// off-white kCross (255,255,250), and everything else is a shade of red.
// makepictures checks this after drawing.
#include "pictures.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kSize = 19;
constexpr QRgb kTransparentWhite = qRgb(255, 255, 255);

// The cross: two diagonals three pixels wide, from kCrossMargin to the
// opposite margin.
constexpr int kCrossMargin = 4;
constexpr int kCrossHalfWidth = 1;

// Released: a diagonal gradient between these two, a soft two pixel bevel
// and a white cross with a dark drop shadow.
constexpr QRgb kFaceLight = qRgb(255, 132, 78);
constexpr QRgb kFaceDark = qRgb(196, 52, 22);
constexpr QRgb kBevelLight = qRgb(255, 196, 160);
constexpr QRgb kBevelShadow = qRgb(110, 22, 8);
constexpr QRgb kCross = qRgb(255, 255, 250);
constexpr QRgb kCrossShadow = qRgb(135, 30, 12);

// Held down: flat, darker, shadowed from the top left, with a salmon cross
// moved one pixel towards the bottom right as if pushed in.
constexpr QRgb kPressedFace = qRgb(172, 36, 22);
constexpr QRgb kPressedShadowOuter = qRgb(72, 10, 4);
constexpr QRgb kPressedShadowInner = qRgb(118, 22, 12);
constexpr QRgb kPressedEdge = qRgb(150, 30, 18);
constexpr QRgb kPressedCross = qRgb(226, 142, 120);
constexpr int kPressedShift = 1;

QRgb mix(QRgb a, QRgb b, double t)
{
    auto channel = [t](int ca, int cb) { return int(ca + (cb - ca) * t + 0.5); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

// Whether (x, y) belongs to the cross drawn with its top-left end at
// (kCrossMargin + shift, kCrossMargin + shift).
bool onCross(int x, int y, int shift)
{
    const int lo = kCrossMargin + shift;
    const int hi = kSize - 1 - kCrossMargin + shift;
    if (x < lo || x > hi || y < lo || y > hi)
        return false;
    const int u = x - lo;
    const int v = y - lo;
    return std::abs(u - v) <= kCrossHalfWidth || std::abs(u + v - (hi - lo)) <= kCrossHalfWidth;
}

} // namespace

QImage makeExitButton()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const int last = kSize - 1;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            QRgb colour = mix(kFaceLight, kFaceDark, double(x + y) / (2 * last));
            // Bevel: the outer ring is the strong edge, the ring inside it
            // goes half way, which softens the step to the face.
            const int fromTopLeft = std::min(x, y);
            const int fromBottomRight = std::min(last - x, last - y);
            if (fromBottomRight == 0)
                colour = kBevelShadow;
            else if (fromTopLeft == 0)
                colour = kBevelLight;
            else if (fromBottomRight == 1)
                colour = mix(colour, kBevelShadow, 0.45);
            else if (fromTopLeft == 1)
                colour = mix(colour, kBevelLight, 0.5);

            if (onCross(x, y, 0))
                colour = kCross;
            else if (onCross(x - 1, y - 1, 0))
                colour = kCrossShadow;
            image.setPixel(x, y, colour);
        }
    }
    image.setPixel(0, 0, kTransparentWhite);
    return image;
}

QImage makeExitButtonPressed()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    const int last = kSize - 1;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            QRgb colour = kPressedFace;
            const int fromTopLeft = std::min(x, y);
            if (fromTopLeft == 0)
                colour = kPressedShadowOuter;
            else if (fromTopLeft == 1)
                colour = kPressedShadowInner;
            else if (x == last || y == last)
                colour = kPressedEdge;
            else if (onCross(x, y, kPressedShift))
                colour = kPressedCross;
            image.setPixel(x, y, colour);
        }
    }
    image.setPixel(0, 0, kTransparentWhite);
    return image;
}
