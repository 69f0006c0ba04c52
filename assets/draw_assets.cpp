// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture Zodra shows: the zodiac wheel, the blinking cat, the enter and exit
// buttons, the window and application icons (at each size and as a scalable picture) and the
// night-sky decorations of the results window.
//
// Everything is painted here from lines, arcs and gradients, and the only randomness is a
// fixed-seed generator, so running "zodra-draw-assets FOLDER" again gives the same files.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRect>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <span>
#include <utility>

namespace zodra {
namespace {

// The house colours: muted blues, golds and whites that sit quietly on the black windows.
constexpr QRgb kNight = qRgb(9, 15, 32);
constexpr QRgb kDeepBlue = qRgb(20, 33, 66);
constexpr QRgb kBlue = qRgb(44, 68, 112);
constexpr QRgb kMidBlue = qRgb(96, 124, 176);
constexpr QRgb kPaleBlue = qRgb(160, 180, 216);
constexpr QRgb kStarWhite = qRgb(238, 241, 248);
constexpr QRgb kGold = qRgb(204, 168, 74);
constexpr QRgb kDarkGold = qRgb(140, 108, 44);
constexpr QRgb kPaleGold = qRgb(238, 216, 154);
constexpr QRgb kCopper = qRgb(150, 78, 44);
constexpr QRgb kSilver = qRgb(186, 194, 208);
constexpr QRgb kDeepRed = qRgb(132, 36, 56);

constexpr double kFullTurn = 360.0;
constexpr int kSigns = 12;
constexpr double kSectorDegrees = kFullTurn / kSigns;
// Aries starts at the left, where a chart puts the ascendant, and the signs follow
// counter-clockwise, as on a horoscope chart.
constexpr double kAriesStartDegrees = 180.0;

QColor withAlpha(QRgb rgb, int alpha)
{
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

// Angles run counter-clockwise from the right, as on paper; the image's y axis points down.
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

double smoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A fixed-seed generator of our own (SplitMix64): the standard distributions may differ between
// standard libraries, and the committed pictures must come out the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state(seed)
    {
    }

    double next()
    {
        state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        constexpr double kTwoTo53 = 9007199254740992.0;
        return static_cast<double>(z >> 11) / kTwoTo53;
    }

    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t state;
};

QPolygonF starPolygon(QPointF centre, double outer, double inner, int points, double degrees)
{
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        star << polar(centre, radius, degrees + i * 180.0 / points);
    }
    return star;
}

QImage blackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The zodiac sign glyphs, drawn here rather than taken from a font so that they look the same
// on every machine. Each glyph is a stroked path in a box from -1 to 1, y down, drawn freely after
// the common shapes of the signs; the caller scales, turns and strokes it.

QPainterPath ariesGlyph()
{
    QPainterPath path;
    path.moveTo(0, 0.85);
    path.lineTo(0, -0.2);
    path.cubicTo(0, -0.85, -0.8, -0.95, -0.75, -0.3);
    path.moveTo(0, -0.2);
    path.cubicTo(0, -0.85, 0.8, -0.95, 0.75, -0.3);
    return path;
}

QPainterPath taurusGlyph()
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0.36), 0.45, 0.45);
    path.moveTo(-0.8, -0.8);
    path.cubicTo(-0.6, 0.0, 0.6, 0.0, 0.8, -0.8);
    return path;
}

QPainterPath geminiGlyph()
{
    QPainterPath path;
    path.moveTo(-0.75, -0.8);
    path.quadTo(0, -0.45, 0.75, -0.8);
    path.moveTo(-0.75, 0.8);
    path.quadTo(0, 0.45, 0.75, 0.8);
    path.moveTo(-0.32, -0.62);
    path.lineTo(-0.32, 0.62);
    path.moveTo(0.32, -0.62);
    path.lineTo(0.32, 0.62);
    return path;
}

QPainterPath cancerGlyph()
{
    QPainterPath path;
    path.addEllipse(QPointF(-0.45, -0.28), 0.22, 0.22);
    path.moveTo(-0.45, -0.5);
    path.cubicTo(-0.05, -0.8, 0.6, -0.7, 0.85, -0.3);
    path.addEllipse(QPointF(0.45, 0.28), 0.22, 0.22);
    path.moveTo(0.45, 0.5);
    path.cubicTo(0.05, 0.8, -0.6, 0.7, -0.85, 0.3);
    return path;
}

QPainterPath leoGlyph()
{
    QPainterPath path;
    path.addEllipse(QPointF(-0.5, 0.35), 0.25, 0.25);
    path.moveTo(-0.3, 0.22);
    path.cubicTo(-0.65, -0.4, -0.2, -0.95, 0.2, -0.7);
    path.cubicTo(0.6, -0.45, 0.1, 0.1, 0.3, 0.55);
    path.quadTo(0.5, 0.9, 0.85, 0.6);
    return path;
}

// Virgo and Scorpio share the "m" and differ in the tail.
QPainterPath threeArches()
{
    QPainterPath path;
    path.moveTo(-0.85, -0.45);
    path.quadTo(-0.65, -0.7, -0.5, -0.4);
    path.lineTo(-0.5, 0.65);
    path.moveTo(-0.5, -0.25);
    path.quadTo(-0.3, -0.75, -0.1, -0.3);
    path.lineTo(-0.1, 0.65);
    path.moveTo(-0.1, -0.25);
    path.quadTo(0.1, -0.75, 0.3, -0.3);
    path.lineTo(0.3, 0.3);
    return path;
}

QPainterPath virgoGlyph()
{
    QPainterPath path = threeArches();
    path.cubicTo(0.3, 0.7, 0.55, 0.75, 0.6, 0.2);
    path.cubicTo(0.65, -0.2, 0.3, 0.2, 0.1, 0.85);
    return path;
}

QPainterPath libraGlyph()
{
    QPainterPath path;
    path.moveTo(-0.85, 0.65);
    path.lineTo(0.85, 0.65);
    path.moveTo(-0.85, 0.25);
    path.lineTo(-0.35, 0.25);
    path.cubicTo(-0.75, -0.75, 0.75, -0.75, 0.35, 0.25);
    path.lineTo(0.85, 0.25);
    return path;
}

QPainterPath scorpioGlyph()
{
    QPainterPath path = threeArches();
    path.lineTo(0.3, 0.45);
    path.quadTo(0.35, 0.8, 0.85, 0.45);
    path.moveTo(0.5, 0.35);
    path.lineTo(0.85, 0.45);
    path.lineTo(0.75, 0.8);
    return path;
}

QPainterPath sagittariusGlyph()
{
    QPainterPath path;
    path.moveTo(-0.75, 0.75);
    path.lineTo(0.75, -0.75);
    path.moveTo(0.05, -0.75);
    path.lineTo(0.75, -0.75);
    path.lineTo(0.75, -0.05);
    path.moveTo(-0.6, -0.05);
    path.lineTo(0.05, 0.6);
    return path;
}

QPainterPath capricornGlyph()
{
    QPainterPath path;
    path.moveTo(-0.9, -0.5);
    path.quadTo(-0.7, -0.75, -0.55, -0.4);
    path.lineTo(-0.3, 0.55);
    path.lineTo(0.0, -0.55);
    path.cubicTo(0.15, -0.1, 0.2, 0.3, 0.45, 0.45);
    path.addEllipse(QPointF(0.55, 0.25), 0.25, 0.25);
    path.moveTo(0.35, 0.45);
    path.quadTo(0.1, 0.9, -0.3, 0.85);
    return path;
}

