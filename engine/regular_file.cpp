// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zodra {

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

} // namespace zodra
