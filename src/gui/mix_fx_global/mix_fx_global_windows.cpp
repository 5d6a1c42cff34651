#include "gui/mix_fx_global/mix_fx_global_windows.h"

#include "gui/mix_fx_global/global_settings_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerMixFxGlobalWindows(Shell& shell) {
  AppState& state = shell.session.state();
  shell.windows.addWindow(
      {.name = windows::GlobalSettings,
       .create = [shell](QWidget* parent) -> QWidget* { return new GlobalSettingsWindow(shell, parent); },
       .setOpen = [&state](bool open) { state.Windows.GlobalSettingsOpen = open; }});
}

}  // namespace pw::gui
