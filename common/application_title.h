// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zodra {

// The program's title: the executable's file name without its folder, cut at its first full
// stop, every character after the first in lower case ("ZODRA.EXE" gives "Zodra").
QString applicationTitleFor(const QString& executablePath);
QString applicationTitle();

} // namespace zodra
