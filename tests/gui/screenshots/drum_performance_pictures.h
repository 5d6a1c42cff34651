#pragma once
// The drum tools and the performance windows with content worth seeing: a named drum kit on the calibration pads,
// a drum module's program and trigger setup in the DM editor, mixer levels and a joystick position.

namespace pw::gui {

class Application;

void stageDrumAndPerformanceWindowsForPictures(Application& app);

}  // namespace pw::gui
