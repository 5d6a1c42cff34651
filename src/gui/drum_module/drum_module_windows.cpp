/*
 * Registers the three drum-tool windows in the shell's window registry, each under its window
 * name. Each entry carries a factory that builds the window when it is needed, using the given
 * parent.
 */
#include "gui/drum_module/drum_module_windows.h"

#include "gui/drum_module/dm_editor_window.h"
#include "gui/drum_module/drum_calibration_window.h"
#include "gui/drum_module/trigger_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"

namespace pw::gui {

void registerDrumModuleWindows(Shell& shell) {
  // The `[shell]` capture copies the Shell into each factory, so the factory does not refer back
  // to the caller's Shell object.
  shell.windows.addWindow({.name = windows::DrumCalibration, .create = [shell](QWidget* parent) -> QWidget* {
                             return new DrumCalibrationWindow(shell, parent);
                           }});
  shell.windows.addWindow({.name = windows::DmEditor, .create = [shell](QWidget* parent) -> QWidget* {
                             return new DmEditorWindow(shell, parent);
                           }});
  shell.windows.addWindow({.name = windows::Trigger, .create = [shell](QWidget* parent) -> QWidget* {
                             return new TriggerWindow(shell, parent);
                           }});
}

}  // namespace pw::gui
