// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <filesystem>

namespace zodra {

// The largest picture the program takes, in pixels: 4096 x 4096, 64 MB once decoded. The
// windows show at most a few hundred pixels of one; a larger file would only fill the memory.
inline constexpr long long kMaxPicturePixels = 4096LL * 4096;

// Reads a picture file afresh. Throws std::runtime_error with the text for the error box when
// the file is no readable picture or is larger than the program takes.
QImage loadPicture(const std::filesystem::path& file);

// Reads one of the program's own pictures, built into it, in the format its name ends with.
QPixmap builtInPicture(const QString& resource);

} // namespace zodra
