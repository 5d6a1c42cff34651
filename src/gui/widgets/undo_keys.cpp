#include "gui/widgets/undo_keys.h"

#include <QKeySequence>
#include <QShortcut>

namespace pw::gui {

void installUndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo) {
  const auto bind = [&window](const QKeySequence& keys, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, action);
  };
  bind(QKeySequence(Qt::CTRL | Qt::Key_Z), undo);
  bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo);
  bind(QKeySequence(Qt::CTRL | Qt::Key_Y), redo);
}

}  // namespace pw::gui
