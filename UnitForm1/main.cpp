// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the viewer.
#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "UnitForm1/command_line.h"
#include "common/application.h"
#include "platform/allocator.h"
#include "platform/font_configuration.h"
#include "platform/qt_platform.h"

int main(int argc, char** argv)
{
    if (const auto status = zodra::answerBeforeTheApplication(argc, argv))
        return *status;
    zodra::tuneAllocator();
    zodra::QtCommandLine qtCommandLine = zodra::chooseQtPlatform(argc, argv);
    // Read while the application connects to the display, which needs no fonts.
    zodra::FontConfigurationReader fonts;
    zodra::Application application(qtCommandLine.argc(), qtCommandLine.argv());
    // A wrong command line ends the program here, but only once the font configuration has
    // been read, so that nothing of it is left half made on the way out.
    const auto status = zodra::answerAfterTheApplication(QCoreApplication::arguments());
    fonts.wait();
    if (status)
        return *status;
    zodra::Form1 form1;
    QObject::connect(&form1, &zodra::Form1::closed, &application, &QApplication::quit);
    // Showing asks the display to map the main window; the results window, hidden until the
    // first request, is made while the display does that.
    form1.show();
    zodra::Form2 form2(&form1);
    form1.setResultsWindow(&form2);
    return application.exec();
}
