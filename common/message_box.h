// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zodra {

// A box of the program's: the icon, the text, one OK button and the program's title as
// caption, centred on the screen frame included. It belongs to the window it speaks for, so
// that window managers and compositors keep it with that window. Returns when the user has
// dismissed it.
void showProgramBox(QMessageBox::Icon icon, QWidget* window, const QString& text);

// The program's own way of telling the user something: a program box with no icon.
void MessageBox(QWidget* window, const QString& text);

} // namespace zodra
