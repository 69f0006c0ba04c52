// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/drawing_layer.h"
#include "common/random_color.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QTimer;

namespace zodra {

// The five pane titles, drawn in a muted blue each time the results window shows.
void drawResultsTitles(DrawingLayer& layer);

// Every ten seconds the titles flicker: blanked, then drawn letter by letter 200 times over, a
// new colour after every letter but the last of each title. Only the last pass can be seen, so
// only that pass is drawn, while the colour sequence moves on exactly as far as 200 passes take it.
class ResultsFlicker {
public:
    static constexpr int kPasses = 200;
    static constexpr int kInterval = 10000; // ms between flickers

    ResultsFlicker(DrawingLayer& layer, RandomGenerator& random);
    void tick();
    // A tick where nobody can see it: the colours move on as far as a tick takes them, and
    // nothing is drawn. Every tick blanks and draws the titles whole.
    void tickUnseen();

private:
    DrawingLayer& m_layer;
    RandomGenerator& m_random;
    // Each title's letters, and the blank drawn before them, shaped on the first tick.
    std::vector<std::vector<ShapedText>> m_letters;
    std::optional<ShapedText> m_blank;
};

// Every four seconds the small picture blinks: shut, open, shut, open, about 100 ms apart, and
// it rests on the open picture. The blink only keeps time and says which picture is due; the
// window reads the picture afresh from its file (koto.bmp open, kotz.bmp shut) and shows it.
// The steps are timed by the event loop, on the blink's own single-shot timer, blinkStepTimer.
class PictureBlink : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBlink)

public:
    static constexpr int kInterval = 4000; // ms from one blink to the next
    static constexpr int kStepInterval = 100; // ms from one picture of a blink to the next

    explicit PictureBlink(QObject* parent);

    // The two files a blink reads, open and shut.
    static const std::array<const char*, 2>& files();

    // Begins a blink: the first picture is due at once, the others follow.
    void start();

    // Ends the blink in progress, if any, and tells whether there was one.
    bool stop();

signals:
    // The picture read from this file is to be shown now.
    void pictureDue(const QString& file);

private:
    // Says which picture is due, then times the next one, if any.
    void step();

    QTimer* m_stepTimer;
    // The picture the next step shows.
    std::size_t m_next = 0;
    int m_run = 0;
    bool m_blinking = false;
};

} // namespace zodra
