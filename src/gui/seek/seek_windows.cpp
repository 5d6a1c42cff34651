/*
 * Registers the seek window under its window name and opens it, set for one kind of files, through
 * the shell's window registry.
 */
#include "gui/seek/seek_windows.h"

#include "gui/seek/seek_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"

namespace pw::gui {

void registerSeekWindows(Shell& shell) {
  shell.windows.addWindow({.name = windows::Seek,
                           .create = [shell](QWidget* parent) -> QWidget* { return new SeekWindow(shell, parent); }});
}

void openSeek(Shell& shell, SeekKind kind) {
  // When the registry gives back no SeekWindow, nothing is set or shown.
  if (auto* seek = shell.windows.windowAs<SeekWindow>(windows::Seek)) {
    seek->openFor(kind);
    shell.windows.show(windows::Seek);
  }
}

}  // namespace pw::gui
