// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the viewer's CPU share while animating is measured against (bench/compare.sh): a
// window of the main window's size repainting the same places as often, with nothing computed.
// Every 80 ms a ready-made picture of the wheel's size is drawn where the wheel turns; every
// 100 ms the title's band and the marquee's band are filled with a new colour. The three timers
// keep in step as the viewer's do, so that every fifth picture comes with a fill and the window
// repaints 20 times a second. What the viewer spends beyond this is its own work: the frames,
// the letters, the layer.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr QRect kWheel(120, 120, 240, 240);
constexpr QRect kTitle(88, 20, 270, 60);
constexpr QRect kMarquee(0, 375, 446, 20);

class PaintFloor : public QWidget {
public:
    PaintFloor()
        : m_wheel(kWheel.size(), QImage::Format_ARGB32_Premultiplied)
    {
        setFixedSize(446, 567);
        for (int y = 0; y < m_wheel.height(); ++y)
            for (int x = 0; x < m_wheel.width(); ++x)
                m_wheel.setPixel(x, y, qRgb(x, y, 255 - x));
        connect(&m_frame, &QTimer::timeout, this, [this] { update(kWheel); });
        connect(&m_title, &QTimer::timeout, this, [this] {
            m_colour = (m_colour + 1) % 256;
            update(kTitle);
        });
        connect(&m_marquee, &QTimer::timeout, this, [this] { update(kMarquee); });
        for (QTimer* timer : { &m_frame, &m_title, &m_marquee })
            timer->setTimerType(Qt::PreciseTimer);
        m_frame.start(80);
        m_title.start(100);
        m_marquee.start(100);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        if (event->rect().intersects(kWheel))
            painter.drawImage(kWheel.topLeft(), m_wheel);
        painter.fillRect(kTitle & event->rect(), QColor(m_colour, 0, 255 - m_colour));
        painter.fillRect(kMarquee & event->rect(), QColor(0, 0, m_colour));
    }

private:
    QImage m_wheel;
    QTimer m_frame;
    QTimer m_title;
    QTimer m_marquee;
    int m_colour = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The window's class comes from this name, which must differ from the viewer's ("Zodra").
    QApplication::setApplicationName(QStringLiteral("ZodraPaintFloor"));
    PaintFloor window;
    window.show();
    return application.exec();
}
