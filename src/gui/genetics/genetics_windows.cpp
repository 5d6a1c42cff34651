/*
 * Registers the genetics window with the shell's window registry. Its factory builds a
 * GeneticsWindow under the given parent, and opening or closing the window records the flag in the
 * session's window state.
 */
#include "gui/genetics/genetics_windows.h"

#include "gui/genetics/genetics_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerGeneticsWindows(Shell& shell) {
  AppState& state = shell.session.state();
  shell.windows.addWindow({.name = windows::Genetics,
                           .create = [shell](QWidget* parent) -> QWidget* { return new GeneticsWindow(shell, parent); },
                           .setOpen = [&state](bool open) { state.Windows.GeneticsOpen = open; }});
}

}  // namespace pw::gui
