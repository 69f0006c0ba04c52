// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/main_surface.h"

#include "common/animation_timer.h"
#include "common/coming_into_sight.h"
#include "common/picture_file.h"
#include "common/random_color.h"
#include "engine/program_files.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace zodra {

namespace {

constexpr int kTimerInterval = 100; // ms, the title flicker and the marquee

// The white bars framing the band the marquee runs through.
constexpr QRect kShapes[] = {
    { 5, 364, 437, 4 }, // Shape1
    { 437, 364, 4, 37 }, // Shape3
    { 6, 365, 4, 34 }, // Shape4
    { 5, 396, 438, 4 }, // Shape5
};

} // namespace

// The title flicker and the marquee run from the moment the window exists; the wheel starts
// once the window is first shown.
MainSurface::MainSurface(QWidget* window, const QSize& size)
    : QObject(window)
    , m_window(window)
    , Timer1(new AnimationTimer(QStringLiteral("Timer1"), kTimerInterval, this))
    , Timer2(new AnimationTimer(QStringLiteral("Timer2"), kTimerInterval, this))
    , m_layer(window, size)
    , m_flicker(m_layer, programRandom())
    , m_rotation(
          m_layer, [this] { return wheelSight(); }, this)
{
    connect(Timer1, &QTimer::timeout, this, &MainSurface::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &MainSurface::Timer2Timer);
    Timer1->begin();
    Timer2->begin();
    m_windowSight = new ComingIntoSight(window, [this] {
        if (seen())
            wake();
    });
}

// The watchers belong to the windows they watch, which may outlive the surface.
MainSurface::~MainSurface()
{
    delete m_windowSight;
    delete m_modalSight;
}

void MainSurface::showing()
{
    m_layer.clear();
}

void MainSurface::begin(const std::filesystem::path& picture, bool windowOpen)
{
    m_marquee.restart();
    m_rotation.load(
        loadPicture(openRegularFile(picture)), m_window->size(), m_window->devicePixelRatioF());
    // The title's, the marquee's and the wheel's timers start again together, so that every
    // fifth frame comes with a title and marquee tick and the window repaints once for all
    // three: 20 repaints a second instead of 22.5. A repaint costs about as much however little
    // it shows.
    Timer1->begin();
    Timer2->begin();
    if (windowOpen)
        m_rotation.start();
}

void MainSurface::stopTurning()
{
    m_rotation.stop();
}

bool MainSurface::seen() const
{
    return canBeSeen(m_window);
}

RotationAnimation::Sight MainSurface::wheelSight() const
{
    if (QApplication::activeModalWidget())
        return RotationAnimation::Sight::StandStill;
    return seen() ? RotationAnimation::Sight::Seen : RotationAnimation::Sight::Unseen;
}

// Where nobody can see the window, the animations move on without drawing, and rest.
void MainSurface::Timer1Timer()
{
    if (seen()) {
        m_flicker.tick();
        return;
    }
    m_flicker.tickUnseen();
    restUnseen();
}

void MainSurface::Timer2Timer()
{
    if (seen())
        m_marquee.tick();
    else
        m_marquee.tickUnseen();
}

// While a modal window can be seen the timers tick on: the results window's flicker draws from
// the title's colour sequence, in step with the title's ticks, and would draw other colours if
// the title's ticks came late. A modal window nobody sees draws nothing either, and the timers
// rest; the title catches up as soon as the modal window comes into sight.
void MainSurface::restUnseen()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (canBeSeen(modal))
            return;
        if (!m_modalSight || m_modalSight->parent() != modal) {
            delete m_modalSight;
            m_modalSight = new ComingIntoSight(modal, [this] { wake(); });
        }
    }
    Timer1->rest();
    Timer2->rest();
    m_rotation.rest();
}

// The catching up is quick however long the rest: the colours jump ahead, the marquee counts
// its steps round its cycle, and the wheel steps its angle once for each frame missed, about a
// tenth of a millisecond for an hour. The ticks missed are drawn by the next ticks seen.
void MainSurface::wake()
{
    m_flicker.tickUnseen(Timer1->wake());
    m_marquee.tickUnseen(Timer2->wake());
    m_rotation.wake();
}

void MainSurface::paint(QPainter& painter, const QRect& area)
{
    for (const QRect& shape : kShapes) {
        painter.fillRect(shape, Qt::black);
        painter.fillRect(shape.adjusted(1, 1, -1, -1), Qt::white);
    }
    m_layer.paint(painter, area);
}

} // namespace zodra
