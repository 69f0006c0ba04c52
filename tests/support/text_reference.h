// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/drawing_layer.h"
#include "common/title_font.h"
#include "support/painted_layer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QWidget>
#include <gtest/gtest.h>

namespace zodra {

// Draws bursts of texts on a layer of the window, and the same texts with Qt's painter, at a
// point, over their cells blanked in black, on one image the size of the window at the window's
// scale: title letters over one another, the marquee's words, over a picture and across the
// window's edges, in many colours. After each burst the window shows of its layer what the image
// holds.
inline void expectTextsAsQtsPainterDraws(QWidget& window)
{
    const QSize size = window.size();
    DrawingLayer layer(&window, size);
    const qreal ratio = window.devicePixelRatioF();
    QImage whole((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);

    QImage picture(QSize(90, 70) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(qRgb(40, 160, 90));
    layer.drawImage({ 80, 20 }, picture);
    QPainter(&whole).drawImage(QPoint(80, 20), picture);

    const QFont font = TitleFont(30, 15, 750);
    const QStringList texts { QStringLiteral("В"), QStringLiteral("Ж"), QStringLiteral("й"),
        QStringLiteral("ф"), QStringLiteral("W"), QStringLiteral("Европейский  Китайский"),
        QStringLiteral("   ") };
    std::vector<ShapedText> shaped;
    for (const QString& text : texts)
        shaped.emplace_back(text, font);
    const int ascent = QFontMetrics(font, &textDevice()).ascent();

    QRandomGenerator random(11);
    for (int burst = 0; burst < 30; ++burst) {
        DrawingLayer::TextBurst onLayer(layer);
        QPainter painter(&whole);
        painter.setFont(font);
        for (int draw = 0; draw < 6; ++draw) {
            const int k = random.bounded(int(texts.size()));
            const QPoint position(random.bounded(-60, size.width()), random.bounded(-20, 110));
            const QColor color(random.bounded(256), random.bounded(256), random.bounded(256));
            onLayer.draw(position, shaped[std::size_t(k)], color);

            const QRect cells(position, shaped[std::size_t(k)].cells());
            painter.setClipRect(cells.adjusted(-2, 0, 2, 0));
            painter.fillRect(cells, Qt::black);
            painter.setPen(color);
            painter.drawText(position + QPoint(0, ascent), texts[k]);
        }
        painter.end();
        ASSERT_EQ(testing::paintedLayer(layer, window), whole) << "after burst " << burst;
    }
}

} // namespace zodra
