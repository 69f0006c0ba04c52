// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the C library's heap to the program's few, light threads.
#include "platform/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zodra {

void tuneAllocator()
{
#ifdef __GLIBC__
    // Besides the font reader of start-up, whose work measured no slower for it, the program's
    // threads (the display connection's reader, the accessibility bus, Qt's helpers) allocate
    // little: one heap serves them all, instead of a heap of their own each, which saves about
    // 100 KB.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace zodra
