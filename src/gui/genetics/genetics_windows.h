#pragma once
// The genetics window `SndMut`.

namespace pw::gui {

struct Shell;

void registerGeneticsWindows(Shell& shell);

}  // namespace pw::gui
