#pragma once
// The content of bank files, libraries and dump-all files made from lists of items: the list of a bank (or of the
// dump-all manager's image) made ready to write, the renumbering by position, the texts of the questions about a
// list that does not fill a bank, the padding and cutting. The dialogs and questions are the session's.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/bank_tables.h"
#include "core/files/dump_all.h"
#include "core/files/item_file.h"
#include "core/util/file_status.h"

namespace pw {

// Three lists of messages ready to write.
struct BankSaveList {
  std::vector<Bytes> programs;
  std::vector<Bytes> effects;
  std::vector<Bytes> mixes;
};

// The first filter of a bank or library save: bank first, library first or SysEx first.
enum class FirstFilter : char { Bank = 'b', Library = 'l', SysEx = 's' };

// Makes the list of one bank (`bank` given) or of the dump-all manager's image (no bank): every slot in order,
// re-addressed as a user dump numbered by its slot. A slot that does not hold a message of its kind's length
// stops it with "Program Bank " + bank + " data incomplete!" (or "Program Bank data incomplete!" for the image;
// "Mix", "Effect" alike) as the reason.
FileRead<BankSaveList> makeBankSaveList(BankKind kind, const BankSlots& source, std::optional<Bank> bank);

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

// The message string: the first 127 items (mixes 99) as user dumps numbered by their position in the list, every
// later item's message unchanged (for an effects library record, its last 83 bytes).
[[nodiscard]] Bytes renumberedMessages(DumpKind kind, const std::vector<Bytes>& list);
// The effects record string: items unchanged, except that an 83-byte message gets an 85-blank description in
// front when the library filter comes first. (The saver always writes an effects library with descriptions, so
// that every record of it is 168 bytes long whichever filter the dialog started with.)
[[nodiscard]] Bytes effectsRecords(const std::vector<Bytes>& list, FirstFilter first);

// True when the name ends in the kind's bank extension or "syx", whatever the case: the file is then a bank.
bool isBankFileName(DumpKind kind, const std::filesystem::path& path);

// Bank content from a message string: padded with the kind's default message or cut to the bank length.
enum class BankFit { Exact, Short, Long };
BankFit bankFitOf(DumpKind kind, std::size_t length);
[[nodiscard]] Bytes fitToBank(DumpKind kind, Bytes messages);
// The question asked before padding or cutting: the list text, NEWLINE, the bank option text.
std::string bankFitQuestion(DumpKind kind, BankFit fit);

// Why an item cannot be saved in a list of the kind, if it cannot.
std::optional<std::string> whyNotSavableItem(DumpKind kind, const Bytes& item);

// A dump-all file's content from three whole banks of messages and a global dump; nullopt when the lists are not
// three whole banks or the global dump has the wrong length.
[[nodiscard]] std::optional<Bytes> dumpAllContent(const BankSaveList& list, ByteView global);
bool isWholeBankList(const BankSaveList& list);

}  // namespace pw
