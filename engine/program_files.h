// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zodra {

// The files the program reads by name, its data file and its pictures, as the program meets
// them: where it looks, when one counts as there, how it is opened, how its absence is told.

// Where the program finds its data file and pictures: in the current folder first, as it always
// has, and then in the data folder of an installed copy, share/zodra beside the folder that
// holds the program (<bin>/../share/zodra), so that the installed program works from a terminal
// in any folder, and a relocated installation too. When the file is in neither place, the bare
// name comes back, so that a message about it names the file as the person knows it.
std::filesystem::path findFile(std::string_view name);

// The same, for a program at the given path.
std::filesystem::path findFile(std::string_view name, const std::filesystem::path& executable);

// Whether the file is there; a folder of that name is not a file.
bool fileExists(const std::filesystem::path& file);

// Opens a file for reading, but only a regular file. A FIFO, socket or device of that name
// could keep the program waiting for ever, or never end; it counts as a file that cannot be
// opened. Never waits: the check is made on the opened file, so nothing can be swapped in
// between. Returns the open descriptor, which the caller closes, or -1.
int openRegularFile(const std::filesystem::path& file);

// "Файл <name> не найден!": what the program says of any file it needs and cannot find.
std::string missingFileMessage(std::string_view fileName);

} // namespace zodra