QPainterPath aquariusGlyph()
{
    QPainterPath path;
    for (const double y : { -0.3, 0.35 }) {
        path.moveTo(-0.85, y + 0.15);
        path.lineTo(-0.42, y - 0.18);
        path.lineTo(0.0, y + 0.15);
        path.lineTo(0.42, y - 0.18);
        path.lineTo(0.85, y + 0.15);
    }
    return path;
}

QPainterPath piscesGlyph()
{
    QPainterPath path;
    path.moveTo(-0.75, -0.8);
    path.quadTo(-0.15, 0, -0.75, 0.8);
    path.moveTo(0.75, -0.8);
    path.quadTo(0.15, 0, 0.75, 0.8);
    path.moveTo(-0.65, 0);
    path.lineTo(0.65, 0);
    return path;
}

// From Aries to Pisces.
constexpr std::array<QPainterPath (*)(), kSigns> kSignGlyphs { ariesGlyph, taurusGlyph, geminiGlyph,
    cancerGlyph, leoGlyph, virgoGlyph, libraGlyph, scorpioGlyph, sagittariusGlyph, capricornGlyph,
    aquariusGlyph, piscesGlyph };

double signMiddleDegrees(int sign)
{
    return kAriesStartDegrees + (sign + 0.5) * kSectorDegrees;
}

// The glyphs stand on the ring with their tops outwards, like the lettering of a chart wheel.
void drawSignGlyphs(
    QPainter& painter, QPointF centre, double radius, double halfSize, const QPen& pen)
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (int sign = 0; sign < kSigns; ++sign) {
        const double degrees = signMiddleDegrees(sign);
        const QPointF at = polar(centre, radius, degrees);
        QTransform place;
        place.translate(at.x(), at.y());
        // Turning by (90 - angle) carries the glyph's "up" onto the outward direction.
        place.rotate(90.0 - degrees);
        place.scale(halfSize, halfSize);
        painter.drawPath(place.map(kSignGlyphs[static_cast<std::size_t>(sign)]()));
    }
}

// A band between two radii split into the twelve sectors; Aries gets the warm colour so that a
// turn of the wheel can be seen.
void drawSignSectors(QPainter& painter, QPointF centre, double inner, double outer,
    const std::array<QColor, 2>& shades, const QColor& aries)
{
    painter.setPen(Qt::NoPen);
    const QRectF outerBox(centre - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer));
    const QRectF innerBox(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner));
    for (int sign = 0; sign < kSigns; ++sign) {
        const double start = kAriesStartDegrees + sign * kSectorDegrees;
        QPainterPath sector;
        sector.arcMoveTo(outerBox, start);
        sector.arcTo(outerBox, start, kSectorDegrees);
        sector.arcTo(innerBox, start + kSectorDegrees, -kSectorDegrees);
        sector.closeSubpath();
        painter.setBrush(sign == 0 ? aries : shades[static_cast<std::size_t>(sign % 2)]);
        painter.drawPath(sector);
    }
}

void drawSectorDividers(QPainter& painter, QPointF centre, double inner, double outer)
{
    for (int sign = 0; sign < kSigns; ++sign) {
        const double degrees = kAriesStartDegrees + sign * kSectorDegrees;
        painter.drawLine(polar(centre, inner, degrees), polar(centre, outer, degrees));
    }
}

void drawCircle(QPainter& painter, QPointF centre, double radius)
{
    painter.drawEllipse(centre, radius, radius);
}

// Bright stars get four faint spikes, like a photograph's.
void drawStar(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    QRadialGradient glow(centre, radius * 2.5);
    glow.setColorAt(0, colour);
    glow.setColorAt(0.3, QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() / 2));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    drawCircle(painter, centre, radius * 2.5);
    constexpr double kSpikesFrom = 1.7;
    if (radius >= kSpikesFrom) {
        painter.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 70), 0.6));
        const double spike = radius * 3.5;
        painter.drawLine(centre - QPointF(spike, 0), centre + QPointF(spike, 0));
        painter.drawLine(centre - QPointF(0, spike), centre + QPointF(0, spike));
    }
}

// A gold sun with twelve alternating rays; the rays sit between the sector lines.
void drawSun(QPainter& painter, QPointF centre, double core, double longRay, double shortRay)
{
    constexpr double kRayHalfWidthDegrees = 9.0;
    painter.setPen(Qt::NoPen);
    for (int ray = 0; ray < kSigns; ++ray) {
        const double degrees = kAriesStartDegrees + (ray + 0.5) * kSectorDegrees;
        const double length = ray % 2 == 0 ? longRay : shortRay;
        QLinearGradient shine(polar(centre, core, degrees), polar(centre, length, degrees));
        shine.setColorAt(0, QColor(kPaleGold));
        shine.setColorAt(1, QColor(kDarkGold));
        painter.setBrush(shine);
        painter.drawPolygon(QPolygonF { polar(centre, core * 0.8, degrees - kRayHalfWidthDegrees),
            polar(centre, length, degrees),
            polar(centre, core * 0.8, degrees + kRayHalfWidthDegrees) });
    }
    QRadialGradient disk(centre - QPointF(core * 0.3, core * 0.3), core * 1.3);
    disk.setColorAt(0, QColor(255, 248, 222));
    disk.setColorAt(0.5, QColor(kPaleGold));
    disk.setColorAt(1, QColor(kGold));
    painter.setBrush(disk);
    painter.setPen(QPen(QColor(kDarkGold), 1.2));
    drawCircle(painter, centre, core);
}

// krug.bmp: the rotating wheel of the main window.

constexpr int kWheelSize = 240;
constexpr QPointF kWheelCentre(120, 120);
// Everything stays inside this radius, so a turn about the centre never cuts the picture and the
// corners stay pure black.
constexpr double kWheelRim = 116.5;
constexpr double kTickBandInner = 105.5;
constexpr double kSignBandInner = 76.0;
constexpr double kGlyphRadius = 91.0;
constexpr double kGlyphHalfSize = 9.5;
constexpr double kChartRadius = 62.0;
// Lines are at least this wide: the wheel is turned pixel by pixel, and one-pixel lines
// would flicker as they move.
constexpr double kWheelLine = 2.0;

