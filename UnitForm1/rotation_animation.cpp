// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/rotation_animation.h"

#include "UnitForm1/rotating_picture.h"
#include "common/animation_timer.h"
#include "common/drawing_layer.h"

#include <QTimer>
#include <algorithm>

namespace zodra {

namespace {

constexpr int kFramePeriod = 80; // ms

// A slice is this many pixels, a fraction of a millisecond's work with AVX2 and about a
// millisecond without. A frame of at most a slice is computed at once; at scale 1 every frame
// is, its visible part being at most the window.
constexpr qint64 kSlicePixels = 512 * 512;

} // namespace

RotationAnimation::RotationAnimation(
    DrawingLayer& layer, std::function<Sight()> sight, QObject* parent)
    : QObject(parent)
    , m_layer(layer)
    , m_sight(std::move(sight))
    , m_frameTimer(new AnimationTimer(QStringLiteral("rotationFrameTimer"), kFramePeriod, this))
    , m_sliceTimer(new QTimer(this))
{
    m_sliceTimer->setObjectName(QStringLiteral("rotationSliceTimer"));
    m_sliceTimer->setSingleShot(true);
    connect(m_frameTimer, &QTimer::timeout, this, &RotationAnimation::frameDue);
    connect(m_sliceTimer, &QTimer::timeout, this, &RotationAnimation::computeSlice);
}

RotationAnimation::~RotationAnimation() = default;

void RotationAnimation::load(const QImage& picture, const QSize& window, qreal pixelRatio)
{
    m_picture = std::make_unique<RotatingPicture>(picture, window, pixelRatio);
}

void RotationAnimation::start()
{
    Q_ASSERT(m_picture);
    m_frameTimer->begin();
    computeSlice();
}

void RotationAnimation::stop()
{
    m_frameTimer->end();
    m_sliceTimer->stop();
}

void RotationAnimation::rest()
{
    m_frameTimer->rest();
    m_sliceTimer->stop();
}

void RotationAnimation::wake()
{
    if (m_frameTimer->resting())
        m_picture->nextFrame(m_frameTimer->wake());
}

// A frame begins on each tick, unless the last one is still being computed.
void RotationAnimation::frameDue()
{
    if (!m_sliceTimer->isActive())
        computeSlice();
}

void RotationAnimation::computeSlice()
{
    switch (m_sight()) {
    case Sight::StandStill:
        return;
    case Sight::Unseen:
        // The wheel turns on at its pace with no frame computed; a frame half computed is
        // left, and the first frame seen again is computed whole.
        m_picture->nextFrame();
        return;
    case Sight::Seen:
        break;
    }
    if (!computeFrameOnLayer()) {
        const int width = std::max(1, m_picture->frameSize().width());
        if (!m_picture->computeRows(static_cast<int>(std::max<qint64>(1, kSlicePixels / width)))) {
            m_sliceTimer->start(0);
            return;
        }
        m_layer.drawImage(m_picture->position(), m_picture->frame());
    }
    m_picture->nextFrame();
}

// A frame that is quick to compute is computed at once straight onto the layer, so that the
// wheel needs no frame of its own besides what the layer holds. A frame the layer cannot take as
// it is (a picture larger than the window is turned at its own size, whatever the screen's
// scale) is drawn.
bool RotationAnimation::computeFrameOnLayer()
{
    const QSize size = m_picture->frameSize();
    if (qint64(size.width()) * size.height() > kSlicePixels)
        return false;
    return m_layer.writeInPlace(m_picture->position(), size, m_picture->pixelRatio(),
        [this](QImage& pixels) { m_picture->computeFrame(pixels); });
}

} // namespace zodra
