#pragma once
// The genetics window with a brood bred from two real programs and a few kids kept, and the seek window having
// searched a small tree of program libraries and banks.

namespace pw::gui {

class Application;

void stageLibrarianWindowsForPictures(Application& app);

}  // namespace pw::gui