void drawWheelTicks(QPainter& painter)
{
    constexpr int kTicksPerSign = 3;
    painter.setPen(QPen(withAlpha(kMidBlue, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int tick = 0; tick < kSigns * kTicksPerSign; ++tick) {
        if (tick % kTicksPerSign == 0)
            continue; // the sector boundary gets a gold dot instead
        const double degrees = kAriesStartDegrees + tick * kSectorDegrees / kTicksPerSign;
        painter.drawLine(polar(kWheelCentre, kTickBandInner + 3, degrees),
            polar(kWheelCentre, kWheelRim - 3.5, degrees));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kGold));
    const double middle = (kTickBandInner + kWheelRim) / 2;
    for (int sign = 0; sign < kSigns; ++sign) {
        const double degrees = kAriesStartDegrees + sign * kSectorDegrees;
        drawCircle(painter, polar(kWheelCentre, middle, degrees), 2.2);
    }
}

// Lines between a few imagined planets, as a natal chart draws them inside the wheel.
// They are deliberately irregular, which also makes every turn of the wheel visible.
constexpr std::array kPlanetDegrees { 20.0, 105.0, 148.0, 222.0, 268.0, 331.0 };
struct PlanetLink {
    int from;
    int to;
    bool harmonious; // trines and sextiles in blue, squares and oppositions in gold
};
constexpr std::array kPlanetLinks { PlanetLink { 0, 2, true }, PlanetLink { 2, 4, true },
    PlanetLink { 4, 0, true }, PlanetLink { 1, 3, false }, PlanetLink { 3, 5, true },
    PlanetLink { 5, 1, false }, PlanetLink { 0, 3, false } };

void drawPlanetLinks(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    for (const PlanetLink& link : kPlanetLinks) {
        const QRgb colour = link.harmonious ? kMidBlue : kDarkGold;
        painter.setPen(QPen(withAlpha(colour, 190), 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(
            polar(kWheelCentre, kChartRadius, kPlanetDegrees[static_cast<std::size_t>(link.from)]),
            polar(kWheelCentre, kChartRadius, kPlanetDegrees[static_cast<std::size_t>(link.to)]));
    }
    painter.setPen(QPen(withAlpha(kMidBlue, 150), 1.8));
    drawCircle(painter, kWheelCentre, kChartRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kPaleBlue));
    for (const double degrees : kPlanetDegrees)
        drawCircle(painter, polar(kWheelCentre, kChartRadius, degrees), 2.6);
}

QImage drawWheel()
{
    QImage image = blackImage(kWheelSize, kWheelSize);
    QPainter painter(&image);
    prepare(painter);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(18, 28, 58));
    drawCircle(painter, kWheelCentre, kWheelRim);
    drawWheelTicks(painter);

    drawSignSectors(painter, kWheelCentre, kSignBandInner, kTickBandInner,
        { QColor(14, 23, 50), QColor(24, 38, 76) }, QColor(kCopper));

    QRadialGradient inner(kWheelCentre, kSignBandInner);
    inner.setColorAt(0, QColor(34, 52, 96));
    inner.setColorAt(1, QColor(8, 13, 30));
    painter.setBrush(inner);
    drawCircle(painter, kWheelCentre, kSignBandInner);
    drawPlanetLinks(painter);

    painter.setPen(QPen(QColor(kGold), kWheelLine * 0.8));
    drawSectorDividers(painter, kWheelCentre, kSignBandInner, kTickBandInner);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kGold), kWheelLine));
    for (const double radius : { kWheelRim - 1.0, kTickBandInner, kSignBandInner })
        drawCircle(painter, kWheelCentre, radius);

    drawSignGlyphs(painter, kWheelCentre, kGlyphRadius, kGlyphHalfSize,
        QPen(QColor(kPaleGold), kWheelLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawSun(painter, kWheelCentre, 12.0, 27.0, 20.0);
    return image;
}

// koto.bmp / kotz.bmp / form2-image1.png: the cat that blinks.

constexpr int kCatWidth = 106;
constexpr int kCatHeight = 34;
// The cat lies along the strip with its face towards us at the left; the face takes the whole
// height so that the eyes are big enough for a blink to read.
constexpr QPointF kCatHead(21, 20.5);
constexpr double kHeadRadiusX = 13.5;
constexpr double kHeadRadiusY = 10.5;
constexpr std::array<QPointF, 2> kCatEyes { QPointF(15.2, 19.5), QPointF(26.8, 19.5) };
constexpr double kEyeHalfWidth = 3.6;
constexpr double kEyeHalfHeight = 2.7;
constexpr QRgb kFurLight = qRgb(142, 154, 184);
constexpr QRgb kFurDark = qRgb(78, 90, 122);
constexpr QRgb kFurLine = qRgb(196, 206, 226);
constexpr QRgb kStripe = qRgb(62, 72, 100);
constexpr QRgb kRose = qRgb(196, 128, 146);
constexpr QRgb kCatInk = qRgb(22, 26, 40);

QLinearGradient furGradient(double top, double bottom)
{
    QLinearGradient fur(0, top, 0, bottom);
    fur.setColorAt(0, QColor(kFurLight));
    fur.setColorAt(1, QColor(kFurDark));
    return fur;
}

void drawCatBody(QPainter& painter)
{
    QPainterPath tail;
    tail.moveTo(86, 28);
    tail.cubicTo(98, 31, 104, 22, 99, 14);
    tail.quadTo(97, 11, 94.5, 12.5);
    // The tail is a fat stroke with a lighter edge: stroke it twice.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kFurLine), 5.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);
    painter.setPen(QPen(QColor(kFurDark), 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tail);

    // A loaf with the hind leg's haunch rising at the back.
    QPainterPath body;
    body.addEllipse(QPointF(58, 25.5), 31, 8.5);
    QPainterPath haunch;
    haunch.addEllipse(QPointF(78, 24.5), 11, 9);
    painter.setPen(QPen(QColor(kFurLine), 1.0));
    painter.setBrush(furGradient(15, 34));
    painter.drawPath(body.united(haunch));
    // The fold of the thigh, so the haunch reads as a leg and not as a lump.
    painter.setPen(QPen(QColor(kStripe), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(69, 18, 16, 16), 100 * 16, 110 * 16);

    // Tabby stripes across the back.
    painter.setPen(QPen(QColor(kStripe), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const double x : { 44.0, 52.0, 60.0 }) {
        QPainterPath stripe;
        stripe.moveTo(x - 1.5, 17.4);
        stripe.quadTo(x + 1.5, 20.5, x, 24.5);
        painter.drawPath(stripe);
    }
}

void drawCatHead(QPainter& painter)
{
    QPainterPath head;
    head.addEllipse(kCatHead, kHeadRadiusX, kHeadRadiusY);
    for (const auto& ear : { std::array { QPointF(8.6, 16.5), QPointF(9.6, 3.0), QPointF(19, 11) },
             std::array { QPointF(23, 11), QPointF(32.4, 3.0), QPointF(33.4, 16.5) } }) {
        QPainterPath earPath;
        earPath.addPolygon(QPolygonF { ear[0], ear[1], ear[2] });
        earPath.closeSubpath();
        head = head.united(earPath);
    }
    painter.setPen(QPen(QColor(kFurLine), 1.0));
    painter.setBrush(furGradient(3, 31));
    painter.drawPath(head);

    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kRose, 150));
    painter.drawPolygon(QPolygonF { QPointF(11, 13.5), QPointF(11.3, 6.5), QPointF(16, 11) });
    painter.drawPolygon(QPolygonF { QPointF(26, 11), QPointF(30.7, 6.5), QPointF(31, 13.5) });

    // Paws peep out under the chin.
    painter.setPen(QPen(QColor(kFurLine), 1.0));
    painter.setBrush(QColor(kFurLight));
    painter.drawEllipse(QPointF(15, 31.3), 4.2, 2.2);
    painter.drawEllipse(QPointF(27, 31.3), 4.2, 2.2);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kRose));
    painter.drawPolygon(QPolygonF { QPointF(19.4, 23.4), QPointF(22.6, 23.4), QPointF(21, 25.2) });
    painter.setPen(QPen(QColor(kCatInk), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    mouth.moveTo(21, 25.2);
    mouth.quadTo(20.2, 27, 18.6, 26.4);
    mouth.moveTo(21, 25.2);
    mouth.quadTo(21.8, 27, 23.4, 26.4);
    painter.drawPath(mouth);

    painter.setPen(QPen(withAlpha(kStarWhite, 150), 0.7));
    for (const double dy : { -1.2, 1.2 }) {
        painter.drawLine(QPointF(13, 25 + dy * 0.4), QPointF(1.5, 24 + dy * 2));
        painter.drawLine(QPointF(29, 25 + dy * 0.4), QPointF(40.5, 24 + dy * 2));
    }
}

// A crescent: the moon's disk with the shadowed part cut away by a second disk.
QPainterPath crescent(QPointF centre, double radius, QPointF shadowOffset, double shadowScale)
{
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath shadow;
    shadow.addEllipse(centre + shadowOffset, radius * shadowScale, radius * shadowScale);
    return moon.subtracted(shadow);
}

void drawCatSky(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kPaleGold));
    painter.drawPath(crescent(QPointF(72, 7.5), 5, QPointF(2.4, -1.6), 0.95));
    for (const auto& [centre, radius] : { std::pair { QPointF(45, 6), 1.1 },
             std::pair { QPointF(57, 10.5), 0.8 }, std::pair { QPointF(85, 4), 1.2 },
             std::pair { QPointF(102, 5), 0.8 }, std::pair { QPointF(91, 11.5), 0.7 } })
        drawStar(painter, centre, radius, QColor(kStarWhite));
}

