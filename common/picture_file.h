// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace zodra {

// The largest picture the program takes, in pixels: 4096 x 4096, 64 MB once decoded. The
// windows show at most a few hundred pixels of one; a larger file would only fill the memory.
inline constexpr long long kMaxPicturePixels = 4096LL * 4096;

// Reads a picture afresh from an open file, and closes it. The windows open it with
// openRegularFile (engine/program_files.h), so that only a regular file is read; -1, a file that
// could not be opened, counts as no readable picture. Throws std::runtime_error with the text for
// the error box when the file is no readable picture or is larger than the program takes.
QImage loadPicture(int descriptor);

// Reads one of the program's own pictures, built into it, in the format its name ends with.
QPixmap builtInPicture(const QString& resource);

} // namespace zodra
