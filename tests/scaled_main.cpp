// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application.h"

#include <cstdlib>
#include <gtest/gtest.h>

#ifndef ZODRA_TEST_SCALE
#define ZODRA_TEST_SCALE "2"
#endif

// The windows on a display scaled by ZODRA_TEST_SCALE (2 unless told), as on a HiDPI screen.
// The scale factor is read when the application starts, so these tests run in a program of
// their own.
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", ZODRA_TEST_SCALE, 1);
    zodra::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
