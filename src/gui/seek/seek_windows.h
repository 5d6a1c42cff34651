#pragma once
// The seek window `WinSeek`. The library windows and the dump-all manager open it for their kind of files with
// openSeek.

#include "core/files/folder_seek.h"

namespace pw::gui {

struct Shell;

void registerSeekWindows(Shell& shell);
// Shows the seek window searching for files of this kind.
void openSeek(Shell& shell, SeekKind kind);

}  // namespace pw::gui
