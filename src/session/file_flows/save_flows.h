#pragma once
// The saves that ask the user: the file dialog, the questions about a list that does not fill a bank, the
// messages of a refused list, then the whole-file write. The content itself is made by the file codecs.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/bank_save.h"
#include "core/files/item_file.h"
#include "session/file_flows/file_dialogs.h"
#include "session/user_interface.h"

namespace pw {

// The outcome of a save that asks the user: saved to `path`, cancelled, or failed with the reason (also shown).
struct [[nodiscard]] SaveOutcome {
  enum class Status { Saved, Cancelled, Failed } status = Status::Cancelled;
  std::filesystem::path path{};
  std::string reason{};
  bool saved() const { return status == Status::Saved; }
};

// The dialog's name is the item's name (program or mix name; empty for effects); the chosen file is replaced
// without a question. A mix with programs that is not 6777 bytes long is not saved: " Incomplete data " and its
// length are shown instead.
SaveOutcome Save_ItemFile(UserInterface& ui, ItemKind kind, ByteView message);

// makeBankSaveList, with a refusal shown.
FileRead<BankSaveList> Build_BankSaveList(UserInterface& ui, BankKind kind, const BankSlots& source,
                                          std::optional<Bank> bank);

// The savers: the save dialog (title, filters, the folder last used for bank files, asking before replacing),
// bank-size questions for bank names, then the whole-file write. The caller adds a saved file to its library's
// file list and clears its modified flag.
SaveOutcome Save_ProgramsFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName,
                              FirstFilter first, const std::vector<Bytes>& list);
SaveOutcome Save_MixesFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName, FirstFilter first,
                           const std::vector<Bytes>& list);
SaveOutcome Save_EffectsFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName, FirstFilter first,
                             const std::vector<Bytes>& list);
SaveOutcome Save_ItemsFile(UserInterface& ui, FileFolders& folders, DumpKind kind, const std::string& defaultName,
                           FirstFilter first, const std::vector<Bytes>& list);

// The 240-character records concatenated, under ".qls".
SaveOutcome Save_SoundLibraryFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName,
                                  const std::vector<Bytes>& records);

// Programs, effects, mixes and a global dump as one dump-all file. The lists must be whole banks (else nothing
// happens). `obtainGlobal` is asked after the dialog for a 31-byte global dump (the global buffer, or what the
// global settings window or a global data file gives); without one "Can't save file  - missing Global Data" is
// shown. On success "All QS data Saved - " + path is shown.
SaveOutcome Save_DumpAllFile(UserInterface& ui, FileFolders& folders, const BankSaveList& list,
                             const std::function<Bytes()>& obtainGlobal);

// checkBankFile, asking about a preset bank (OK/Cancel, the answer unused) and showing a wrong length.
FileStatus Check_BankFile(UserInterface& ui, BankKind kind, const std::filesystem::path& path, Bank bank);

}  // namespace pw
