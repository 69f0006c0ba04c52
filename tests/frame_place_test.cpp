// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_place.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Found by the test's messages through QPoint's own namespace.
void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace zodra {
namespace {

// The windows' frames as desktops draw them: the client sizes (446 x 567, 821 x 709) with
// mutter's title bar (37 pixels), Breeze's (30) and openbox's (20, and a border of 1).
struct PlaceCase {
    const char* name;
    QRect screen;
    QRect workArea;
    QSize frame;
    QPoint expected;
    friend void PrintTo(const PlaceCase& value, std::ostream* out) { *out << value.name; }
};

const PlaceCase kCases[] = {
    // Where nothing is under a panel, the frames stand as they always have.
    { "no_panel_1280x1024_main_window", { 0, 0, 1280, 1024 }, { 0, 0, 1280, 1024 }, { 448, 589 },
        { 416, 217 } },
    { "no_panel_1280x1024_results_window", { 0, 0, 1280, 1024 }, { 0, 0, 1280, 1024 }, { 823, 731 },
        { 228, 146 } },
    { "main_window_clear_of_gnomes_top_bar", { 0, 0, 1366, 768 }, { 0, 32, 1366, 736 },
        { 446, 604 }, { 460, 82 } },
    { "frame_just_touching_the_panel", { 0, 0, 1366, 768 }, { 0, 82, 1366, 686 }, { 446, 604 },
        { 460, 82 } },
    { "second_screen_to_the_right", { 1366, 0, 1920, 1080 }, { 1366, 0, 1920, 1040 }, { 446, 604 },
        { 2103, 238 } },
    { "no_work_area_known", { 0, 0, 1366, 768 }, {}, { 821, 746 }, { 272, 11 } },
    // Under a panel, centred within the work area, the title bar inside it.
    { "results_window_under_gnomes_top_bar", { 0, 0, 1366, 768 }, { 0, 32, 1366, 736 },
        { 821, 746 }, { 272, 32 } },
    { "results_window_over_a_bottom_panel", { 0, 0, 1366, 768 }, { 0, 0, 1366, 724 }, { 821, 739 },
        { 272, 0 } },
    { "frame_a_pixel_under_the_top_bar", { 0, 0, 1366, 768 }, { 0, 83, 1366, 685 }, { 446, 604 },
        { 460, 123 } },
    { "fits_the_work_area_but_not_centred_on_the_screen", { 0, 0, 1366, 768 }, { 0, 0, 1366, 680 },
        { 446, 604 }, { 460, 38 } },
    { "top_bar_and_a_dock_on_the_left", { 0, 0, 1366, 768 }, { 70, 32, 1296, 736 }, { 821, 746 },
        { 307, 32 } },
    { "wider_than_the_work_area", { 0, 0, 800, 600 }, { 100, 0, 700, 600 }, { 821, 500 },
        { 100, 50 } },
    // QT_FONT_DPI=144 on 1280 x 1024: scale 1.5, so 853 x 683 of the window's pixels.
    { "taller_than_the_whole_screen", { 0, 0, 853, 683 }, { 0, 0, 853, 683 }, { 821, 746 },
        { 16, 0 } },
};

class FramePlace : public ::testing::TestWithParam<PlaceCase> { };

TEST_P(FramePlace, CentresOnTheScreenClearOfThePanels)
{
    const PlaceCase& row = GetParam();
    EXPECT_EQ(centredFramePosition(row.screen, row.workArea, row.frame), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, FramePlace, ::testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zodra
