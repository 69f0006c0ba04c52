// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the viewer's own command line on the terminal.
#pragma once

#include <QStringList>
#include <optional>

namespace zodra {

// -h/--help, -v/--version and a mistake on the command line are answered on the terminal, as
// the command-line tools answer them, without opening a window. Each gives the status to end
// with, or nothing when the viewer goes on.
//
// Qt takes its own options (-platform, -style, -session and the others) out of the arguments
// as the application object is made, and making it needs the display. So the command line is
// read twice: before the application, where one that is the viewer's alone is answered, so
// that help and version need no display; and after it, where what Qt has left is the viewer's,
// and anything it does not know is a mistake.
std::optional<int> answerBeforeTheApplication(int argc, char** argv);
std::optional<int> answerAfterTheApplication(const QStringList& arguments);

} // namespace zodra
