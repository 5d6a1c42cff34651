#pragma once
// The mix editor: the mix window `A_Mix` in the main window (Mix mode), "MIX Parameters" `oxmix` and
// "Mix - All Channels" `MixGang`.

namespace pw::gui {

struct Shell;

void registerMixEditingWindows(Shell& shell);

}  // namespace pw::gui
