#pragma once
// The drum tools: drum calibration `DrmCal`, the DM drum-module editor `DMedit` and its trigger window `Trig`.

namespace pw::gui {

struct Shell;

void registerDrumModuleWindows(Shell& shell);

}  // namespace pw::gui