QImage drawCatWithoutEyes()
{
    QImage image = blackImage(kCatWidth, kCatHeight);
    QPainter painter(&image);
    prepare(painter);
    drawCatSky(painter);
    drawCatBody(painter);
    drawCatHead(painter);
    return image;
}

void drawOpenEye(QPainter& painter, QPointF centre)
{
    QPainterPath eye;
    eye.moveTo(centre - QPointF(kEyeHalfWidth, 0));
    eye.quadTo(centre - QPointF(0, 2 * kEyeHalfHeight), centre + QPointF(kEyeHalfWidth, 0));
    eye.quadTo(centre + QPointF(0, 2 * kEyeHalfHeight), centre - QPointF(kEyeHalfWidth, 0));
    QRadialGradient iris(centre, kEyeHalfWidth);
    iris.setColorAt(0, QColor(240, 214, 110));
    iris.setColorAt(1, QColor(170, 150, 60));
    painter.setPen(QPen(QColor(kCatInk), 0.8));
    painter.setBrush(iris);
    painter.drawPath(eye);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kCatInk));
    painter.drawEllipse(centre, 0.8, kEyeHalfHeight * 0.85);
    painter.setBrush(QColor(Qt::white));
    painter.drawEllipse(centre + QPointF(-1.3, -0.9), 0.6, 0.6);
}

// Shut eyes are two contented curves, drawn over the same fur the open eyes cover.
void drawShutEye(QPainter& painter, QPointF centre)
{
    QPainterPath lid;
    lid.moveTo(centre - QPointF(kEyeHalfWidth, 0.6));
    lid.quadTo(centre + QPointF(0, 2.6), centre + QPointF(kEyeHalfWidth, -0.6));
    painter.setPen(QPen(QColor(kCatInk), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lid);
}

enum class Eyes { Open, Shut };

// Both pictures start from the same eyeless cat, so only the eyes differ between them.
QImage drawCat(Eyes eyes)
{
    QImage image = drawCatWithoutEyes();
    QPainter painter(&image);
    prepare(painter);
    for (const QPointF& eye : kCatEyes) {
        if (eyes == Eyes::Open)
            drawOpenEye(painter, eye);
        else
            drawShutEye(painter, eye);
    }
    return image;
}

QImage drawCatAwake()
{
    return drawCat(Eyes::Open);
}

QImage drawCatBlinking()
{
    return drawCat(Eyes::Shut);
}

// enter.png / exit.png: the buttons of the main window.

constexpr int kButtonWidth = 51;
constexpr int kButtonHeight = 49;
constexpr double kDoorWidth = 19;
constexpr double kDoorTop = 6.5;
constexpr double kDoorBottom = 42.5;
constexpr double kArrowY = 24.5;
constexpr double kDoorLine = 2.5;

struct DoorLook {
    QRgb frame;
    QRgb inside;
    QRgb arrowLight;
    QRgb arrowDark;
};

void drawDoor(QPainter& painter, double left, const DoorLook& look)
{
    const QRectF door(left, kDoorTop, kDoorWidth, kDoorBottom - kDoorTop);
    QLinearGradient inside(door.topLeft(), door.bottomLeft());
    inside.setColorAt(0, QColor(look.inside));
    inside.setColorAt(1, QColor(Qt::black));
    painter.setPen(QPen(QColor(look.frame), kDoorLine, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(inside);
    painter.drawRect(door);
    painter.setPen(QPen(QColor(look.frame), kDoorLine, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(
        QPointF(left - 4, kDoorBottom + 1.5), QPointF(door.right() + 4, kDoorBottom + 1.5));
}

// A fat arrow pointing right from tailX to tipX, with a black halo that parts it from the door.
void drawArrow(QPainter& painter, double tailX, double tipX, const DoorLook& look)
{
    constexpr double kShaftHalf = 2.8;
    constexpr double kHeadHalf = 9.0;
    constexpr double kHeadLength = 11.0;
    const double neck = tipX - kHeadLength;
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF { QPointF(tailX, kArrowY - kShaftHalf),
        QPointF(neck, kArrowY - kShaftHalf), QPointF(neck, kArrowY - kHeadHalf),
        QPointF(tipX, kArrowY), QPointF(neck, kArrowY + kHeadHalf),
        QPointF(neck, kArrowY + kShaftHalf), QPointF(tailX, kArrowY + kShaftHalf) });
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(Qt::black), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    QLinearGradient fill(0, kArrowY - kHeadHalf, 0, kArrowY + kHeadHalf);
    fill.setColorAt(0, QColor(look.arrowLight));
    fill.setColorAt(1, QColor(look.arrowDark));
    painter.setPen(QPen(QColor(look.arrowDark), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(arrow);
}

// Enter: a gold arrow going into a doorway that opens onto the night sky.
QImage drawEnterButton()
{
    const DoorLook gold { kGold, kDeepBlue, kPaleGold, kDarkGold };
    constexpr double kDoorLeft = 25.5;
    QImage image = blackImage(kButtonWidth, kButtonHeight);
    QPainter painter(&image);
    prepare(painter);
    drawDoor(painter, kDoorLeft, gold);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kPaleBlue));
    painter.drawPolygon(starPolygon(QPointF(38.5, 13), 2.6, 0.8, 4, 90));
    painter.drawPolygon(starPolygon(QPointF(40, 36.5), 2.0, 0.7, 4, 90));
    painter.setBrush(QColor(kPaleGold));
    painter.drawPolygon(starPolygon(QPointF(9.5, 10.5), 5.5, 1.6, 4, 90));
    drawArrow(painter, 4, 37, gold);
    return image;
}

// Exit: a cool red arrow leaving a silver doorway.
QImage drawExitButton()
{
    const DoorLook silver { kSilver, qRgb(36, 42, 58), qRgb(232, 120, 136), kDeepRed };
    constexpr double kDoorLeft = 6.5;
    QImage image = blackImage(kButtonWidth, kButtonHeight);
    QPainter painter(&image);
    prepare(painter);
    drawDoor(painter, kDoorLeft, silver);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kSilver));
    drawCircle(painter, QPointF(kDoorLeft + 4, 27.5), 1.3); // the handle, below the arrow
    drawArrow(painter, 15, 47, silver);
    return image;
}

// The emblem: form1-icon.png and zodra-*.png.

// A black rounded square with a thin blue edge, so the icons keep their shape on a dark panel.
void drawIconBase(QPainter& painter, double size)
{
    const double edge = std::max(1.0, size / 40);
    const QRectF square(edge / 2, edge / 2, size - edge, size - edge);
    QLinearGradient shade(0, 0, 0, size);
    shade.setColorAt(0, QColor(kNight));
    shade.setColorAt(1, QColor(Qt::black));
    painter.setPen(QPen(QColor(kBlue), edge));
    painter.setBrush(shade);
    painter.drawRoundedRect(square, size * 0.2, size * 0.2);
}

// The wheel again, redrawn for each size: the small icon keeps only the rim, the warm Aries
// sector and the star; bigger ones add the inner ring and sector lines, then the sign glyphs.
void drawEmblem(QPainter& painter, double size)
{
    constexpr double kDividersFrom = 48;
    constexpr double kGlyphsFrom = 128;
    const QPointF centre(size / 2, size / 2);
    const double rim = size * 0.42;
    const double band = rim * (size >= kGlyphsFrom ? 0.72 : 0.7);
    // Two pixels at least, or the small icon's rings break up into stray colours.
    const double line = std::max(2.0, size * 0.03);
    drawIconBase(painter, size);

    drawSignSectors(
        painter, centre, band, rim, { QColor(kDeepBlue), QColor(kDeepBlue) }, QColor(kCopper));
    QRadialGradient inner(centre, band);
    inner.setColorAt(0, QColor(44, 66, 116));
    inner.setColorAt(1, QColor(kNight));
    painter.setBrush(inner);
    drawCircle(painter, centre, band);

    if (size >= kDividersFrom) {
        painter.setPen(QPen(QColor(kGold), line * 0.5));
        drawSectorDividers(painter, centre, band, rim);
    }
    if (size >= kGlyphsFrom) {
        drawSignGlyphs(painter, centre, (rim + band) / 2, (rim - band) * 0.3,
            QPen(QColor(kPaleGold), size * 0.011, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kGold), line));
    drawCircle(painter, centre, rim);
    if (size >= kDividersFrom) {
        painter.setPen(QPen(QColor(kGold), line * 0.6));
        drawCircle(painter, centre, band);
    }

    // An eight-pointed star: four long gold points and four short pale ones between them.
    QRadialGradient starShine(centre, band * 0.8);
    starShine.setColorAt(0, QColor(255, 250, 230));
    starShine.setColorAt(0.4, QColor(kPaleGold));
    starShine.setColorAt(1, QColor(kGold));
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kPaleBlue, 220));
    painter.drawPolygon(starPolygon(centre, band * 0.55, band * 0.16, 4, 45));
    painter.setBrush(starShine);
    painter.drawPolygon(starPolygon(centre, band * 0.86, band * 0.2, 4, 90));
}

