#pragma once
// The program panel, the program mixer, the compare view and the shared popup menus in the states their pictures
// show: Program mode with a real factory program loaded (a capture of a QS6.1 when the shared captures are there,
// else the instrument's own edit program), one Sound's level and filter changed so the compare view has something
// to list, and the mixer on the Sounds' levels. Shoots the three popup menus itself.

#include <functional>

class QWidget;

namespace pw::gui {

class Application;

void stageProgramWindowsForPictures(Application& app, const std::function<void(QWidget&, const char*)>& shoot);

}  // namespace pw::gui
