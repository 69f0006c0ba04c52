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

// A window of a fixed client size, black, with an empty title and its own icon.
void setUpFixedWindow(QWidget* window, const QSize& clientSize, const QString& icon);

// Puts a window, frame included, in the middle of its screen's free area; a window larger than
// the screen keeps its left and top edges on it.
void centerOnScreen(QWidget* window);

} // namespace zodra
