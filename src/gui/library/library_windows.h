#pragma once
// Registers the four library windows (programs, mixes, effects, sounds).

#include "gui/shell/shell.h"

namespace pw::gui {

void registerLibraryWindows(Shell& shell);

}  // namespace pw::gui
