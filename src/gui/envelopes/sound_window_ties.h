#pragma once
// What the envelope, modulation and tracking generator windows share with the sound editor: they hide on a mode
// switch, refill when a program arrives or undo and redo change it, answer the undo keys, hand other keys to the
// computer-keyboard player, and switch the Sound they show through the shared "Sound" menu.

#include <QPoint>
#include <functional>

#include "gui/shell/shell.h"

class QWidget;

namespace pw::gui {

// Ties `window` to the program: `refill` runs while it is shown and the program changes, after an undo or redo,
// and after a Sound is chosen in the Sound menu the window popped. A mode switch hides the window.
void tieToProgram(QWidget& window, const Shell& shell, std::function<void()> refill);

// Opens the shared "Sound" menu at `globalAt` for `window` (tied with tieToProgram).
void popSoundMenu(QWidget& window, const Shell& shell, QPoint globalAt);

// The current Sound is a drum kit: the window hides and the drum editor opens. False when it is a normal Sound.
bool handOverToDrumEditor(QWidget& window, const Shell& shell);

}  // namespace pw::gui
