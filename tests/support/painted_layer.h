#pragma once

#include "common/drawing_layer.h"

#include <QImage>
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

} // namespace zodra::testing
