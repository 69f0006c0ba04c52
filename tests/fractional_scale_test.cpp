// SPDX-License-Identifier: GPL-3.0-or-later
// On a display scaled by 1.5, half the window's pixels begin halfway into a pixel of the screen.

#include "support/text_reference.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace zodra {
namespace {

// A text drawn at an odd x begins halfway into a pixel, at an even x on a whole one: the layer
// keeps both apart, and each is what Qt's painter draws there.
TEST(FractionalScaleLayer, TextsAreWhatQtsPainterDraws)
{
    QWidget window;
    window.resize(446, 567);
    ASSERT_EQ(window.devicePixelRatioF(), 1.5);
    expectTextsAsQtsPainterDraws(window);
}

} // namespace
} // namespace zodra
