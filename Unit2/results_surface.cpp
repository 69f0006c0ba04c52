// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/results_surface.h"

#include "common/application.h"
#include "common/codepage.h"
#include "common/coming_into_sight.h"
#include "common/message_box.h"
#include "common/picture_file.h"
#include "common/random_color.h"
#include "engine/program_files.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace zodra {

namespace {

// Pictures that lie on the window's surface, so the window paints them itself. Image6 is
// stretched to its box; the others are drawn as they are from the box's top-left corner.
struct SurfacePicture {
    QRect box;
    const char* resource;
    bool stretched;
};
constexpr QRect kImage1 { 208, 483, 113, 35 };
constexpr SurfacePicture kDecorations[] = {
    { { 0, -7, 201, 144 }, ":/image2.jpg", false },
    { { 200, 336, 201, 145 }, ":/image3.jpg", false },
    { { 400, 0, 201, 137 }, ":/image4.jpg", false },
    { { 600, 336, 201, 145 }, ":/image5.jpg", false },
    { { 608, 520, 193, 121 }, ":/image6.jpg", true },
};

} // namespace

ResultsSurface::ResultsSurface(QWidget* window, const QSize& size, std::function<bool()> asking)
    : QObject(window)
    , m_window(window)
    , m_asking(std::move(asking))
    , Timer2(new QTimer(this))
    , Timer3(new QTimer(this))
    , m_image1(builtInPicture(QStringLiteral(":/form2-image1.png")))
    , m_layer(window, size)
    , m_flicker(m_layer, programRandom())
    , m_blink(new PictureBlink(this))
{
    // Both run from start-up, whether or not the window is shown.
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3->setObjectName(QStringLiteral("Timer3"));
    connect(m_blink, &PictureBlink::pictureDue, this, &ResultsSurface::showBlinkPicture);
    connect(Timer2, &QTimer::timeout, this,
        [this] { runGuarded([this] { Timer2Timer(); }, m_window); });
    connect(Timer3, &QTimer::timeout, this, &ResultsSurface::Timer3Timer);
    Timer2->start(PictureBlink::kInterval);
    Timer3->start(ResultsFlicker::kInterval);
}

ResultsSurface::Sight ResultsSurface::sight() const
{
    if (!m_window->isVisible() || m_blinkMessageOpen || m_asking())
        return Sight::Resting;
    return canBeSeen(m_window) ? Sight::Seen : Sight::Unseen;
}

// At each showing: a clean layer with the five titles in their muted blue.
void ResultsSurface::shown(bool fresh)
{
    // Shown anew, not restored: a blink that rested after a damaged picture goes on.
    if (fresh)
        m_blinkRests = false;
    m_layer.clear();
    drawResultsTitles(m_layer);
}

void ResultsSurface::hidden(bool forGood)
{
    // Closed, not minimized: a blink half done must not finish in the next showing, which
    // finds the eyes open, as after a whole blink.
    if (forGood && m_blink->stop())
        m_image1 = m_image1AtRest;
}

// A missing picture is reported on every tick, also while the blink rests after a damaged one.
void ResultsSurface::Timer2Timer()
{
    const Sight now = sight();
    if (now == Sight::Resting)
        return;
    // The program cannot work without its pictures: when one is in neither place the program
    // looks, the message box says so, and the window that needed it closes.
    for (const char* file : PictureBlink::files()) {
        if (fileExists(findFile(file)))
            continue;
        const QScopedValueRollback messageOpen(m_blinkMessageOpen, true);
        MessageBox(m_window, fromWindows1251(missingFileMessage(file)));
        m_window->close();
        return;
    }
    // A blink nobody sees reads its pictures for nothing; the eyes rest open meanwhile.
    if (m_blinkRests || now != Sight::Seen)
        return;
    m_image1AtRest = m_image1;
    m_blink->start();
}

// Each picture of the blink is read afresh from its file. A damaged one is reported once in the
// error box; the blink then rests until the window is shown again, rather than bring the same
// box back every four seconds.
void ResultsSurface::showBlinkPicture(const QString& file)
{
    QImage picture;
    try {
        picture = loadPicture(openRegularFile(findFile(file.toStdString())));
    } catch (...) {
        m_blink->stop();
        m_blinkRests = true;
        const QScopedValueRollback messageOpen(m_blinkMessageOpen, true);
        reportException(std::current_exception(), m_window);
        return;
    }
    m_image1 = QPixmap::fromImage(picture);
    m_window->update(kImage1);
}

void ResultsSurface::Timer3Timer()
{
    switch (sight()) {
    case Sight::Resting:
        return;
    case Sight::Unseen:
        m_flicker.tickUnseen();
        return;
    case Sight::Seen:
        m_flicker.tick();
        return;
    }
}

void ResultsSurface::paint(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setClipRect(kImage1);
    painter.drawPixmap(kImage1.topLeft(), m_image1);
    painter.restore();
    // Read when first painted: a window that is never shown holds none of them.
    if (m_decorations[0].isNull()) {
        for (std::size_t i = 0; i < std::size(kDecorations); ++i)
            m_decorations[i] = builtInPicture(QString::fromLatin1(kDecorations[i].resource));
    }
    for (std::size_t i = 0; i < std::size(kDecorations); ++i) {
        const SurfacePicture& picture = kDecorations[i];
        const QPixmap& pixmap = m_decorations[i];
        if (picture.stretched) {
            painter.drawPixmap(picture.box, pixmap);
        } else {
            painter.save();
            painter.setClipRect(picture.box);
            painter.drawPixmap(picture.box.topLeft(), pixmap);
            painter.restore();
        }
    }
    m_layer.paint(painter, area);
}

} // namespace zodra
