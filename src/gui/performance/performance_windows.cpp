/*
 * Registers the three performance tool windows in the shell's window registry by name. Each gets a
 * factory that builds the window under the parent it is given. Each lambda copies the Shell, so
 * the factory holds its own Shell after this call returns.
 */
#include "gui/performance/performance_windows.h"

#include "gui/performance/channel_mixer_window.h"
#include "gui/performance/controllers_window.h"
#include "gui/performance/joystick_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"

namespace pw::gui {

void registerPerformanceWindows(Shell& shell) {
  shell.windows.addWindow({.name = windows::ChannelMixer, .create = [shell](QWidget* parent) -> QWidget* {
                             return new ChannelMixerWindow(shell, parent);
                           }});
  shell.windows.addWindow({.name = windows::Controllers, .create = [shell](QWidget* parent) -> QWidget* {
                             return new ControllersWindow(shell, parent);
                           }});
  shell.windows.addWindow({.name = windows::Joystick, .create = [shell](QWidget* parent) -> QWidget* {
                             return new JoystickWindow(shell, parent);
                           }});
}

}  // namespace pw::gui
