#pragma once
// The bank select windows in the states their pictures show: the user programs (real captured programs first) with
// their Sounds' waves, the user mixes with the program each channel plays, and the user effects of every
// configuration.

namespace pw::gui {

class Application;

void stageBankWindowsForPictures(Application& app);

}  // namespace pw::gui
