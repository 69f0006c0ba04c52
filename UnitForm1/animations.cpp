// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/animations.h"

#include "common/codepage.h"
#include "common/title_font.h"
#include "engine/horoscope_systems.h"

#include <QString>
#include <algorithm>
#include <array>
#include <utility>

namespace zodra {

namespace {

struct Letter {
    QPoint position;
    char16_t character;
};

// "Велисторный" 25 pixels apart from x = 90 at y = 20, "гороскоп" from x = 115 at y = 50.
constexpr std::array<Letter, 19> kTitleLetters = [] {
    constexpr std::u16string_view first = u"Велисторный";
    constexpr std::u16string_view second = u"гороскоп";
    std::array<Letter, 19> letters {};
    std::size_t k = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        letters[k++] = { QPoint(90 + 25 * static_cast<int>(i), 20), first[i] };
    for (std::size_t i = 0; i < second.size(); ++i)
        letters[k++] = { QPoint(115 + 25 * static_cast<int>(i), 50), second[i] };
    return letters;
}();

constexpr int kTitleHeight = 30;
constexpr int kTitleWidth = 15;
constexpr int kTitleWeight = 750;

constexpr int kMarqueeY = 375;
constexpr int kMarqueeStep = 10;
constexpr int kMarqueeWrap = -750;
constexpr int kMarqueeHeight = 20;
constexpr int kMarqueeWidth = 10;
constexpr int kMarqueeWeight = 550;

// The systems' names in the table's order, and the 54 blanks the marquee's text has always
// ended in.
const QString& marqueeText()
{
    static const QString text = [] {
        QString names;
        for (const SystemRow& row : kSystemRows)
            names += QString(row.marqueeBlanks, u' ') + fromWindows1251(row.marqueeName);
        return names + QString(54, u' ');
    }();
    return text;
}

const QString& marqueeBlank()
{
    static const QString blank(61, u' ');
    return blank;
}

// Where a tick moves the text from x, and from where a tick moved it to x.
int positionAfter(int x)
{
    x -= kMarqueeStep;
    return x == kMarqueeWrap ? Marquee::kStart : x;
}
int positionBefore(int x)
{
    return x == Marquee::kStart ? kMarqueeWrap + kMarqueeStep : x + kMarqueeStep;
}

} // namespace

TitleFlicker::TitleFlicker(DrawingLayer& layer, RandomGenerator& random)
    : m_layer(layer)
    , m_random(random)
{
}

void TitleFlicker::tickUnseen(qint64 ticks)
{
    m_random.skipColors(static_cast<std::uint64_t>(ticks) * kPasses * kTitleLetters.size());
}

void TitleFlicker::tick()
{
    if (m_letters.empty()) {
        const QFont font = TitleFont(kTitleHeight, kTitleWidth, kTitleWeight);
        for (const Letter& letter : kTitleLetters)
            m_letters.emplace_back(QString(QChar(letter.character)), font);
    }
    // Each letter shows the colour drawn after the letter before it; the last pass begins with
    // the colour drawn after the last letter of the pass before.
    m_random.skipColors((kPasses - 1) * static_cast<int>(kTitleLetters.size()) - 1);
    DrawingLayer::TextBurst burst(m_layer);
    for (std::size_t k = 0; k < kTitleLetters.size(); ++k)
        burst.draw(kTitleLetters[k].position, m_letters[k], m_random.nextColor());
    // The colour drawn after the very last letter is never seen.
    m_random.skipColors(1);
}

Marquee::Marquee(DrawingLayer& layer)
    : m_layer(layer)
{
}

void Marquee::tickUnseen(qint64 ticks)
{
    // The positions go round in a cycle: only the ticks beyond whole cycles move the text.
    for (qint64 tick = 0; tick < ticks % kTicksACycle; ++tick)
        marqueeX = positionAfter(marqueeX);
    m_unseenTicks = static_cast<int>(std::min<qint64>(m_unseenTicks + ticks, kTicksACycle));
}

void Marquee::tick()
{
    marqueeX = positionAfter(marqueeX);
    if (!m_text) {
        const QFont font = TitleFont(kMarqueeHeight, kMarqueeWidth, kMarqueeWeight);
        m_text.emplace(marqueeText(), font);
        m_blank.emplace(marqueeBlank(), font);
    }
    // Ticks gone by unseen are drawn now, in order, as they would have been: each blanks the
    // text where the one before drew it. A whole cycle of them leaves every pixel of the band
    // as it would be, whatever lay there before, so no more are needed.
    const int ticks = std::exchange(m_unseenTicks, 0) + 1;
    int x = marqueeX;
    for (int tick = 0; tick < ticks; ++tick)
        x = positionBefore(x);
    DrawingLayer::TextBurst burst(m_layer);
    for (int tick = 0; tick < ticks; ++tick) {
        burst.draw(QPoint(x, kMarqueeY), *m_blank, kTitleBlue);
        x = positionAfter(x);
        burst.draw(QPoint(x, kMarqueeY), *m_text, kTitleBlue);
    }
}

} // namespace zodra
