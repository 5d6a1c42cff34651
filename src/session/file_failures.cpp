/*
 * Shows the reason of a failed file status in a message box; a success shows nothing.
 */
#include "session/file_failures.h"

namespace pw {

void Tell_FileFailure(UserInterface& ui, const FileStatus& status) {
  if (!status) ui.Show_Message(status.reason);
}

}  // namespace pw
