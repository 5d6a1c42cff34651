#pragma once
// The undo keys every editor window answers: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo. They work anywhere in
// the window, whichever control has the focus; `undo` and `redo` reach the session's undo history and refill the
// window from its record.

#include <QWidget>
#include <functional>

namespace pw::gui {

void installUndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo);

}  // namespace pw::gui
