// The program icon: a tilted light-blue folder with a sheet of paper
// standing out of it and a gear wheel over its lower left corner.
//
// Drawn as crisp pixel art, the way icons of the Windows 98 era were:
// every shape is filled by sampling pixel centres, and its outline is the
// ring of its own pixels that touch the outside, so outlines are exactly
// one pixel wide and the 1-bit mask of the .ico matches the alpha channel.
// The folder is tilted along a 2:1 slope (26.6 degrees): its edges then
// step evenly, two pixels across per pixel up. Each size has its own
// layout so the 16 pixel icon keeps its parts apart.
#include "pictures.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr QRgb kOutline = qRgb(0, 0, 0);
constexpr QRgb kBackBlue = qRgb(104, 156, 218);
constexpr QRgb kFrontBlue = qRgb(166, 208, 246);
constexpr QRgb kFrontHighlight = qRgb(218, 236, 253);
constexpr QRgb kSheetWhite = qRgb(255, 255, 255);
constexpr QRgb kSheetText = qRgb(140, 140, 140);
constexpr QRgb kGearTeal = qRgb(92, 140, 140);
constexpr QRgb kGearLight = qRgb(150, 190, 188);
constexpr QRgb kGearDark = qRgb(56, 96, 98);

// Folder axes in pixels: along the folder (right and up) and down it.
constexpr QPointF kAlong(2.0, -1.0);
constexpr QPointF kDown(1.0, 2.0);

// One size's layout. Folder measures are in steps of kAlong and kDown
// from the top left corner of the back panel, at origin; the whole
// picture is then centred in the icon.
struct IconLayout
{
    int size;
    int length;      // folder length, kAlong steps
    int backHeight;  // kDown steps
    int frontTop;    // front panel starts this far below the back's top
    int tabLength;   // the tab on the back panel's top left
    int tabHeight;
    int sheetLeft;   // sheet spans these kAlong steps
    int sheetRight;
    int sheetTop;    // kDown steps above the back's top (negative)
    QPointF gearOffset; // pixels from the folder's lower left corner
    double gearRadius;  // to the tooth tips
    double gearHole;
    int gearTeeth;
    int textLines;   // grey lines on the sheet
    bool shading;    // highlight and shadow rings
};

const IconLayout kLayouts[] = {
    {16, 5, 3, 1, 2, 1, 2, 4, -2, {1.0, -1.0}, 4.4, 1.2, 6, 0, false},
    {32, 9, 5, 2, 3, 1, 3, 8, -3, {2.0, -2.0}, 8.0, 2.0, 7, 2, true},
    {48, 14, 8, 2, 4, 1, 6, 12, -4, {2.5, -3.5}, 11.5, 3.0, 8, 3, true},
};

QPointF folderPoint(double along, double down)
{
    return kAlong * along + kDown * down;
}

QPainterPath folderQuad(double a0, double b0, double a1, double b1)
{
    QPolygonF quad;
    quad << folderPoint(a0, b0) << folderPoint(a1, b0) << folderPoint(a1, b1)
         << folderPoint(a0, b1) << folderPoint(a0, b0);
    QPainterPath path;
    path.addPolygon(quad);
    return path;
}

QPointF gearCentre(const IconLayout &l)
{
    return folderPoint(0, l.backHeight) + l.gearOffset;
}

// Gear wheel with trapezoid teeth; the first tooth points up.
QPainterPath gearPath(const IconLayout &l)
{
    const QPointF centre = gearCentre(l);
    const double root = l.gearRadius * 0.68;
    const double step = 2.0 * M_PI / l.gearTeeth;
    QPolygonF outline;
    for (int i = 0; i < l.gearTeeth; ++i) {
        const double a = i * step - M_PI / 2;
        const double angles[] = {a - step * 0.5, a - step * 0.3, a - step * 0.21,
                                 a + step * 0.21, a + step * 0.3};
        const double radii[] = {root, root, l.gearRadius, l.gearRadius, root};
        for (int k = 0; k < 5; ++k)
            outline << centre + QPointF(std::cos(angles[k]), std::sin(angles[k])) * radii[k];
    }
    outline << outline.first();
    QPainterPath path;
    path.addPolygon(outline);
    return path;
}

