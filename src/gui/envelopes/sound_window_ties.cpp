#include "gui/envelopes/sound_window_ties.h"

#include <QMenu>
#include <QWidget>
#include <memory>

#include "gui/app/qt_user_interface.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/popup_menus.h"
#include "gui/widgets/undo_keys.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The window that popped the shared Sound menu last: only it follows the choice.
const char* const SoundMenuOwner = "pwSoundMenuOwner";

}  // namespace

void tieToProgram(QWidget& window, const Shell& shell, std::function<void()> refill) {
  // A received program raises several notifications at once (loaded, names, undo cleared): one refill serves them.
  auto pending = std::make_shared<bool>(false);
  const auto refillSoon = [&window, refill, pending] {
    if (*pending) return;
    *pending = true;
    QMetaObject::invokeMethod(
        &window,
        [&window, refill, pending] {
          *pending = false;
          if (window.isVisible()) refill();
        },
        Qt::QueuedConnection);
  };
  QObject::connect(&shell.ui, &QtUserInterface::coreEvent, &window, [&window, refillSoon](CoreEvent event) {
    switch (event) {
      case CoreEvent::ModeChanged: window.hide(); break;
      case CoreEvent::ProgramLoaded:
      case CoreEvent::ProgramNamesChanged:
      case CoreEvent::UndoChanged:
        if (window.isVisible()) refillSoon();
        break;
      default: break;
    }
  });
  installUndoKeys(window, shell.session, refill);
  shell.noteInput.attach(&window);
  if (QMenu* menu = popupMenu(shell.windows, QStringLiteral("Sound"))) {
    // Queued, so the entry's own handler has made the Sound current before the window shows it.
    QObject::connect(
        menu, &QMenu::triggered, &window,
        [menu, &window, refill](QAction* entry) {
          bool isSound = false;
          entry->data().toInt(&isSound);
          if (isSound && menu->property(SoundMenuOwner).value<QObject*>() == &window) refill();
        },
        Qt::QueuedConnection);
  }
}

void popSoundMenu(QWidget& window, const Shell& shell, QPoint globalAt) {
  QMenu* menu = popupMenu(shell.windows, QStringLiteral("Sound"));
  if (menu == nullptr) return;
  menu->setProperty(SoundMenuOwner, QVariant::fromValue<QObject*>(&window));
  menu->popup(globalAt);
}

bool handOverToDrumEditor(QWidget& window, const Shell& shell) {
  if (!shell.session.program().isDrumKit(shell.session.state().CurrentSound)) return false;
  window.hide();
  if (shell.windows.canOpen(windows::DrumEditor)) shell.windows.open(windows::DrumEditor);
  return true;
}

}  // namespace pw::gui
