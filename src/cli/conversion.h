#pragma once
// Turning the items of one or more files into another file form — single item, bank, library, dump-all, mix with
// programs — with the bank savers' rules: items renumbered by position, a short list padded with default items
// and a long one cut only when the caller says so, never by asking.

#include <filesystem>
#include <string>
#include <vector>

#include "cli/file_items.h"
#include "core/files/file_kinds.h"
#include "core/util/bytes.h"

namespace pw::cli {

// The items to write, by kind, in order. Effects keep their library record (description and message) beside
// the message when they came from an effects library; sounds are whole 240-character records.
struct ItemLists {
  std::vector<Bytes> programs;
  std::vector<Bytes> effects;
  std::vector<Bytes> effectsRecords;  // one per effects item: its 168-byte record, or empty
  std::vector<Bytes> mixes;
  std::vector<Bytes> globals;
  std::vector<Bytes> sounds;

  std::size_t count(ItemType type) const;
};

ItemLists itemListsOf(const FileItems& file);
// The lists of one type taken from a file (the merge of dump-all parts).
void takeItems(ItemLists& into, const FileItems& file, ItemType type);

// What to do when the items do not fit the form: add default items, drop the surplus.
struct FitChoice {
  bool pad = false;
  bool cut = false;
};

// The form a file of this name is written in. ".syx" takes the form the items fit: a single item or global
// data, a mix with its programs, one bank of the one kind present, or a dump-all. Throws Failure (naming `out`)
// for a name that tells no form.
FileKind outputKindFor(const std::filesystem::path& out, const ItemLists& items);

// The file content. `source` names the input in the reasons of a Failure (too few or too many items without
// --pad or --cut, no item of a kind the form needs).
Bytes Convert_Items(const ItemLists& items, FileKind target, FitChoice fit, const std::string& source);

}  // namespace pw::cli
