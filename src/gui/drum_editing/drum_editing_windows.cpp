/*
 * Registers the four drum windows with the window registry. Each gets a factory and a setter for
 * its WindowFlags open flag. The drum master is also registered as a command. Unlike plain
 * opening, that command sets the master's show-sound request and redraws it at once if it is
 * already visible.
 */
#include "gui/drum_editing/drum_editing_windows.h"

#include "gui/drum_editing/drum_gang_window.h"
#include "gui/drum_editing/drum_master_window.h"
#include "gui/drum_editing/drum_voice_window.h"
#include "gui/drum_editing/single_drum_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerDrumEditingWindows(Shell& shell) {
  WindowRegistry& registry = shell.windows;
  // The setters capture this reference to the session's window flags, not a copy.
  WindowFlags& flags = shell.session.state().Windows;
  registry.addWindow({.name = windows::DrumMaster,
                      .create = [shell](QWidget* parent) -> QWidget* { return new DrumMasterWindow(shell, parent); },
                      .setOpen = [&flags](bool open) { flags.DrumMasterOpen = open; }});
  // Opening the drum master from the program panel or an editor command asks it to show the current Sound.
  registry.addCommand(windows::DrumMaster, [shell]() mutable {
    // When the registry yields no drum master, the command does nothing.
    if (auto* master = shell.windows.windowAs<DrumMasterWindow>(windows::DrumMaster)) {
      master->requestShowSound();
      // A visible master gets no new show event, so it is redrawn here: all drums if ALL Drums is
      // checked, else CurrentSound. A hidden one acts on the request when its show event runs
      // activate.
      if (master->isVisible()) {
        master->Display(master->allDrumsEntry()->isChecked() ? -1 : shell.session.state().CurrentSound);
      }
      shell.windows.show(windows::DrumMaster);
    }
  });
  registry.addWindow({.name = windows::DrumEditor,
                      .create = [shell](QWidget* parent) -> QWidget* { return new SingleDrumWindow(shell, parent); },
                      .setOpen = [&flags](bool open) { flags.DrumWindowOpen = open; }});
  registry.addWindow({.name = windows::DrumGrid,
                      .create = [shell](QWidget* parent) -> QWidget* { return new DrumGangWindow(shell, parent); },
                      .setOpen = [&flags](bool open) { flags.DrumGangOpen = open; }});
  registry.addWindow({.name = windows::DrumVoice,
                      .create = [shell](QWidget* parent) -> QWidget* { return new DrumVoiceWindow(shell, parent); },
                      .setOpen = [&flags](bool open) { flags.DrumVoiceOpen = open; }});
}

}  // namespace pw::gui
