#include "common/title_font.h"

#include "common/drawing_layer.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zodra {

namespace {

// The classic average character width of a font: the advances of the lowercase letters and
// the space, weighted by how often they occur in English text. Arial's own figure is this one,
// while its metric twin Liberation Sans records a plain average over all its glyphs; measuring
// the advances gives both fonts the same width.
qreal averageCharWidth(const QFont& font)
{
    static constexpr int kWeights[] = { 64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56, 56,
        17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2 };
    constexpr int kSpaceWeight = 166;
    const QFontMetricsF metrics(font, &DrawingLayer::textDevice());
    qreal sum = kSpaceWeight * metrics.horizontalAdvance(u' ');
    for (int letter = 0; letter < 26; ++letter)
        sum += kWeights[letter] * metrics.horizontalAdvance(QChar(u'a' + letter));
    return sum / 1000;
}

// The cell as text is drawn: whole pixels of ascent and descent.
int cellHeight(const QFont& font)
{
    return QFontMetrics(font, &DrawingLayer::textDevice()).height();
}

QFont realise(int height, int width, int weight)
{
    QFont font(QStringLiteral("Arial"));
    // Modern family: a name the system lacks falls back to a fixed-pitch face.
    font.setStyleHint(QFont::TypeWriter);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);

    // The size whose cell is nearest the height; of equally near sizes, the one nearest the
    // proportional guess, as the em the cell height implies is rarely a whole pixel.
    font.setPixelSize(1000);
    const qreal proportional
        = 1000.0 * height / QFontMetricsF(font, &DrawingLayer::textDevice()).height();
    qreal bestSize = proportional;
    int bestError = -1;
    for (qreal size = proportional - 2; size <= proportional + 2; size += 0.125) {
        font.setPointSizeF(size * 72 / DrawingLayer::textDevice().logicalDpiY());
        const int error = std::abs(cellHeight(font) - height);
        if (bestError < 0 || error < bestError
            || (error == bestError
                && std::abs(size - proportional) < std::abs(bestSize - proportional))) {
            bestError = error;
            bestSize = size;
        }
    }
    font.setPointSizeF(bestSize * 72 / DrawingLayer::textDevice().logicalDpiY());

    // GDI meets the width by widening the glyphs; a stretch does the same here. Glyph advances
    // are whole pixels, so the neighbours of the proportional stretch are tried as well.
    const int guess = static_cast<int>(std::lround(100 * width / averageCharWidth(font)));
    int bestStretch = guess;
    qreal bestWidthError = -1;
    for (int stretch = std::max(1, guess - 4); stretch <= guess + 4; ++stretch) {
        font.setStretch(stretch);
        const qreal error = std::abs(averageCharWidth(font) - width);
        if (bestWidthError < 0 || error < bestWidthError) {
            bestWidthError = error;
            bestStretch = stretch;
        }
    }
    font.setStretch(bestStretch);
    return font;
}

} // namespace

QFont TitleFont(int height, int width, int weight)
{
    static std::map<std::tuple<int, int, int>, QFont> fonts;
    const auto key = std::make_tuple(height, width, weight);
    auto found = fonts.find(key);
    if (found == fonts.end())
        found = fonts.emplace(key, realise(height, width, weight)).first;
    return found->second;
}

} // namespace zodra
