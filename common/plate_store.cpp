// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/plate_store.h"

#include <algorithm>
#include <cstring>

namespace zodra {

namespace {

// Copies the pixels of a plate into a larger image, at the offset, unchanged.
void copyPixels(QImage& to, const QPoint& offset, const QImage& from)
{
    const qsizetype bytes = qsizetype(from.width()) * 4;
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(offset.y() + y) + qsizetype(offset.x()) * 4, from.constScanLine(y),
            static_cast<std::size_t>(bytes));
}

} // namespace

void PlateStore::clear(qreal ratio)
{
    m_plates.clear();
    m_ratio = ratio;
}

PlateStore::Plate& PlateStore::plateFor(const QRect& pixels)
{
    for (Plate& plate : m_plates) {
        if (plate.pixels.contains(pixels))
            return plate;
    }
    QRect merged = pixels;
    // Each union is a bounding box and may reach plates already passed over, so passes repeat
    // until one adds nothing. A request of x 0-9, y 0-3 meets a plate of x 8-12, y 2-20 and
    // becomes x 0-12, y 0-20, which now cuts a plate of x 0-5, y 15-30.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Plate& plate : m_plates) {
            if (plate.pixels.intersects(merged) && !merged.contains(plate.pixels)) {
                merged |= plate.pixels;
                grown = true;
            }
        }
    }
    Plate grownPlate { merged, QImage(merged.size(), QImage::Format_ARGB32_Premultiplied) };
    // A new QImage holds uninitialised memory, and the copies below may cover only part of it.
    grownPlate.image.fill(Qt::transparent);
    grownPlate.image.setDevicePixelRatio(m_ratio);
    // After the loop a plate lies either wholly within the merged rectangle or apart from it, so
    // containment alone picks those to copy and erase.
    const auto inside = [&merged](const Plate& plate) { return merged.contains(plate.pixels); };
    for (const Plate& plate : m_plates) {
        if (inside(plate))
            copyPixels(grownPlate.image, plate.pixels.topLeft() - merged.topLeft(), plate.image);
    }
    m_plates.erase(std::remove_if(m_plates.begin(), m_plates.end(), inside), m_plates.end());
    return m_plates.emplace_back(std::move(grownPlate));
}

} // namespace zodra
