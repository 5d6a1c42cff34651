#pragma once
// The mix, effects and global windows: for now the global settings window `Globals`, the effects editor `fxf` and
// its "Copy Effect" window `CopyFX`.

namespace pw::gui {

struct Shell;

void registerMixFxGlobalWindows(Shell& shell);

}  // namespace pw::gui
