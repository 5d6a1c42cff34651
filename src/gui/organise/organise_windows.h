#pragma once
// The librarian's organising windows: the dump-all manager `DumpAll`, the bank organiser `Organ` and the patch
// view `printers`, registered by name with their is-open flags (and the dump-all manager's command-line file).

namespace pw::gui {

struct Shell;

void registerOrganiseWindows(Shell& shell);

}  // namespace pw::gui
