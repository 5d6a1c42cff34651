/*
 * Registers three windows with the shell's window registry, and each one is built on demand by a
 * factory that captures a copy of the shell. Two of them write their open state into the session's
 * window flags through a reference to the app state. The copy-effect window registers no open
 * callback.
 */
#include "gui/mix_fx_global/mix_fx_global_windows.h"

#include "gui/mix_fx_global/copy_effect_window.h"
#include "gui/mix_fx_global/effects_editor_window.h"
#include "gui/mix_fx_global/global_settings_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerMixFxGlobalWindows(Shell& shell) {
  AppState& state = shell.session.state();
  // This flag follows both opening and closing as given. The effects editor's flag below, once
  // set, stays set.
  shell.windows.addWindow(
      {.name = windows::GlobalSettings,
       .create = [shell](QWidget* parent) -> QWidget* { return new GlobalSettingsWindow(shell, parent); },
       .setOpen = [&state](bool open) { state.Windows.GlobalSettingsOpen = open; }});
  // Once loaded, the effects editor follows every effects dump that arrives, shown or not.
  shell.windows.addWindow(
      {.name = windows::EffectsEditor,
       .create = [shell](QWidget* parent) -> QWidget* { return new EffectsEditorWindow(shell, parent); },
       .setOpen = [&state](bool open) { state.Windows.EffectsEditorOpen = state.Windows.EffectsEditorOpen || open; }});
  shell.windows.addWindow({.name = windows::CopyEffect, .create = [shell](QWidget* parent) -> QWidget* {
                             return new CopyEffectWindow(shell, parent);
                           }});
}

}  // namespace pw::gui
