/*
 * Registers the program panel, program mixer, popup menus and the two compare views in the shell's
 * window registry, then adds the edit commands. Each create lambda captures the Shell by copy, so
 * every window is built later, on demand, from its own Shell value. Only the mixer entry has a
 * setOpen hook, which writes its open state into the session's AppState.
 */
#include "gui/sound_editing/sound_editing_windows.h"

#include "gui/shell/main_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/compare_view.h"
#include "gui/sound_editing/edit_commands.h"
#include "gui/sound_editing/popup_menus.h"
#include "gui/sound_editing/program_mixer_window.h"
#include "gui/sound_editing/program_panel.h"
#include "session/session.h"

namespace pw::gui {

void registerSoundEditingWindows(Shell& shell) {
  WindowRegistry& registry = shell.windows;
  // Captured by reference in the mixer's setOpen, so that hook writes into the session's own state
  // rather than into a copy.
  AppState& state = shell.session.state();
  // The panel lives in the main window's main area, not in a window of its own.
  registry.addWindow(
      {.name = windows::ProgramPanel,
       .create = [shell](QWidget*) -> QWidget* { return new ProgramPanel(shell, shell.mainWindow.mainArea()); },
       .rememberGeometry = false});
  registry.addWindow({.name = windows::ProgramMixer,
                      .create = [shell](QWidget* parent) -> QWidget* { return new ProgramMixerWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.ProgramMixerOpen = open; }});
  registry.addWindow({.name = windows::PopupMenus,
                      .create = [shell](QWidget* parent) -> QWidget* { return new PopupMenus(shell, parent); },
                      .rememberGeometry = false});
  // Both compare entries build a CompareView: this one keeps the constructor's default source, and
  // the item compare below passes Source::GivenItems.
  registry.addWindow({.name = windows::ProgramCompare,
                      .create = [shell](QWidget* parent) -> QWidget* { return new CompareView(shell, parent); }});
  registry.addWindow({.name = windows::ItemCompare, .create = [shell](QWidget* parent) -> QWidget* {
                        return new CompareView(shell, parent, CompareView::Source::GivenItems);
                      }});
  addEditCommands(shell);
}

}  // namespace pw::gui