constexpr int kWindowIconSize = 32;

QImage transparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage drawEmblemIcon(int size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    prepare(painter);
    drawEmblem(painter, size);
    return image;
}

// At 16 and 24 pixels a scaled-down wheel is a blur, so those sizes are drawn on the pixel grid
// itself: the centre falls between four pixels, the gold ring and the band of sectors are whole
// pixels wide where they cross the axes, and the star is made of whole pixels, its two-pixel
// arms shaded from white at the heart to dark gold at the tips rather than thinned.
struct SmallEmblem {
    int size;
    int ringOuter; // radii in pixels from the centre
    int ringInner;
    int bandInner;
    int armLength; // pixels from the centre to an arm's tip
    int diagonalLength; // pixels of each short pale point
};

constexpr std::array kSmallEmblems {
    SmallEmblem { 16, 6, 5, 4, 4, 0 },
    SmallEmblem { 24, 10, 8, 6, 6, 2 },
};

QPainterPath disc(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void drawSmallEmblem(QPainter& painter, const SmallEmblem& look)
{
    const double half = look.size / 2.0;
    const QPointF centre(half, half);
    drawIconBase(painter, look.size);

    painter.setPen(Qt::NoPen);
    const QPainterPath band = disc(centre, look.ringInner) - disc(centre, look.bandInner);
    painter.setBrush(QColor(kDeepBlue));
    painter.drawPath(band);
    QRadialGradient inner(centre, look.bandInner);
    inner.setColorAt(0, QColor(44, 66, 116));
    inner.setColorAt(1, QColor(kNight));
    painter.setBrush(inner);
    painter.drawPath(disc(centre, look.bandInner));
    QPainterPath aries;
    aries.moveTo(centre);
    aries.arcTo(QRectF(centre - QPointF(half, half), QSizeF(look.size, look.size)),
        kAriesStartDegrees, kSectorDegrees);
    aries.closeSubpath();
    painter.setBrush(QColor(kCopper));
    painter.drawPath(band & aries);
    painter.setBrush(QColor(kGold));
    painter.drawPath(disc(centre, look.ringOuter) - disc(centre, look.ringInner));

    // Pixel (u, v) counts outwards from the four pixels around the centre, in all four quarters.
    const int middle = look.size / 2;
    const auto fill = [&painter, middle](int u, int v, const QColor& colour) {
        for (const int x : { middle - 1 - u, middle + u }) {
            for (const int y : { middle - 1 - v, middle + v })
                painter.fillRect(x, y, 1, 1, colour);
        }
    };
    for (int step = 1; step <= look.diagonalLength; ++step)
        fill(step, step, withAlpha(kPaleBlue, step == 1 ? 230 : 150));
    // White at the heart, pale gold for the inner half of an arm, gold, and a dark gold tip.
    const std::array<QColor, 4> shades { QColor(255, 250, 230), QColor(kPaleGold), QColor(kGold),
        QColor(kDarkGold) };
    for (int along = 0; along < look.armLength; ++along) {
        const std::size_t shade = along == 0 ? 0
            : along == look.armLength - 1    ? 3
            : 2 * along < look.armLength     ? 1
                                             : 2;
        fill(0, along, shades[shade]);
        fill(along, 0, shades[shade]);
    }
}

QImage drawSmallEmblemIcon(const SmallEmblem& look)
{
    QImage image = transparentImage(look.size);
    QPainter painter(&image);
    prepare(painter);
    drawSmallEmblem(painter, look);
    return image;
}

QImage drawEmblem16()
{
    return drawSmallEmblemIcon(kSmallEmblems[0]);
}

QImage drawEmblem24()
{
    return drawSmallEmblemIcon(kSmallEmblems[1]);
}

QImage drawEmblem32()
{
    return drawEmblemIcon(32);
}

QImage drawEmblem48()
{
    return drawEmblemIcon(48);
}

QImage drawEmblem64()
{
    return drawEmblemIcon(64);
}

QImage drawEmblem128()
{
    return drawEmblemIcon(128);
}

QImage drawEmblem256()
{
    return drawEmblemIcon(256);
}

// form2-icon.png: an open book under a star, drawn on a grid of the icon's 32 pixels.

void drawBookPage(QPainter& painter, double side)
{
    // One page drawn for the right side (side = 1) and mirrored for the left (side = -1).
    const auto at = [side](double x, double y) { return QPointF(16 + side * x, y); };
    QPainterPath page;
    page.moveTo(at(0, 13));
    page.quadTo(at(6, 10.5), at(13, 12));
    page.lineTo(at(13, 26));
    page.quadTo(at(6, 24.5), at(0, 27));
    page.closeSubpath();
    QLinearGradient paper(at(0, 0), at(13, 0));
    paper.setColorAt(0, QColor(196, 186, 160));
    paper.setColorAt(0.25, QColor(244, 236, 214));
    paper.setColorAt(1, QColor(232, 222, 196));
    painter.setPen(QPen(QColor(150, 136, 104), 0.6));
    painter.setBrush(paper);
    painter.drawPath(page);

    // Lines of writing, straight and on whole pixels so that the sixteen colours keep them crisp.
    painter.setPen(QPen(QColor(kBlue), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (const double y : { 15.5, 18.5, 21.5 })
        painter.drawLine(at(3, y), at(11, y));
}

QImage drawBookIcon()
{
    QImage image = transparentImage(kWindowIconSize);
    QPainter painter(&image);
    prepare(painter);
    drawIconBase(painter, kWindowIconSize);

    // The blue cover shows as a rim under the pages.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kMidBlue));
    painter.drawPolygon(QPolygonF { QPointF(2, 12.5), QPointF(16, 15), QPointF(30, 12.5),
        QPointF(30, 27.5), QPointF(16, 29), QPointF(2, 27.5) });
    drawBookPage(painter, -1);
    drawBookPage(painter, 1);

    painter.setBrush(QColor(kGold));
    painter.drawPolygon(starPolygon(QPointF(16, 7), 5.2, 2.1, 5, 90));
    return image;
}

// The colours both small icons are made of; the sixteenth entry is the transparent corner.
constexpr std::array<QRgb, 15> kIconColours { qRgb(0, 0, 0), kNight, kDeepBlue, kBlue, kMidBlue,
    kPaleBlue, kStarWhite, kPaleGold, kGold, kDarkGold, kCopper, qRgb(92, 74, 34),
    qRgb(240, 230, 204), qRgb(190, 176, 144), qRgb(120, 104, 72) };

QImage toSixteenColours(const QImage& drawn)
{
    // Colours are matched on the picture as it looks over black; the corners are then made
    // transparent separately, because the nearest-colour match ignores alpha.
    QImage opaque = blackImage(drawn.width(), drawn.height());
    QPainter(&opaque).drawImage(0, 0, drawn);
    const QList<QRgb> palette(kIconColours.begin(), kIconColours.end());
    QImage indexed = opaque.convertToFormat(
        QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
    const int clear = static_cast<int>(palette.size());
    indexed.setColorCount(clear + 1);
    indexed.setColor(clear, qRgba(0, 0, 0, 0));
    constexpr int kVisibleAlpha = 128;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) < kVisibleAlpha)
                indexed.setPixel(x, y, static_cast<uint>(clear));
        }
    }
    return indexed;
}

