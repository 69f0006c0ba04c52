// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zodra::testing {

// Root writes into a folder whatever the folder's mode says, so a test of a read-only folder
// would pass vacuously when the tests run as root (as in CI). While one of these lives, the
// calling thread gives up that privilege and meets file modes as any user does; it takes it
// back when the guard goes. Capabilities belong to a thread, so only the test's own thread is
// affected, and for anyone but root nothing changes.
class FileModesApply {
public:
    FileModesApply()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        m_held = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_held)
            return;
        __user_cap_data_struct lowered[2] = { m_saved[0], m_saved[1] };
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &m_header, lowered);
    }
    ~FileModesApply()
    {
        if (m_held)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    FileModesApply(const FileModesApply&) = delete;
    FileModesApply& operator=(const FileModesApply&) = delete;

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_held = false;
};

} // namespace zodra::testing
