#pragma once
// The main window's "&Edit" menu and the compare key: undo and redo of the session's edits (Ctrl+Z, Ctrl+Shift+Z
// and Ctrl+Y from every window), the entries naming what they undo and redo ("&Undo Filter Frq"), the compare
// switch (F7 and a toolbar toggle) and the compare view.

namespace pw::gui {

struct Shell;

void addEditCommands(Shell& shell);

}  // namespace pw::gui
