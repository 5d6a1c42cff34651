#pragma once
// The shell's own windows: the byte-dump window `DebugMe` and the help viewer.

namespace pw::gui {

struct Shell;

void registerShellWindows(Shell& shell);

}  // namespace pw::gui
