#pragma once

#include "common/drawing_layer.h"
#include "common/random_color.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace zodra {

// The five pane titles, drawn in a muted blue each time the results window shows.
void drawResultsTitles(DrawingLayer& layer);

// Every ten seconds the titles flicker: blanked, then drawn letter by letter 200 times over, a
// new colour after every letter but the last of each title. Only the last pass can be seen, so
// only that pass is drawn, while the colour sequence moves on exactly as far as 200 passes take it.
class ResultsFlicker {
public:
    static constexpr int kPasses = 200;

    ResultsFlicker(DrawingLayer& layer, RandomGenerator& random);
    void tick();

private:
    DrawingLayer& m_layer;
    RandomGenerator& m_random;
};

// Every four seconds the small picture blinks: shut, open, shut, open, about 100 ms apart, each
// read afresh from koto.bmp (open) or kotz.bmp (shut). The steps are timed by the event loop.
// A missing file is reported and closes the window instead.
class PictureBlink : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBlink)

public:
    static constexpr int kStepInterval = 100; // ms

    explicit PictureBlink(QWidget* window);

    void tick();

    // Ends the blink in progress, if any, and tells whether there was one: the window has
    // closed, and the eyes are not to go on blinking when it shows again.
    bool stop();

    // The window shows anew: a blink that rested after a damaged picture goes on.
    void windowShown() { m_restingAfterError = false; }

    // Whether a message of the blink is open; the window's timers rest meanwhile.
    bool messageOpen() const { return m_messageOpen; }

signals:
    // A picture was read from the file and is to be shown.
    void pictureLoaded(const QString& file, const QImage& picture);

private:
    void step(int index);
    bool reportMissing(const char* file);

    QWidget* m_window;
    bool m_messageOpen = false;
    int m_run = 0;
    bool m_blinking = false;
    // A damaged picture is reported once; the same box every four seconds would only nag.
    bool m_restingAfterError = false;
};

} // namespace zodra
