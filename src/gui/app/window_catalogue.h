#pragma once
// Every window and command the program has, registered once at start-up. Each subsystem folder provides one
// registration function; this is the only list of them.

namespace pw::gui {

struct Shell;

void registerAllWindows(Shell& shell);

}  // namespace pw::gui
