// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/section_keys.h"

#include <QString>
#include <array>

class QPagedPaintDevice;

namespace zodra {

// A reading as it leaves the program to be kept or shared: the date of birth as it was typed,
// and the text of each pane, its lines joined by line feeds.
struct ReadingDocument {
    QString date; // "ДД.ММ.ГГГГ"
    std::array<QString, kSystemCount> panes;
};

// The date's line, then each system's title and its pane's lines, with a blank line before each
// title: what a text file or the clipboard gets. Every line ends in a line feed.
QString plainText(const ReadingDocument& reading);

// Lays the reading out for the pages of the device, in the program's font, and draws it there:
// a line wraps within the page's width and is never cut by a page's end. The device's page size
// and margins stand. False when the device cannot be drawn on (a printer's file that cannot be
// written).
bool drawReading(const ReadingDocument& reading, QPagedPaintDevice& device);

} // namespace zodra
