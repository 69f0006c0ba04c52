// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the font configuration at start-up, beside the connection to the display.
#include "platform/font_configuration.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>

namespace zodra {

// Fontconfig makes its configuration once for the whole process: whichever caller comes first
// reads it, and the rest, Qt's font database among them, use what it read.
FontConfigurationReader::FontConfigurationReader()
{
    if (std::getenv("DESKTOP_STARTUP_ID"))
        FcInit();
    else
        m_thread = std::thread([] { FcInit(); });
}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace zodra
