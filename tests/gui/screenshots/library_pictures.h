#pragma once
// The library windows in the states their pictures show: a few library files made of the factory names, the
// first of them selected in each window.

namespace pw::gui {

class Application;

void stageLibraryWindowsForPictures(Application& app);

}  // namespace pw::gui
