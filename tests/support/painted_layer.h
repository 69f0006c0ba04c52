// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawing layer as its window reads it: through what the layer's paint() paints.

#include "common/drawing_layer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace zodra::testing {

// What a window shows of its layer: what the layer's paint() paints when the window's
// paintEvent asks for all of it, on a transparent image of the window's size in the screen's
// pixels.
inline QImage paintedLayer(const DrawingLayer& layer, const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    layer.paint(painter, QRect(QPoint(), window.size()));
    return image;
}

// A device that keeps nothing of what is painted on it but how many bytes the pictures drawn
// on it take.
class PictureBytes : public QPaintDevice {
public:
    explicit PictureBytes(const QSize& size)
        : m_size(size)
    {
    }
    qsizetype bytes() const { return m_engine.bytes; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap& pixmap, const QRectF&) override
        {
            bytes += pixmap.toImage().sizeInBytes();
        }
        void drawImage(
            const QRectF&, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
        {
            bytes += image.sizeInBytes();
        }
        Type type() const override { return User; }
        qsizetype bytes = 0;
    };
    QSize m_size;
    mutable Engine m_engine;
};

// How much memory the pictures take that the layer paints when the window's paintEvent asks for
// all of it: the layer paints the pixels it holds, so this is what it holds.
inline qsizetype paintedBytes(const DrawingLayer& layer, const QWidget& window)
{
    PictureBytes device(window.size());
    QPainter painter(&device);
    layer.paint(painter, QRect(QPoint(), window.size()));
    painter.end();
    return device.bytes();
}

} // namespace zodra::testing
