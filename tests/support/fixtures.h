// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/base64.h"

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zodra::testing {

// A folder of its own for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir()
    {
        static std::atomic<int> counter = 0;
        m_path = std::filesystem::temp_directory_path()
            / ("zodra-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A data file as the packer writes it: each logical line Base64-encoded on a line of its own.
inline std::string encodedLines(std::initializer_list<std::string_view> lines)
{
    std::string file;
    for (std::string_view line : lines)
        file += encodeBase64(line) + '\n';
    return file;
}

// A file that exists yet cannot be opened, even by root: a Unix socket bound to the path.
inline void makeUnopenableFile(const std::filesystem::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    const bool bound = fd >= 0 && path.string().size() < sizeof(address.sun_path)
        && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!bound)
        throw std::runtime_error("cannot bind a socket at " + path.string());
}

// A FIFO at the path: opening it to read waits for a writer, which never comes.
inline void makeFifo(const std::filesystem::path& path)
{
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO at " + path.string());
}

// Lets go of whatever waits to read from the FIFO: it opens, finds no writer and reads nothing.
inline void releaseFifoReader(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

} // namespace zodra::testing
