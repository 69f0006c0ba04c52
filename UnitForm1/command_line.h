// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the viewer's own command-line options on the terminal.
#pragma once

namespace zodra {

// --help and --version are answered on the terminal, as the command-line tools answer them,
// without opening a window. Anything else is left to Qt, which takes its own options. Tells
// whether an option was answered, so that the program has nothing more to do.
bool answeredOnTerminal(int argc, char** argv);

} // namespace zodra
