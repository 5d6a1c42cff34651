/*
 * Registers the mix editor's three windows with the shell's window registry, each through a
 * factory that builds the window from a copy of the shell, so the registry can create them when
 * they are first opened.
 */
#include "gui/mix_editing/mix_editing_windows.h"

#include "gui/mix_editing/mix_all_channels_window.h"
#include "gui/mix_editing/mix_parameters_window.h"
#include "gui/mix_editing/mix_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerMixEditingWindows(Shell& shell) {
  WindowRegistry& registry = shell.windows;
  AppState& state = shell.session.state();
  // Like the program panel, the mix window lives in the main window's main area, placed by the mode switch.
  registry.addWindow({.name = windows::MixWindow,
                      .create = [shell](QWidget*) -> QWidget* { return new MixWindow(shell, shell.mainWindow.mainArea()); },
                      .setOpen = [&state](bool open) { state.Windows.MixWindowOpen = open; },
                      .rememberGeometry = false});
  // These two entries pass only a name and a factory, so every other registry setting keeps its
  // default value, and they take the parent the registry hands over.
  registry.addWindow({.name = windows::MixParameters, .create = [shell](QWidget* parent) -> QWidget* {
                        return new MixParametersWindow(shell, parent);
                      }});
  registry.addWindow({.name = windows::MixAllChannels, .create = [shell](QWidget* parent) -> QWidget* {
                        return new MixAllChannelsWindow(shell, parent);
                      }});
}

}  // namespace pw::gui
