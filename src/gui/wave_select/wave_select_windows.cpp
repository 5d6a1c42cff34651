/*
 * Adds the wave select and sample names windows to the shell's registry. Each entry has a factory
 * that builds the window from a copy of the shell, and a setOpen callback that records its open
 * state in the session's window flags.
 */
#include "gui/wave_select/wave_select_windows.h"

#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/wave_select/sample_names_window.h"
#include "gui/wave_select/wave_select_window.h"
#include "session/session.h"

namespace pw::gui {

void registerWaveSelectWindows(Shell& shell) {
  WindowRegistry& registry = shell.windows;
  WindowFlags& flags = shell.session.state().Windows;
  registry.addWindow({.name = windows::WaveSelect,
                      .create = [shell](QWidget* parent) -> QWidget* { return new WaveSelectWindow(shell, parent); },
                      .setOpen = [&flags](bool open) { flags.WaveSelectOpen = open; }});
  registry.addWindow({.name = windows::SampleNames,
                      .create = [shell](QWidget* parent) -> QWidget* { return new SampleNamesWindow(shell, parent); },
                      .setOpen = [&flags](bool open) { flags.SampleNamesOpen = open; }});
}

}  // namespace pw::gui
