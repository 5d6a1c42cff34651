#pragma once
// Registers the drum editor's four windows: the drum master (also as the command that asks it to show the current
// Sound), the single-drum window, the gang editor and the drum voice selector.

namespace pw::gui {

struct Shell;

void registerDrumEditingWindows(Shell& shell);

}  // namespace pw::gui
