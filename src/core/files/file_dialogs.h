#pragma once
// The file dialogs the librarian asks the user interface for: titles and filter lists in the order shown, and
// the folders last used, kept in memory for the run.

#include <filesystem>
#include <string>

#include "core/files/file_kinds.h"
#include "core/session/user_interface.h"

namespace pw {

// Folders the dialogs start in; remembered until the program ends, never stored.
struct FileFolders {
  std::filesystem::path bankFiles;     // bank, library and dump-all saves and loads
  std::filesystem::path libraryFiles;  // the library windows' Add dialogs
  std::filesystem::path effectsBanks;  // the dump-all manager's effects bank loads
  std::filesystem::path mixBanks;      // the dump-all manager's mix bank loads
};

// "Load" opens, any other verb saves.
FileDialogRequest itemFileDialog(std::string_view verb, ItemKind kind, std::string fileName = {});
FileDialogRequest bankFileDialog(std::string_view verb, BankKind kind, std::string fileName = {});

// The first filter of a bank or library save: bank first, library first or SysEx first.
enum class FirstFilter : char { Bank = 'b', Library = 'l', SysEx = 's' };

}  // namespace pw
