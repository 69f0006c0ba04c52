#pragma once

class QWidget;

namespace zodra {

// Puts a window, frame included, in the middle of its screen's free area; a window larger than
// the screen keeps its left and top edges on it.
void CenterOnScreen(QWidget* window);

} // namespace zodra
