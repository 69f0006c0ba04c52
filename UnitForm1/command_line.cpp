// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the viewer's own command-line options on the terminal.
#include "UnitForm1/command_line.h"

#include <cstdio>
#include <cstring>

namespace zodra {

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

} // namespace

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

} // namespace zodra
