// Keeps a window's title empty for an X11 window manager.
#pragma once

class QWidget;

namespace zodra {

// Qt gives the window manager the program's name when a window's title is empty, so the title
// bar would read "Zodra". On X the title properties are emptied behind Qt each time the window
// shows, once it exists and before it is mapped. Other platforms get the title as Qt makes it.
void keepTitleEmptyForWindowManager(QWidget* window);

} // namespace zodra
