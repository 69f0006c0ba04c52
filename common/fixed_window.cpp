// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up that both of the program's windows share.
#include "common/fixed_window.h"

#include "common/picture_file.h"
#include "platform/no_maximizing.h"
#include "platform/screen_centre.h"
#include "platform/window_title.h"

#include <QIcon>
#include <QWidget>

namespace zodra {

QFont windowFont(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

void setUpFixedWindow(QWidget* window, const QSize& clientSize, const QString& icon)
{
    window->setFixedSize(clientSize);
    window->setWindowTitle(QString());
    window->setWindowIcon(QIcon(builtInPicture(icon)));
    // Black, and the text of its fields and panes white on black.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    window->setPalette(palette);
    placeInScreenCentreOnce(window);
    keepTitleBlankForWindowManager(window);
    refuseMaximizing(window);
}

} // namespace zodra
