// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped readings as a person sees them in the results window: every section, with its
// heading, fits its pane at the window's size, so that nobody has to scroll for its end.

#include "Unit2/Form2.h"
#include "engine/data_file.h"
#include "engine/horoscope_request.h"
#include "engine/horoscope_systems.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace zodra {
namespace {

TEST(ShippedTexts, EverySectionFitsItsPaneUnscrolled)
{
    Form2 results;
    // Only the panes are looked at here; the pictures of the blink are not in this folder.
    for (const char* timer : { "Timer2", "Timer3" })
        results.findChild<QTimer*>(QString::fromLatin1(timer))->stop();
    results.show();
    int overflowing = 0;
    for (const SystemRow& each : kSystemRows) {
        auto* memo = results.findChild<QPlainTextEdit*>(QString::fromLatin1(each.pane));
        ASSERT_NE(memo, nullptr) << each.pane;
        for (int number = 1; number <= each.sections; ++number) {
            const std::string key = std::string("@") + each.letter + std::to_string(number);
            ResultPane& pane = results.pane(each.system);
            pane.clear();
            if (const std::string_view heading = paneHeading(each.system); !heading.empty())
                pane.appendLine(heading);
            ReadSection(std::filesystem::path(ZODRA_DATA_FILE), key, pane);
            QApplication::processEvents();
            const int hidden = memo->verticalScrollBar()->maximum();
            if (hidden > 0)
                ++overflowing;
            EXPECT_EQ(hidden, 0) << key << " runs " << hidden << " line(s) past its pane";
        }
    }
    EXPECT_EQ(overflowing, 0);
}

} // namespace
} // namespace zodra
