#pragma once
// The bank select windows `A_SelP`, `A_SelM` and `A_SelF`, registered by name with their is-open flags.

namespace pw::gui {

struct Shell;

void registerBankWindows(Shell& shell);

}  // namespace pw::gui
