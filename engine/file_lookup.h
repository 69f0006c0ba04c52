// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace zodra {

// Where the program finds its data file and pictures: in the current folder first, as it always
// has, and then in the data folder of an installed copy, share/zodra beside the folder that
// holds the program (<bin>/../share/zodra), so that the installed program works from a terminal
// in any folder, and a relocated installation too. When the file is in neither place, the bare
// name comes back, so that a message about it names the file as the person knows it.
std::filesystem::path findFile(std::string_view name);

// The same, for a program at the given path.
std::filesystem::path findFile(std::string_view name, const std::filesystem::path& executable);

} // namespace zodra
