#pragma once
// The sound-editing windows and commands, registered once at start-up.

namespace pw::gui {

struct Shell;

void registerSoundEditingWindows(Shell& shell);

}  // namespace pw::gui
