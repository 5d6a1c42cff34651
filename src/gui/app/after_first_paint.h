#pragma once
// Work that can wait for the first window: the action runs once, just after the window's first paint has been
// handled, so the window is on the screen before it. A window the platform never paints (started minimised)
// gets the action a second after it was shown.

#include <functional>

class QWidget;

namespace pw::gui {

void runAfterFirstPaint(QWidget* window, std::function<void()> action);

}  // namespace pw::gui
