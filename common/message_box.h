#pragma once

#include <QString>

namespace zodra {

// The program's own way of telling the user something: no icon, one OK button, centred on the
// screen, the program's title as caption. Returns when the user has dismissed it.
void MessageBox(const QString& text);

} // namespace zodra
