#include "gui/app/window_catalogue.h"

#include "gui/shell/shell_windows.h"

namespace pw::gui {

void registerAllWindows(Shell& shell) {
  registerShellWindows(shell);
}

}  // namespace pw::gui
