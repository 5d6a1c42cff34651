/*
 * Registers the dump-all manager, bank organiser and patch view with the shell's window registry.
 * Each window gets a factory that builds it under a given parent, and a callback that records
 * whether it is open in the session's AppState window flags. The dump-all manager also gets a file
 * handler, and the patch view gets a command that loads the current bank into it and then shows
 * it.
 */
#include "gui/organise/organise_windows.h"

#include "gui/organise/dump_all_window.h"
#include "gui/organise/organizer_window.h"
#include "gui/organise/patch_view_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerOrganiseWindows(Shell& shell) {
  AppState& state = shell.session.state();
  WindowRegistry& registry = shell.windows;
  // The setOpen lambdas hold a reference to the session's AppState, so the registry writes the
  // open flag straight into the session state.
  registry.addWindow({.name = windows::DumpAll,
                      .create = [shell](QWidget* parent) -> QWidget* { return new DumpAllWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.DumpAllOpen = open; }});
  registry.addFileHandler(windows::DumpAll, [&registry](const QString& path) {
    // Only acts when the registry can hand back an existing DumpAllWindow; otherwise the path is
    // dropped.
    if (auto* window = registry.windowAs<DumpAllWindow>(windows::DumpAll)) window->PRE_LOAD_ALL(path);
  });
  registry.addWindow({.name = windows::Organizer,
                      .create = [shell](QWidget* parent) -> QWidget* { return new OrganizerWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.OrganizerOpen = open; }});
  registry.addWindow({.name = windows::PatchView,
                      .create = [shell](QWidget* parent) -> QWidget* { return new PatchViewWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.PatchViewOpen = open; }});
  // The main window's "Patch View and Print": the bank the bank windows show, as the bank tables hold it.
  registry.addCommand(windows::PatchView, [&registry] {
    // Show_CurrentBank already shows the window itself; registry.show then shows it again through
    // the registry.
    if (auto* window = registry.windowAs<PatchViewWindow>(windows::PatchView)) {
      window->Show_CurrentBank();
      registry.show(windows::PatchView);
    }
  });
}

}  // namespace pw::gui
