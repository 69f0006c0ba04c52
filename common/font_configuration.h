#pragma once

#include <thread>

namespace zodra {

// Reads the system's font configuration on a thread of its own, from construction until
// wait(). Reading it takes about 10 ms, and the main window needs it before it can be laid
// out; connecting to the display takes longer and needs no fonts, so the two run side by side
// when this is made just before the application. Qt then finds the configuration read.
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
