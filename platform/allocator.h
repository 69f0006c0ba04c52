// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the C library's heap to the program's few, light threads.
#pragma once

namespace zodra {

// Called first thing in main(), before any thread of the program starts.
void tuneAllocator();

} // namespace zodra
