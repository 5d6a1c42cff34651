/*
 * Runs the open dialog for a single-item file and shows it again after each file the reader
 * refuses, until a file is accepted or the dialog is cancelled.
 */
#include "session/file_flows/load_flows.h"

#include "core/files/item_file.h"
#include "session/file_flows/file_dialogs.h"

namespace pw {

std::optional<ChosenItem> Choose_ItemFile(UserInterface& ui, ItemKind kind) {
  for (;;) {
    const std::optional<std::filesystem::path> path = ui.Choose_File(itemFileDialog("Load", kind));
    if (!path) {
      return std::nullopt;
    }
    // The reader judges the kind by the file itself, so the dialog's filter alone cannot let a
    // wrong file through.
    FileRead<Bytes> read = Load_ItemFile(kind, *path);
    if (read) {
      return ChosenItem{.item = std::move(*read.value), .path = *path};
    }
    // Only a cancel ends the loop, so any number of refused files can be tried in a row.
    ui.Set_Status(" " + read.reason);
  }
}

}  // namespace pw
