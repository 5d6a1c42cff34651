#pragma once
// Registers the Mix Loader (`MixQS`) and its start-up file handler.

namespace pw::gui {

struct Shell;

void registerMixLoaderWindow(Shell& shell);

}  // namespace pw::gui
