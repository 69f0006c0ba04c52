// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/animations.h"

#include "common/codepage.h"
#include "common/title_font.h"
#include "engine/horoscope_systems.h"

#include <QTimer>
#include <array>

namespace zodra {

namespace {

constexpr int kStaticHeight = 20;
constexpr int kStaticWidth = 10;
constexpr int kFlickerHeight = 21;
constexpr int kFlickerWidth = 11;
constexpr int kWeight = 550;

constexpr int kBlankingLength = 22;

// A new colour after every letter but the last of each title.
constexpr int colorsPerPass()
{
    int colors = 0;
    for (const SystemRow& row : kSystemRows)
        colors += static_cast<int>(row.title.size()) - 1;
    return colors;
}

const QString& titleText(HoroscopeSystem system)
{
    static const std::array<QString, kSystemCount> texts = [] {
        std::array<QString, kSystemCount> converted;
        for (HoroscopeSystem each : kSystems)
            converted[indexOf(each)] = fromWindows1251(systemTitle(each));
        return converted;
    }();
    return texts[indexOf(system)];
}

constexpr auto kOpenFile = "koto.bmp";
constexpr auto kShutFile = "kotz.bmp";
// Shut, open, shut, open: the blink rests on the open picture.
constexpr std::array<const char*, 4> kBlinkFiles { kShutFile, kOpenFile, kShutFile, kOpenFile };

} // namespace

void drawResultsTitles(DrawingLayer& layer)
{
    const QFont font = TitleFont(kStaticHeight, kStaticWidth, kWeight);
    DrawingLayer::TextBurst burst(layer);
    for (const SystemRow& row : kSystemRows) {
        const QPoint position(row.titlePlace.x, row.titlePlace.y);
        burst.draw(position, ShapedText(titleText(row.system), font), kTitleBlue);
    }
}

ResultsFlicker::ResultsFlicker(DrawingLayer& layer, RandomGenerator& random)
    : m_layer(layer)
    , m_random(random)
{
}

void ResultsFlicker::tickUnseen()
{
    m_random.skipColors(kPasses * colorsPerPass());
}

void ResultsFlicker::tick()
{
    if (!m_blank) {
        const QFont font = TitleFont(kFlickerHeight, kFlickerWidth, kWeight);
        m_blank.emplace(QString(kBlankingLength, u' '), font);
        for (const SystemRow& row : kSystemRows) {
            std::vector<ShapedText>& letters = m_letters.emplace_back();
            for (const QChar letter : titleText(row.system))
                letters.emplace_back(QString(letter), font);
        }
    }
    DrawingLayer::TextBurst burst(m_layer);
    // Each title is blanked from where its first flickering letter goes: the Floral one from 605.
    for (const SystemRow& row : kSystemRows)
        burst.draw(QPoint(row.titlePlace.letterX[0], row.titlePlace.y), *m_blank, Qt::black);

    // The last pass starts in the colour drawn last in the pass before it.
    m_random.skipColors((kPasses - 1) * colorsPerPass() - 1);
    QColor color = m_random.nextColor();
    for (std::size_t t = 0; t < kSystemCount; ++t) {
        const TitlePlace& title = kSystemRows[t].titlePlace;
        const std::vector<ShapedText>& letters = m_letters[t];
        for (std::size_t letter = 0; letter < letters.size(); ++letter) {
            const QPoint position(title.letterX[letter], title.y);
            burst.draw(position, letters[letter], color);
            if (letter + 1 < letters.size())
                color = m_random.nextColor();
        }
    }
}

PictureBlink::PictureBlink(QObject* parent)
    : QObject(parent)
    , m_stepTimer(new QTimer(this))
{
    m_stepTimer->setObjectName(QStringLiteral("blinkStepTimer"));
    m_stepTimer->setSingleShot(true);
    m_stepTimer->setInterval(kStepInterval);
    // As exact as a single-shot of Qt's own this short: a coarse timer may be 5% out.
    m_stepTimer->setTimerType(Qt::PreciseTimer);
    connect(m_stepTimer, &QTimer::timeout, this, [this] {
        // Fired by hand, the timer still runs: the step it was to time is taken now.
        m_stepTimer->stop();
        if (m_blinking)
            step();
    });
}

const std::array<const char*, 2>& PictureBlink::files()
{
    static const std::array<const char*, 2> both { kOpenFile, kShutFile };
    return both;
}

void PictureBlink::start()
{
    ++m_run;
    m_blinking = true;
    m_next = 0;
    m_stepTimer->stop();
    step();
}

bool PictureBlink::stop()
{
    const bool wasBlinking = m_blinking;
    m_blinking = false;
    m_stepTimer->stop();
    ++m_run;
    return wasBlinking;
}

void PictureBlink::step()
{
    const int run = m_run;
    emit pictureDue(QString::fromLatin1(kBlinkFiles[m_next]));
    // Whoever showed the picture may have ended the blink meanwhile.
    if (run != m_run)
        return;
    ++m_next;
    m_blinking = m_next < kBlinkFiles.size();
    if (m_blinking)
        m_stepTimer->start();
}

} // namespace zodra
