#pragma once
// Saving lists of items as bank files or libraries, and whole dump-all files: the list of a bank (or of the
// dump-all manager's image) made ready to write, the renumbering by position, the questions about a list that
// does not fill a bank, the padding and cutting, and the dialogs with their filters.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/dump_all.h"
#include "core/files/file_dialogs.h"
#include "core/files/file_result.h"
#include "core/files/item_file.h"
#include "core/session/user_interface.h"

namespace pw {

// Three lists of messages ready to write.
struct BankSaveList {
  std::vector<Bytes> programs;
  std::vector<Bytes> effects;
  std::vector<Bytes> mixes;
};

// Makes the list of one bank (`bank` given) or of the dump-all manager's image (no bank): every slot in order,
// re-addressed as a user dump numbered by its slot. A slot that does not hold a message of its kind's length
// stops it with "Program Bank " + bank + " data incomplete!" (or "Program Bank data incomplete!" for the image;
// "Mix", "Effect" alike), shown and returned as the reason.
FileRead<BankSaveList> Build_BankSaveList(UserInterface& ui, BankKind kind, const BankSlots& source,
                                          std::optional<int> bank);

// Everything that differs between the three savers.
struct SaveTraits {
  DumpKind kind;
  std::size_t renumbered;                // a bank's worth: 128, 100, 128
  std::size_t bankLength;                // 52224, 16600, 10624
  std::string_view bankExtension;        // "qbp", "qbm", "bfx"
  std::string_view title;                // "Save QS Programs", ...
  std::string_view shortListText;        // "Initial programs will be added to complete Program Bank!", ...
  std::string_view longListText;         // "Only first 128 programs will be saved in this file!", ...
  std::string_view bankOptionShortText;  // "You selected Save as Bank or SYX option!" (two blanks for mixes, effects)
  std::string_view bankOptionLongText;
};
const SaveTraits& saveTraits(DumpKind kind);

// Filters of the save dialog in the order the first filter chooses, ending with "All files (*.*)".
std::vector<std::pair<std::string, std::string>> saveFilters(DumpKind kind, FirstFilter first);

// The message string: the first 127 items (mixes 99) as user dumps numbered by their position in the list, every
// later item's message unchanged (for an effects library record, its last 83 bytes).
Bytes renumberedMessages(DumpKind kind, const std::vector<Bytes>& list);
// The effects record string: items unchanged, except that an 83-byte message gets an 85-blank description in
// front when the library filter comes first. (The saver always writes an effects library with descriptions, so
// that every record of it is 168 bytes long whichever filter the dialog started with.)
Bytes effectsRecords(const std::vector<Bytes>& list, FirstFilter first);

// True when the name ends in the kind's bank extension or "syx", whatever the case: the file is then a bank.
bool isBankFileName(DumpKind kind, const std::filesystem::path& path);

// Bank content from a message string: padded with the kind's default message or cut to the bank length.
enum class BankFit { Exact, Short, Long };
BankFit bankFitOf(DumpKind kind, std::size_t length);
Bytes fitToBank(DumpKind kind, Bytes messages);
// The question asked before padding or cutting: the list text, NEWLINE, the bank option text.
std::string bankFitQuestion(DumpKind kind, BankFit fit);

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

}  // namespace pw
