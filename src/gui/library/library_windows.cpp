/*
 * Registers one window creator for each of the four library kinds, each under its own window name.
 * It also installs the session hook that passes a file added from outside to the library window of
 * that kind. The hook reaches a window only if the registry already holds one; it does not create
 * one.
 */
#include "gui/library/library_windows.h"

#include "gui/library/library_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Any kind other than mixes, effects or sounds maps to the program library name.
QString libraryWindowName(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Mixes: return windows::MixLibrary;
    case LibraryKind::Effects: return windows::EffectsLibrary;
    case LibraryKind::Sounds: return windows::SoundLibrary;
    default: return windows::ProgramLibrary;
  }
}

}  // namespace

void registerLibraryWindows(Shell& shell) {
  for (LibraryKind kind : {LibraryKind::Programs, LibraryKind::Mixes, LibraryKind::Effects, LibraryKind::Sounds}) {
    shell.windows.addWindow({.name = libraryWindowName(kind), .create = [shell, kind](QWidget* parent) -> QWidget* {
                               return new LibraryWindow(kind, shell, parent);
                             }});
  }
  WindowRegistry& registry = shell.windows;
  // The hook gives nullopt when no window of the kind exists. The caller can then tell a window
  // that is not open apart from one whose List_File returned false.
  shell.session.hooks().AddToLoadedLibrary = [&registry](LibraryKind kind, const std::filesystem::path& path) {
    auto* window = qobject_cast<LibraryWindow*>(registry.existing(libraryWindowName(kind)));
    return window ? std::optional<bool>(window->List_File(path)) : std::nullopt;
  };
}

}  // namespace pw::gui