QImage drawMainWindowIcon()
{
    return toSixteenColours(drawEmblemIcon(kWindowIconSize));
}

QImage drawResultsWindowIcon()
{
    return toSixteenColours(drawBookIcon());
}

// image2..6.jpg: night skies for the results window.

// Width of the border over which a sky fades into the black panes beside it.
constexpr double kSkyFade = 26;

// Black with a faint blue glow where the eye should rest.
QImage skyCanvas(int width, int height, QPointF glowCentre)
{
    QImage image = blackImage(width, height);
    QPainter painter(&image);
    QRadialGradient glow(glowCentre, std::max(width, height) * 0.75);
    glow.setColorAt(0, QColor(13, 21, 46));
    glow.setColorAt(0.5, QColor(6, 10, 24));
    glow.setColorAt(1, QColor(Qt::black));
    painter.fillRect(image.rect(), glow);
    return image;
}

void fadeEdges(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int border = std::min({ x, y, image.width() - 1 - x, image.height() - 1 - y });
            // Squared, so the fade starts gently and no frame shows where it begins.
            const double keep = std::pow(smoothStep(0, kSkyFade, border), 2.0);
            const QRgb pixel = line[x];
            line[x] = qRgb(static_cast<int>(qRed(pixel) * keep),
                static_cast<int>(qGreen(pixel) * keep), static_cast<int>(qBlue(pixel) * keep));
        }
    }
}

QColor starColour(Random& random, int alpha)
{
    // Mostly white, some bluish, a few golden.
    const double kind = random.next();
    const QRgb rgb = kind < 0.55 ? kStarWhite : kind < 0.85 ? kPaleBlue : kPaleGold;
    return withAlpha(rgb, alpha);
}

// Many faint stars and a few bright ones, as in a real sky. Each picture seeds its own
// generator, so the skies differ and adding a star to one leaves the others alone.
void scatterStars(QPainter& painter, QSizeF area, Random& random, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.between(0, area.width()), random.between(0, area.height()));
        const double brightness = std::pow(random.next(), 3.0);
        const QColor colour = starColour(random, static_cast<int>(70 + 185 * brightness));
        drawStar(painter, at, 0.45 + 1.3 * brightness, colour);
    }
}

struct Link {
    int from;
    int to;
};

void drawConstellation(
    QPainter& painter, std::span<const QPointF> stars, std::span<const Link> links)
{
    painter.setPen(QPen(withAlpha(kMidBlue, 150), 0.8));
    for (const Link& link : links) {
        painter.drawLine(
            stars[static_cast<std::size_t>(link.from)], stars[static_cast<std::size_t>(link.to)]);
    }
    for (const QPointF& star : stars)
        drawStar(painter, star, 1.4, QColor(kStarWhite));
}

void drawGlow(QPainter& painter, QPointF centre, double radius, QRgb colour, int alpha)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, withAlpha(colour, alpha));
    glow.setColorAt(1, withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    drawCircle(painter, centre, radius);
}

