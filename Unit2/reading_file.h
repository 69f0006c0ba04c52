// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit2/reading_document.h"

#include <QImage>
#include <QString>

namespace zodra {

enum class SavedFormat { Pdf, Png, Text };

// Writes the reading to the file: as an A4 PDF document, as the picture of the results window
// given, or as UTF-8 text. The file is replaced whole or not at all; an earlier file of that
// name stays as it was when anything fails, a full disk included. Returns why it failed, or an
// empty text.
QString writeReading(const QString& fileName, SavedFormat format, const ReadingDocument& reading,
    const QImage& window);

} // namespace zodra
