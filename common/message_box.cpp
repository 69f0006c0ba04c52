// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/message_box.h"

#include "common/application_title.h"
#include "platform/screen_centre.h"

#include <QWidget>

namespace zodra {

void showProgramBox(QMessageBox::Icon icon, QWidget* window, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, window);
    // Qt puts a box with a parent over the middle of that window; the program's stand in the
    // middle of the screen, as its windows do.
    placeInScreenCentreOnce(&box);
    box.exec();
}

void MessageBox(QWidget* window, const QString& text)
{
    showProgramBox(QMessageBox::NoIcon, window, text);
}

} // namespace zodra
