// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace zodra {

// Opens a file for reading, but only a regular file. A FIFO, socket or device of that name
// could keep the program waiting for ever, or never end; it counts as a file that cannot be
// opened. Never waits: the check is made on the opened file, so nothing can be swapped in
// between. Returns the open descriptor, which the caller closes, or -1.
int openRegularFile(const std::filesystem::path& file);

} // namespace zodra
