// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/program_files.h"

#include "engine/ansi_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zodra {

namespace {

constexpr AnsiText kFile { "Файл " };
constexpr AnsiText kNotFound { " не найден!" };

} // namespace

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

bool fileExists(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

int openRegularFile(const std::filesystem::path& file)
{
    // Opening a device can itself do something (a terminal, a tape, a serial line), so only
    // what is a regular file now is opened at all; the opened file is checked again, in case
    // something else took its place in between. Without O_NONBLOCK, opening a FIFO that had
    // taken its place would wait until something wrote to it.
    struct stat status { };
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

std::string missingFileMessage(std::string_view fileName)
{
    std::string message(kFile);
    message += fileName;
    message += kNotFound;
    return message;
}

} // namespace zodra
