/*
 * Builds the Edit menu: undo, redo, a checkable compare toggle also placed on the main toolbar,
 * and an entry that opens the program compare window. One refresh lambda sets the four actions'
 * texts and their enabled and checked states. It runs at setup, when the menu is about to show,
 * after each compare toggle, and on undo-change, program-load and mode-change events. Undo and
 * redo stay enabled while comparing, even when the history is empty.
 */
#include "gui/sound_editing/edit_commands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

#include "gui/app/qt_user_interface.h"
#include "gui/shell/main_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

QAction* entry(QMenu* menu, const QString& caption, const char* name, const QList<QKeySequence>& keys) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  // The main window's keys; each editor window binds the same keys for itself (installUndoKeys), as one
  // application-wide binding beside them would make every press ambiguous and do nothing.
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

// Two programs side by side, the edited one marked: the compare key's picture.
QIcon compareIcon() {
  QIcon icon;
  // Two pixmaps are drawn, one for the Off state and one for the On state shown while the
  // checkable compare action is checked; only the box fills differ between them.
  for (bool on : {false, true}) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x33, 0x3b, 0x47), 1.5));
    p.setBrush(on ? QColor(0xf0, 0xc0, 0x40) : QColor(0xdd, 0xe3, 0xea));
    // The boxes span x 2.5–15.5 and 16.5–29.5, leaving a one-pixel gap between them inside the
    // 32-pixel square.
    p.drawRoundedRect(QRectF(2.5, 6.5, 13, 19), 2, 2);
    p.setBrush(on ? QColor(0xdd, 0xe3, 0xea) : QColor(0x6c, 0xa8, 0xe0));
    p.drawRoundedRect(QRectF(16.5, 6.5, 13, 19), 2, 2);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(2.5, 6.5, 13, 19), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRectF(16.5, 6.5, 13, 19), Qt::AlignCenter, QStringLiteral("B"));
    // The painter is ended before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pixmap, QIcon::Normal, on ? QIcon::On : QIcon::Off);
  }
  return icon;
}

// An empty text leaves the verb alone: "&Undo" with "Filter Frq" becomes "&Undo Filter Frq", and
// with "" stays "&Undo".
QString withText(const QString& verb, const std::string& text) {
  return text.empty() ? verb : verb + QStringLiteral(" ") + qText(text);
}

}  // namespace

void addEditCommands(Shell& shell) {
  MainWindow& main = shell.mainWindow;
  Session& session = shell.session;
  auto* menu = new QMenu(QStringLiteral("&Edit"), &main);
  menu->setObjectName(QStringLiteral("mnuEdit"));
  menu->menuAction()->setObjectName(QStringLiteral("mnuEditTitle"));
  // After the File menu, where desktop programs keep it.
  const QList<QAction*> titles = main.menuBar()->actions();
  // Inserting before the second title puts the menu right after the first; with fewer than two
  // titles, nullptr appends it at the end.
  main.menuBar()->insertMenu(titles.size() > 1 ? titles.at(1) : nullptr, menu);

  QAction* undo = entry(menu, QStringLiteral("&Undo"), "mnuUndo", {QKeySequence(QStringLiteral("Ctrl+Z"))});
  QAction* redo = entry(menu, QStringLiteral("&Redo"), "mnuRedo",
                        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
  menu->addSeparator();
  QAction* compare = entry(menu, QStringLiteral("&Compare with Received"), "mnuCompare", {QKeySequence(Qt::Key_F7)});
  compare->setCheckable(true);
  compare->setIcon(compareIcon());
  compare->setToolTip(QStringLiteral("Compare: play the program as received or as edited (F7)"));
  QAction* view = menu->addAction(QStringLiteral("Compare &View..."));
  view->setObjectName(QStringLiteral("mnuCompareView"));

  // The toolbar gets the same action only if a toolbar named "Toolbar1" exists, so its check state
  // follows the menu entry.
  if (auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))) {
    toolbar->addSeparator();
    toolbar->addAction(compare);
    if (QWidget* button = toolbar->widgetForAction(compare)) {
      button->setObjectName(QStringLiteral("compare"));
      button->setAccessibleName(QStringLiteral("Compare"));
    }
  }

  auto refresh = [&session, undo, redo, compare, view] {
    UndoHistory& history = session.undoHistory();
    undo->setText(withText(QStringLiteral("&Undo"), history.undoText()));
    // While comparing, undo and redo stay enabled even with nothing in the history.
    undo->setEnabled(history.canUndo() || session.comparing());
    redo->setText(withText(QStringLiteral("&Redo"), history.redoText()));
    redo->setEnabled(history.canRedo() || session.comparing());
    compare->setEnabled(session.canCompare());
    compare->setChecked(session.comparing());
    view->setEnabled(session.canCompare());
  };
  QObject::connect(undo, &QAction::triggered, &main, [&session] { session.Undo(); });
  QObject::connect(redo, &QAction::triggered, &main, [&session] { session.Redo(); });
  // Refreshes right after toggling so the check mark matches the new state without waiting for a
  // core event.
  QObject::connect(compare, &QAction::triggered, &main, [&session, refresh] {
    session.Toggle_Compare();
    refresh();
  });
  WindowRegistry& registry = shell.windows;
  // Goes through `open()`, so a command registered under `ProgramCompare` would run instead of the
  // window being shown.
  QObject::connect(view, &QAction::triggered, &main, [&registry] { registry.open(windows::ProgramCompare); });
  // Refreshing as the menu opens keeps the undo and redo texts current.
  QObject::connect(menu, &QMenu::aboutToShow, &main, refresh);
  QObject::connect(&shell.ui, &QtUserInterface::coreEvent, &main, [refresh](CoreEvent event) {
    if (event == CoreEvent::UndoChanged || event == CoreEvent::ProgramLoaded || event == CoreEvent::ModeChanged) {
      refresh();
    }
  });
  // Sets the starting state before any event arrives.
  refresh();
}

}  // namespace pw::gui
