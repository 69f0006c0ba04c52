// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_lookup.h"

#include "engine/data_file.h"

#include <system_error>

namespace zodra {

std::filesystem::path findFile(std::string_view name)
{
    // The program does not move while it runs: its path is read once, not at every blink.
    static const std::filesystem::path executable = [] {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::filesystem::path() : path;
    }();
    return findFile(name, executable);
}

std::filesystem::path findFile(std::string_view name, const std::filesystem::path& executable)
{
    const std::filesystem::path here(name);
    if (fileExists(here) || executable.empty())
        return here;
    const std::filesystem::path installed
        = executable.parent_path().parent_path() / "share" / "zodra" / name;
    return fileExists(installed) ? installed : here;
}

} // namespace zodra
