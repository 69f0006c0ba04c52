// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up that both of the program's windows share.
#pragma once

#include <QFont>
#include <Qt>

class QSize;
class QString;
class QWidget;

namespace zodra {

// Both windows: a single fixed border, system menu and minimize button, no maximize.
inline constexpr Qt::WindowFlags kFixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

// The windows' own font, "MS Sans Serif", at a height in pixels.
QFont windowFont(int pixels);

// A window of a fixed client size, black, with its own icon and a title bar without a title.
// The first time it shows, the whole window, frame included, goes to the middle of its screen;
// after that it stays wherever the person leaves it.
void setUpFixedWindow(QWidget* window, const QSize& clientSize, const QString& icon);

} // namespace zodra