// image2: a crescent moon above a ladle of seven stars.
QImage drawMoonSky()
{
    constexpr int kWidth = 201;
    constexpr int kHeight = 144;
    constexpr QPointF kMoon(142, 50);
    constexpr double kMoonRadius = 20;
    constexpr std::array kLadle { QPointF(30, 72), QPointF(47, 78), QPointF(61, 88),
        QPointF(76, 95), QPointF(82, 114), QPointF(108, 113), QPointF(105, 92) };
    constexpr std::array kLadleLinks { Link { 0, 1 }, Link { 1, 2 }, Link { 2, 3 }, Link { 3, 4 },
        Link { 4, 5 }, Link { 5, 6 }, Link { 6, 3 } };

    QImage image = skyCanvas(kWidth, kHeight, kMoon);
    QPainter painter(&image);
    prepare(painter);
    Random random(2);
    scatterStars(painter, image.size(), random, 70);
    drawConstellation(painter, kLadle, kLadleLinks);

    drawGlow(painter, kMoon, kMoonRadius * 2.6, kPaleGold, 60);
    // The dark part of the disk is faintly lit by the Earth.
    painter.setBrush(QColor(22, 28, 44));
    drawCircle(painter, kMoon, kMoonRadius);
    QLinearGradient light(kMoon - QPointF(kMoonRadius, 0), kMoon + QPointF(kMoonRadius, 0));
    light.setColorAt(0, QColor(252, 244, 220));
    light.setColorAt(1, QColor(214, 190, 128));
    painter.setBrush(light);
    painter.drawPath(crescent(kMoon, kMoonRadius, QPointF(9, -5), 0.96));
    fadeEdges(image);
    return image;
}

// image3: a ringed planet with a small moon of its own.
QImage drawPlanetSky()
{
    constexpr int kWidth = 201;
    constexpr int kHeight = 145;
    constexpr QPointF kPlanet(92, 74);
    constexpr double kPlanetRadius = 23;
    constexpr double kRingTilt = -16;
    constexpr std::array kRings { std::pair { 40.0, 3.2 }, std::pair { 46.0, 1.8 } };
    constexpr double kRingFlatness = 0.26;

    QImage image = skyCanvas(kWidth, kHeight, kPlanet);
    QPainter painter(&image);
    prepare(painter);
    Random random(3);
    scatterStars(painter, image.size(), random, 80);

    painter.translate(kPlanet);
    painter.rotate(kRingTilt);
    const auto drawRings = [&painter, &kRings] {
        painter.setBrush(Qt::NoBrush);
        for (const auto& [radius, width] : kRings) {
            painter.setPen(QPen(QColor(194, 172, 124, 210), width));
            painter.drawEllipse(QPointF(0, 0), radius, radius * kRingFlatness);
        }
    };
    drawRings();

    QPainterPath ball;
    ball.addEllipse(QPointF(0, 0), kPlanetRadius, kPlanetRadius);
    QLinearGradient bands(0, -kPlanetRadius, 0, kPlanetRadius);
    const std::array bandColours { QColor(228, 206, 150), QColor(196, 160, 104),
        QColor(224, 196, 140), QColor(170, 134, 88), QColor(210, 178, 124) };
    for (std::size_t i = 0; i < bandColours.size(); ++i)
        bands.setColorAt(static_cast<double>(i) / (bandColours.size() - 1), bandColours[i]);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bands);
    painter.drawPath(ball);
    // Night side: the light comes from the upper left.
    QRadialGradient shade(QPointF(-kPlanetRadius * 0.5, -kPlanetRadius * 0.5), kPlanetRadius * 1.8);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(0.45, QColor(0, 0, 0, 30));
    shade.setColorAt(1, QColor(0, 0, 0, 235));
    painter.setBrush(shade);
    painter.drawPath(ball);

    // The near half of the rings passes in front of the planet.
    painter.setClipRect(QRectF(-60, 0, 120, 30));
    drawRings();
    painter.resetTransform();
    painter.setClipping(false);

    drawGlow(painter, QPointF(160, 40), 9, kPaleBlue, 70);
    painter.setBrush(QColor(170, 180, 200));
    drawCircle(painter, QPointF(160, 40), 3.2);
    fadeEdges(image);
    return image;
}

// A soft trail of glows overlapping along a curve, widening and fading away from the head.
// They add up like light; a filled shape would show hard edges instead.
void drawTail(QPainter& painter, const std::array<QPointF, 3>& curve, double widest, QRgb colour,
    int brightness)
{
    constexpr int kSteps = 180;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (int step = 0; step <= kSteps; ++step) {
        const double t = static_cast<double>(step) / kSteps;
        const QPointF at
            = (1 - t) * (1 - t) * curve[0] + 2 * (1 - t) * t * curve[1] + t * t * curve[2];
        const double radius = 1.5 + widest * t;
        QRadialGradient glow(at, radius);
        glow.setColorAt(0, withAlpha(colour, static_cast<int>(brightness * std::pow(1 - t, 1.6))));
        glow.setColorAt(1, withAlpha(colour, 0));
        painter.setBrush(glow);
        drawCircle(painter, at, radius);
    }
    painter.restore();
}

// image4: a comet with a curved golden dust tail and a straight blue ion tail.
QImage drawCometSky()
{
    constexpr int kWidth = 201;
    constexpr int kHeight = 137;
    constexpr QPointF kHead(58, 94);

    QImage image = skyCanvas(kWidth, kHeight, QPointF(100, 60));
    QPainter painter(&image);
    prepare(painter);
    Random random(4);
    scatterStars(painter, image.size(), random, 75);

    drawTail(painter, { kHead, QPointF(130, 62), QPointF(200, 36) }, 20, qRgb(240, 222, 180), 34);
    drawTail(painter, { kHead, QPointF(125, 50), QPointF(196, 8) }, 5, qRgb(150, 180, 250), 30);

    drawGlow(painter, kHead, 12, qRgb(200, 220, 255), 140);
    drawGlow(painter, kHead, 4.5, kStarWhite, 255);
    painter.setBrush(QColor(Qt::white));
    drawCircle(painter, kHead, 1.8);
    fadeEdges(image);
    return image;
}

// image5: a zodiac-style figure of stars across a faint Milky Way.
QImage drawConstellationSky()
{
    constexpr int kWidth = 201;
    constexpr int kHeight = 145;
    // A lion-like figure: a hooked head and a triangle of a body.
    constexpr std::array kFigure { QPointF(58, 36), QPointF(48, 46), QPointF(52, 60),
        QPointF(66, 64), QPointF(72, 82), QPointF(40, 30), QPointF(120, 74), QPointF(156, 92),
        QPointF(124, 104), QPointF(70, 34) };
    constexpr std::array kFigureLinks { Link { 9, 0 }, Link { 0, 5 }, Link { 5, 1 }, Link { 1, 2 },
        Link { 2, 3 }, Link { 3, 4 }, Link { 3, 6 }, Link { 6, 7 }, Link { 7, 8 }, Link { 8, 4 } };
    constexpr QPointF kBandStart(0, 140);
    constexpr QPointF kBandEnd(201, 0);

    QImage image = skyCanvas(kWidth, kHeight, QPointF(100, 72));
    QPainter painter(&image);
    prepare(painter);
    Random random(5);

    // The Milky Way: soft clouds and a crowd of faint stars along a diagonal.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double along = random.next();
        const double across = (random.next() + random.next() - 1.0) * 22;
        const QPointF at = kBandStart + (kBandEnd - kBandStart) * along + QPointF(across, across);
        const double radius = random.between(8, 20);
        QRadialGradient cloud(at, radius);
        cloud.setColorAt(0, QColor(110, 130, 180, 16));
        cloud.setColorAt(1, QColor(110, 130, 180, 0));
        painter.setBrush(cloud);
        drawCircle(painter, at, radius);
    }
    for (int i = 0; i < 140; ++i) {
        const double along = random.next();
        const double across = (random.next() + random.next() - 1.0) * 18;
        const QPointF at = kBandStart + (kBandEnd - kBandStart) * along + QPointF(across, across);
        drawStar(painter, at, random.between(0.3, 0.6), starColour(random, 120));
    }
    scatterStars(painter, image.size(), random, 45);
    drawConstellation(painter, kFigure, kFigureLinks);
    // The figure's brightest star shines gold.
    drawStar(painter, kFigure[4], 2.0, QColor(kPaleGold));
    fadeEdges(image);
    return image;
}

