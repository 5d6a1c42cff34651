#pragma once
// The file dialogs the librarian asks the user interface for: titles and filter lists in the order shown, and
// the folders last used, kept in memory for the run.

#include <filesystem>
#include <string>

#include "core/files/bank_save.h"
#include "core/files/file_kinds.h"
#include "session/user_interface.h"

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

// Filters of a bank or library save dialog in the order the first filter chooses, ending with "All files (*.*)".
std::vector<std::pair<std::string, std::string>> saveFilters(DumpKind kind, FirstFilter first);

// A save dialog that starts in the folder last used for bank files and asks before replacing a file.
FileDialogRequest bankSaveDialog(std::string title, std::vector<std::pair<std::string, std::string>> filters,
                                 std::string fileName, const FileFolders& folders);

// The bank organiser's save dialog: a bank (".qbp"/".qbm" and ".syx") when the content is exactly a bank, else a
// library.
FileDialogRequest organizerSaveDialog(DumpKind kind, std::size_t contentLength, bool destination);

}  // namespace pw
