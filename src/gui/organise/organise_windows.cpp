#include "gui/organise/organise_windows.h"

#include "gui/organise/dump_all_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerOrganiseWindows(Shell& shell) {
  AppState& state = shell.session.state();
  WindowRegistry& registry = shell.windows;
  registry.addWindow({.name = windows::DumpAll,
                      .create = [shell](QWidget* parent) -> QWidget* { return new DumpAllWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.DumpAllOpen = open; }});
  registry.addFileHandler(windows::DumpAll, [&registry](const QString& path) {
    if (auto* window = registry.windowAs<DumpAllWindow>(windows::DumpAll)) window->PRE_LOAD_ALL(path);
  });
}

}  // namespace pw::gui
