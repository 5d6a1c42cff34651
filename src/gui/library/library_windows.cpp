#include "gui/library/library_windows.h"

#include "gui/library/library_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"

namespace pw::gui {

namespace {

void registerLibraryWindow(Shell& shell, LibraryKind kind, const QString& name) {
  shell.windows.addWindow(
      {.name = name,
       .create = [shell, kind](QWidget* parent) -> QWidget* { return new LibraryWindow(kind, shell, parent); }});
}

}  // namespace

void registerLibraryWindows(Shell& shell) {
  registerLibraryWindow(shell, LibraryKind::Programs, windows::ProgramLibrary);
  registerLibraryWindow(shell, LibraryKind::Mixes, windows::MixLibrary);
  registerLibraryWindow(shell, LibraryKind::Effects, windows::EffectsLibrary);
  registerLibraryWindow(shell, LibraryKind::Sounds, windows::SoundLibrary);
}

}  // namespace pw::gui