// The hole for the axle, drawn dark rather than see-through: an open hole
// at these sizes reads as a speck of the folder behind it.
QPainterPath gearHolePath(const IconLayout &l)
{
    QPainterPath path;
    path.addEllipse(gearCentre(l), l.gearHole, l.gearHole);
    return path;
}

// Paints one layer over the image. Pixels whose centre is in the shape get
// the fill; those with a 4-neighbour outside it get the outline. With
// shading, the next pixels in from the outline get light on the top and
// left and dark on the bottom and right.
void paintShape(QImage &image, const QPainterPath &shape, QRgb fill, bool shading = false,
                QRgb light = 0, QRgb dark = 0)
{
    const int n = image.width();
    auto in = [&](int x, int y) { return shape.contains(QPointF(x + 0.5, y + 0.5)); };
    auto edge = [&](int x, int y) {
        return in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1));
    };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (!in(x, y))
                continue;
            QRgb colour = fill;
            if (edge(x, y))
                colour = kOutline;
            else if (shading && (edge(x, y - 1) || edge(x - 1, y)))
                colour = light;
            else if (shading && (edge(x, y + 1) || edge(x + 1, y)))
                colour = dark;
            image.setPixel(x, y, colour);
        }
    }
}

// A grey line of text along the folder, drawn as the even 2:1 stair.
void paintTextLine(QImage &image, QPointF start, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const int x = int(std::floor(start.x())) + 2 * i;
        const int y = int(std::floor(start.y())) - i;
        image.setPixel(x, y, kSheetText);
        image.setPixel(x + 1, y, kSheetText);
    }
}

const IconLayout &layoutFor(int size)
{
    for (const IconLayout &l : kLayouts) {
        if (l.size >= size)
            return l;
    }
    return kLayouts[std::size(kLayouts) - 1];
}

} // namespace

QImage makeAppIcon(int size)
{
    const IconLayout &l = layoutFor(size);
    const QPainterPath back = folderQuad(0, 0, l.length, l.backHeight)
            .united(folderQuad(0, -l.tabHeight, l.tabLength, 1));
    const QPainterPath sheet = folderQuad(l.sheetLeft, l.sheetTop, l.sheetRight, l.frontTop + 1);
    const QPainterPath front = folderQuad(0, l.frontTop, l.length, l.backHeight);
    const QPainterPath gear = gearPath(l);

    // Whole pixels only, so the stairs of the edges stay even.
    const QRectF bounds = back.boundingRect().united(sheet.boundingRect())
            .united(gear.boundingRect());
    const QPointF shift(std::round((l.size - bounds.width()) / 2 - bounds.left()),
                        std::round((l.size - bounds.height()) / 2 - bounds.top()));

    QImage image(l.size, l.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    paintShape(image, back.translated(shift), kBackBlue);
    paintShape(image, sheet.translated(shift), kSheetWhite);
    for (int i = 0; i < l.textLines; ++i) {
        const int steps = l.sheetRight - l.sheetLeft - (i % 2 ? 2 : 1);
        const QPointF start = folderPoint(l.sheetLeft + 0.5, l.sheetTop + 1.0 + i * 0.8);
        paintTextLine(image, start + shift + QPointF(0.5, 0.5), steps);
    }
    paintShape(image, front.translated(shift), kFrontBlue, l.shading, kFrontHighlight,
               kFrontBlue);
    paintShape(image, gear.translated(shift), kGearTeal, l.shading, kGearLight, kGearDark);
    paintShape(image, gearHolePath(l).translated(shift), kGearDark);
    return image;
}
