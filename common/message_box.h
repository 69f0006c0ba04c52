#pragma once

#include <QString>
#include <string_view>

class QWidget;

namespace zodra {

// The program's own way of telling the user something: no icon, one OK button, centred on the
// screen, the program's title as caption. Returns when the user has dismissed it.
void MessageBox(const QString& text);

// The program cannot work without its files: when the one of this name is in neither place the
// program looks, says "Файл <name> не найден!" in the message box and closes the window that
// needed it. Tells whether the file was missing.
bool closeIfMissing(QWidget* window, std::string_view fileName);

} // namespace zodra
