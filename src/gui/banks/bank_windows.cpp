/*
 * Registers the three bank select windows and the bank compare window with the shell's window
 * registry. Each select window gets a factory that builds a BankSelectWindow of its dump kind, and
 * a setter that records its open state in one AppState window flag, picked by a member pointer.
 * The compare window gets a factory only.
 */
#include "gui/banks/bank_windows.h"

#include "gui/banks/bank_compare_window.h"
#include "gui/banks/bank_select_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

namespace {

void registerBankWindow(Shell& shell, DumpKind kind, const QString& name, bool WindowFlags::*flag) {
  // The setOpen lambda keeps a reference to this AppState, and writes the chosen flag through the
  // member pointer.
  AppState& state = shell.session.state();
  shell.windows.addWindow(
      {.name = name,
       .create = [shell, kind](QWidget* parent) -> QWidget* { return new BankSelectWindow(kind, shell, parent); },
       .setOpen = [&state, flag](bool open) { state.Windows.*flag = open; }});
}

}  // namespace

void registerBankWindows(Shell& shell) {
  registerBankWindow(shell, DumpKind::Program, windows::ProgramSelect, &WindowFlags::ProgramBankWindowOpen);
  registerBankWindow(shell, DumpKind::Mix, windows::MixSelect, &WindowFlags::MixBankWindowOpen);
  registerBankWindow(shell, DumpKind::Effects, windows::EffectsSelect, &WindowFlags::EffectsBankWindowOpen);
  shell.windows.addWindow({.name = windows::BankCompare, .create = [shell](QWidget* parent) -> QWidget* {
                             return new BankCompareWindow(shell, parent);
                           }});
}

}  // namespace pw::gui
