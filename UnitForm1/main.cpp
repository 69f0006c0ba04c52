#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "common/application.h"
#include "common/font_configuration.h"

#include <cstdio>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr const char* kUsage
    = "Usage: Zodra\n"
      "\n"
      "Zodra, a horoscope viewer. Type a date of birth into the main window and\n"
      "press Enter (or click the golden door) to read what five horoscope\n"
      "systems say about it: the European zodiac sign, the Chinese year, the\n"
      "Slavic month sign, the flower of the ten-day period and the numerology\n"
      "of the day. The interface and the texts are in Russian.\n"
      "\n"
      "The data file Zodra.dat and the pictures krug.bmp, koto.bmp and kotz.bmp\n"
      "are read from the current folder, or else from the installed data folder\n"
      "(share/zodra beside the folder that holds the program).\n"
      "\n"
      "  --help     show this text\n"
      "  --version  show the version\n";

// --help and --version are answered on the terminal, as the command-line tools answer them,
// without opening a window. Anything else is left to Qt, which takes its own options.
bool answeredOnTerminal(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("Zodra " ZODRA_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (answeredOnTerminal(argc, argv))
        return 0;
#ifdef __GLIBC__
    // Besides the font reader below, whose work at start-up measured no slower for it, the
    // program's threads (the display connection's reader, the accessibility bus, Qt's helpers)
    // allocate little: one heap serves them all, instead of a heap of their own each, which
    // saves about 100 KB.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Read while the application connects to the display, which needs no fonts.
    zodra::FontConfigurationReader fonts;
    zodra::Application application(argc, argv);
    fonts.wait();
    zodra::Form1 form1;
    QObject::connect(&form1, &zodra::Form1::closed, &application, &QApplication::quit);
    // Showing asks the display to map the main window; the results window, hidden until the
    // first request, is made while the display does that.
    form1.show();
    zodra::Form2 form2(&form1);
    form1.setResultsWindow(&form2);
    return application.exec();
}
