// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the font configuration at start-up, beside the connection to the display.
#pragma once

#include <thread>

namespace zodra {

// Reads the system's font configuration on a thread of its own, from construction until
// wait(). Reading it takes about 10 ms, and the main window needs it before it can be laid
// out; connecting to the display takes longer and needs no fonts, so the two run side by side
// when this is made just before the application. Qt then finds the configuration read.
// Fontconfig reads environment variables meanwhile, so nothing may change the environment
// until wait() has returned. Qt's X11 connection does when the program was started with a
// startup notification (it takes DESKTOP_STARTUP_ID out); then the configuration is read at
// once, in the constructor, instead.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Returns once the configuration has been read.
    void wait();

private:
    std::thread m_thread;
};

} // namespace zodra
