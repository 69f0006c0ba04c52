// SPDX-License-Identifier: GPL-3.0-or-later
// Takes screenshots of the viewer's two windows without a display: creates the real windows on
// Qt's offscreen platform, types 15.08.1985, runs the request and saves both windows as PNGs,
// the results window as it opens and again after its title flicker and the first blink step.
// Run it in the run folder (it reads Zodra.dat and the pictures from there):
//   cd build/bin && ./zodra-screenshots ../screenshots

#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "common/application.h"
#include "common/clickable_label.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace zodra {
namespace {

// Does at once what a window's timer, found by its name, does when its time comes.
void fire(QWidget* window, const char* timer)
{
    if (auto* found = window->findChild<QTimer*>(QString::fromLatin1(timer)))
        QMetaObject::invokeMethod(found, "timeout");
    else
        std::fprintf(stderr, "zodra-screenshots: the window has no timer %s\n", timer);
}

bool save(QWidget* window, const QDir& folder, const QString& name)
{
    const QString path = folder.absoluteFilePath(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "zodra-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int run(const QDir& folder)
{
    Form1 form1;
    Form2 form2(&form1);
    form1.setResultsWindow(&form2);
    form1.show();
    if (!QTest::qWaitForWindowActive(&form1))
        return EXIT_FAILURE;

    // Typed as a person types: the focus moves on by itself after the day and the month.
    QTest::mouseClick(form1.findChild<QLineEdit*>(QStringLiteral("Edit1")), Qt::LeftButton);
    for (const char* keys : { "15", "08", "1985" })
        QTest::keyClicks(QApplication::focusWidget(), keys);
    QTest::qWait(300);
    bool saved = save(&form1, folder, QStringLiteral("form1.png"));

    // The request returns only when the results window closes, so it is photographed and
    // closed from inside its own event loop.
    bool resultsShown = false;
    QTimer::singleShot(300, &form2, [&] {
        resultsShown = form2.isVisible();
        if (resultsShown) {
            saved = save(&form2, folder, QStringLiteral("form2.png")) && saved;
            // What the timers do a few seconds later: the titles flicker, the cat shuts its eyes.
            fire(&form2, "Timer3");
            fire(&form2, "Timer2");
            saved = save(&form2, folder, QStringLiteral("form2-animated.png")) && saved;
        }
        form2.close();
    });
    QTest::mouseClick(form1.findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
    if (!resultsShown)
        std::fprintf(stderr, "zodra-screenshots: the results window did not open\n");
    return saved && resultsShown ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zodra

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: zodra-screenshots FOLDER   (run it in the run folder)\n", stderr);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    zodra::Application application(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zodra-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    return zodra::run(folder);
}
