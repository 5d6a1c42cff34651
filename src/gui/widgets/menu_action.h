#pragma once
// A named menu entry whose keys answer only in its own window (the main window's Edit entries bind the same keys).

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>

namespace pw::gui {

inline QAction* addMenuAction(QMenu* menu, const QString& text, const char* name, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) {
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
  }
  return action;
}

}  // namespace pw::gui
