#pragma once
// The undo keys every editor window answers: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, through the session's
// undo history. They work anywhere in the window, whichever control has the focus; after a step `refill` shows
// the window's record again.

#include <QWidget>
#include <functional>

namespace pw {
class Session;
}

namespace pw::gui {

void installUndoKeys(QWidget& window, Session& session, std::function<void()> refill);

}  // namespace pw::gui
