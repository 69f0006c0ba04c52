#pragma once

#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"

#include <QTimer>

namespace zodra {

// What the tests and the screenshot tool need of the windows beyond what a person can do:
// driving time (a blink, a flicker) at once instead of waiting for it, and reading the state
// the animations keep. Everything else goes through real input and what is on screen.
class WindowsProbe {
public:
    static void blink(Form2& results) { results.Timer2Timer(); }
    static void flickerTitles(Form2& results) { results.Timer3Timer(); }
    // For tests that tick the results window by hand, so that its own timers add nothing.
    static void stopTimers(Form2& results)
    {
        results.Timer2->stop();
        results.Timer3->stop();
    }
    static const DrawingLayer& layer(const Form2& results) { return results.m_layer; }

    static const DrawingLayer& layer(const Form1& main) { return main.m_layer; }
    // Stops the title flicker, which draws from the colour sequence the results window shares.
    static void stopTitleFlicker(Form1& main) { main.Timer1->stop(); }
    static const RotatingPicture* rotation(const Form1& main) { return main.m_rotation.get(); }
    static int marqueeX(const Form1& main) { return main.marqueeX; }
    // 0 while the window is open, 1 once it has closed.
    static int tag(const Form1& main) { return main.Tag; }
};

} // namespace zodra
