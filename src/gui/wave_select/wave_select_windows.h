#pragma once
// Registers the wave select window and the sample names window.

namespace pw::gui {

struct Shell;

void registerWaveSelectWindows(Shell& shell);

}  // namespace pw::gui
