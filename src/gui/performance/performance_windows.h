#pragma once
// The performance tool windows: channel mixer `Chn16`, controller panel `sendCC`, joystick pad `jsk`.

namespace pw::gui {

struct Shell;

void registerPerformanceWindows(Shell& shell);

}  // namespace pw::gui
