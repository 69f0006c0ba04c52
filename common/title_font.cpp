// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/title_font.h"

#include "common/rising_search.h"
#include "common/shaped_text.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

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
    const QFontMetricsF metrics(font, &textDevice());
    qreal sum = kSpaceWeight * metrics.horizontalAdvance(u' ');
    for (int letter = 0; letter < 26; ++letter)
        sum += kWeights[letter] * metrics.horizontalAdvance(QChar(u'a' + letter));
    return sum / 1000;
}

// The cell as text is drawn: whole pixels of ascent and descent.
int cellHeight(const QFont& font)
{
    return QFontMetrics(font, &textDevice()).height();
}

qreal points(qreal pixels)
{
    return pixels * 72 / textDevice().logicalDpiY();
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

    // Every font measured stays in Qt's font cache for good, so both searches below measure as
    // few as they can: each searches a rising sequence, as a cell grows with the size and never
    // shrinks, and the glyphs' whole-pixel advances with the stretch.
    //
    // The size whose cell is nearest the height, of the sizes from two pixels below the
    // proportional guess to two above in eighths; of equally near sizes, the one nearest the
    // guess, as the em the cell height implies is rarely a whole pixel.
    font.setPixelSize(1000);
    const qreal proportional = 1000.0 * height / QFontMetricsF(font, &textDevice()).height();
    std::vector<qreal> sizes;
    for (qreal size = proportional - 2; size <= proportional + 2; size += 0.125)
        sizes.push_back(size);
    const auto sizeAt = [&sizes](int k) { return sizes[static_cast<std::size_t>(k)]; };
    const int size = nearestInRising(
        static_cast<int>(sizes.size()), height,
        [&](int k) {
            font.setPointSizeF(points(sizeAt(k)));
            return cellHeight(font);
        },
        [&](int k) { return std::abs(sizeAt(k) - proportional); });
    font.setPointSizeF(points(sizeAt(size)));

    // GDI meets the width by widening the glyphs; a stretch does the same here. Glyph advances
    // are whole pixels, so the neighbours of the proportional stretch are tried as well; of
    // equally near ones, the least.
    const int guess = static_cast<int>(std::lround(100 * width / averageCharWidth(font)));
    const int firstStretch = std::max(1, guess - 4);
    const int stretches = guess + 4 - firstStretch + 1;
    const int stretch = firstStretch
        + nearestInRising(
            stretches, width,
            [&](int k) {
                font.setStretch(firstStretch + k);
                return averageCharWidth(font);
            },
            [](int k) { return k; });
    font.setStretch(stretch);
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
