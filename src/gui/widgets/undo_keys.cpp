/*
 * Binds the undo and redo key combinations as window-wide shortcuts. Each one calls the session
 * and refills the window only when the session reports that a step was taken.
 */
#include "gui/widgets/undo_keys.h"

#include <QKeySequence>
#include <QShortcut>

#include "session/session.h"

namespace pw::gui {

void installUndoKeys(QWidget& window, Session& session, std::function<void()> refill) {
  // The shortcuts are children of the window, so they live as long as it does; each one holds its
  // own copy of refill.
  const auto bind = [&window, refill](const QKeySequence& keys, std::function<bool()> step) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [step = std::move(step), refill] {
      // A false result means nothing was undone or redone, so the window is left as it is; an
      // empty refill is skipped.
      if (step() && refill) refill();
    });
  };
  bind(QKeySequence(Qt::CTRL | Qt::Key_Z), [&session] { return session.Undo(); });
  bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [&session] { return session.Redo(); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_Y), [&session] { return session.Redo(); });
}

}  // namespace pw::gui
