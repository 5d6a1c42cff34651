#pragma once
// How the session tells the user that a file it keeps for itself (the settings, a bank cache, a library list)
// could not be written: a message box with the reason, which names the file and the system's error. The run goes
// on with what it holds in memory, and the previous file stays as it was.

#include "core/util/file_status.h"
#include "session/user_interface.h"

namespace pw {

void Tell_FileFailure(UserInterface& ui, const FileStatus& status);

}  // namespace pw