// image6: a total eclipse, the black moon ringed by the sun's corona.
QImage drawEclipseSky()
{
    constexpr int kWidth = 193;
    constexpr int kHeight = 121;
    constexpr QPointF kEclipse(96, 60);
    constexpr double kMoonRadius = 21;

    QImage image = skyCanvas(kWidth, kHeight, kEclipse);
    QPainter painter(&image);
    prepare(painter);
    Random random(6);
    scatterStars(painter, image.size(), random, 55);

    drawGlow(painter, kEclipse, kMoonRadius * 2.8, kPaleGold, 60);
    // The corona as fine fibres of light: long streamers towards the sun's equator (left and
    // right), short plumes at its poles.
    constexpr int kFibres = 320;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < kFibres; ++i) {
        const double degrees = random.between(0, kFullTurn);
        const double equator = std::abs(std::cos(degrees * std::numbers::pi / 180.0));
        const double length
            = kMoonRadius * (1.25 + random.next() * (0.3 + 1.5 * equator * equator));
        const QPointF from = polar(kEclipse, kMoonRadius, degrees);
        const QPointF to = polar(kEclipse, length, degrees);
        QLinearGradient fibre(from, to);
        fibre.setColorAt(0, QColor(255, 238, 200, 80));
        fibre.setColorAt(1, QColor(255, 238, 200, 0));
        painter.setPen(QPen(QBrush(fibre), 0.9));
        painter.drawLine(from, to);
    }
    painter.restore();
    drawGlow(painter, kEclipse, kMoonRadius * 1.5, kStarWhite, 230);
    painter.setBrush(QColor(Qt::black));
    drawCircle(painter, kEclipse, kMoonRadius);
    painter.setPen(QPen(QColor(255, 246, 224, 200), 1.2));
    painter.setBrush(Qt::NoBrush);
    drawCircle(painter, kEclipse, kMoonRadius + 0.4);

    // The last bead of sunlight at the rim: the "diamond ring".
    const QPointF bead = polar(kEclipse, kMoonRadius + 0.5, 40);
    drawGlow(painter, bead, 8, kStarWhite, 255);
    drawStar(painter, bead, 2.4, QColor(Qt::white));
    // Two planets come out in the sudden dusk, along the line of the ecliptic.
    drawStar(painter, QPointF(44, 82), 1.8, QColor(kStarWhite));
    drawStar(painter, QPointF(156, 38), 1.3, QColor(kPaleGold));
    fadeEdges(image);
    return image;
}

constexpr int kJpegQuality = 90;
constexpr int kDefaultQuality = -1;

struct Picture {
    const char* fileName; // the suffix picks the format
    QImage (*draw)();
    int quality;
};

constexpr std::array kPictures {
    Picture { "krug.bmp", drawWheel, kDefaultQuality },
    Picture { "koto.bmp", drawCatAwake, kDefaultQuality },
    Picture { "kotz.bmp", drawCatBlinking, kDefaultQuality },
    Picture { "form2-image1.png", drawCatAwake, kDefaultQuality },
    Picture { "enter.png", drawEnterButton, kDefaultQuality },
    Picture { "exit.png", drawExitButton, kDefaultQuality },
    Picture { "form1-icon.png", drawMainWindowIcon, kDefaultQuality },
    Picture { "form2-icon.png", drawResultsWindowIcon, kDefaultQuality },
    Picture { "zodra-16.png", drawEmblem16, kDefaultQuality },
    Picture { "zodra-24.png", drawEmblem24, kDefaultQuality },
    Picture { "zodra-32.png", drawEmblem32, kDefaultQuality },
    Picture { "zodra-48.png", drawEmblem48, kDefaultQuality },
    Picture { "zodra-64.png", drawEmblem64, kDefaultQuality },
    Picture { "zodra-128.png", drawEmblem128, kDefaultQuality },
    Picture { "zodra-256.png", drawEmblem256, kDefaultQuality },
    Picture { "image2.jpg", drawMoonSky, kJpegQuality },
    Picture { "image3.jpg", drawPlanetSky, kJpegQuality },
    Picture { "image4.jpg", drawCometSky, kJpegQuality },
    Picture { "image5.jpg", drawConstellationSky, kJpegQuality },
    Picture { "image6.jpg", drawEclipseSky, kJpegQuality },
};

// zodra.svg: the emblem as the desktop's scalable icon, drawn by the same code as the large PNG
// sizes, so it looks like zodra-256.png at any size (the 16 and 24 pixel ones are laid on a pixel
// grid, which a vector picture has none of). Every shape goes out as a path or gradient, never as
// an embedded picture, and QSvgGenerator numbers its gradients in drawing order and writes no date,
// so a rerun writes the same bytes.
constexpr int kSvgEmblemSize = 256;

QByteArray drawEmblemSvg()
{
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    // At CSS's 96 dots an inch the stated size, which the generator gives in millimetres, is
    // 256 pixels, the size of the largest PNG.
    constexpr int kCssDotsPerInch = 96;
    generator.setResolution(kCssDotsPerInch);
    generator.setSize(QSize(kSvgEmblemSize, kSvgEmblemSize));
    generator.setViewBox(QRect(0, 0, kSvgEmblemSize, kSvgEmblemSize));
    generator.setTitle(QStringLiteral("Zodra"));
    generator.setDescription(QStringLiteral("The emblem of Zodra, the horoscope viewer"));
    QPainter painter(&generator);
    prepare(painter);
    // The emblem has no text, but each group states a font; without one it would say a size of
    // -1, which Qt's SVG reader warns of every time the icon is loaded.
    QFont font(QStringLiteral("sans-serif"));
    constexpr int kFontPixels = 16;
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    drawEmblem(painter, kSvgEmblemSize);
    painter.end();
    // The licence goes right after the XML declaration, which must come first.
    QByteArray text = svg.data();
    text.insert(text.indexOf('\n') + 1, "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n");
    return text;
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
        && file.commit();
}

int drawAll(const QString& folder)
{
    int failures = 0;
    const auto check = [&failures](const QString& path, bool done) {
        if (!done) {
            std::fprintf(stderr, "zodra-draw-assets: %s: cannot be written\n", qPrintable(path));
            ++failures;
        }
    };
    for (const Picture& picture : kPictures) {
        const QString path = folder + u'/' + QString::fromLatin1(picture.fileName);
        check(path, picture.draw().save(path, nullptr, picture.quality));
    }
    const QString svgPath = folder + QStringLiteral("/zodra.svg");
    check(svgPath, writeFile(svgPath, drawEmblemSvg()));
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    constexpr int kUsageError = 2;
    if (argc != 2) {
        std::fputs("Usage: zodra-draw-assets FOLDER\n"
                   "Draws Zodra's pictures into FOLDER.\n",
            stderr);
        return kUsageError;
    }
    return zodra::drawAll(QString::fromLocal8Bit(argv[1]));
}
