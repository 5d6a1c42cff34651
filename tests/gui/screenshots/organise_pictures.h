#pragma once
// The dump-all manager with the user banks, the bank organiser with a program bank and a destination being built,
// and the patch view listing the user bank, as their pictures show them.

namespace pw::gui {

class Application;

void stageOrganiseWindowsForPictures(Application& app);

}  // namespace pw::gui
