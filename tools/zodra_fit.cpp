// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a writer of the readings how much room each section leaves in its pane: for every
// section of a data file, the lines its pane still shows below it, at the results window's
// own size and font. A negative room is the lines the reader has to scroll for.
//   zodra-pack -o /tmp/texts.dat data/floral.txt && zodra-fit /tmp/texts.dat

#include "Unit2/Form2.h"
#include "common/application.h"
#include "engine/data_file.h"
#include "engine/horoscope_request.h"
#include "engine/horoscope_systems.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zodra {
namespace {

// The lines a pane still shows below its text: empty lines are added until the first that
// would need the scroll bar, which is how the person finds the end out of sight.
int room(QPlainTextEdit* memo, ResultPane& pane)
{
    const QScrollBar* bar = memo->verticalScrollBar();
    if (bar->maximum() > 0)
        return -bar->maximum();
    int added = 0;
    for (; added < 100; ++added) {
        pane.appendLine("");
        QApplication::processEvents();
        if (bar->maximum() > 0)
            break;
    }
    return added;
}

int run(const std::filesystem::path& file)
{
    Form2 results;
    for (const char* timer : { "Timer2", "Timer3" })
        results.findChild<QTimer*>(QString::fromLatin1(timer))->stop();
    results.show();
    for (const SystemRow& each : kSystemRows) {
        auto* memo = results.findChild<QPlainTextEdit*>(QString::fromLatin1(each.pane));
        for (int number = 1; number <= each.sections; ++number) {
            const std::string key = std::string("@") + each.letter + std::to_string(number);
            ResultPane& pane = results.pane(each.system);
            pane.clear();
            ReadSection(file, key, pane);
            if (memo->document()->isEmpty())
                continue;
            pane.clear();
            if (const std::string_view heading = paneHeading(each.system); !heading.empty())
                pane.appendLine(heading);
            ReadSection(file, key, pane);
            QApplication::processEvents();
            std::printf("%-5s room %+d\n", key.c_str(), room(memo, pane));
        }
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zodra-fit DATA_FILE\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    zodra::Application application(argc, argv);
    return zodra::run(argv[1]);
}
