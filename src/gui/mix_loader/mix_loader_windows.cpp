/*
 * Registers the mix loader window, plus a file handler that passes a path to that window's
 * PRE_LOAD_ALL. The handler holds a pointer to the shell's registry and does nothing when windowAs
 * yields no window.
 */
#include "gui/mix_loader/mix_loader_windows.h"

#include "gui/mix_loader/mix_loader_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerMixLoaderWindow(Shell& shell) {
  shell.windows.addWindow({.name = windows::MixLoader, .create = [shell](QWidget* parent) -> QWidget* {
                             return new MixLoaderWindow(shell, parent);
                           }});
  WindowRegistry* registry = &shell.windows;
  shell.windows.addFileHandler(windows::MixLoader, [registry](const QString& path) {
    if (auto* loader = registry->windowAs<MixLoaderWindow>(windows::MixLoader)) loader->PRE_LOAD_ALL(path);
  });
}

}  // namespace pw::gui
