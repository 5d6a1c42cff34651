// rename FILE SLOT NAME: one item's name changed inside its file, which is replaced atomically.

#include <algorithm>
#include <ostream>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "cli/file_items.h"
#include "core/files/file_kinds.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"

namespace pw::cli {

namespace {

// Filled by parseSlot from a SLOT argument.
struct SlotChoice {
  std::optional<ItemType> type;  // none: the one namable kind of the file
  int slot = 0;
};

SlotChoice parseSlot(const std::string& text) {
  SlotChoice choice;
  std::string number = text;
  // "mix:5" gives the kind mix and slot 5, while a plain "5" leaves the kind for chooseItem to
  // work out.
  if (const auto colon = text.find(':'); colon != std::string::npos) {
    choice.type = itemTypeNamed(text.substr(0, colon));
    if (!choice.type) throw UsageError("SLOT " + text + ": the kind is program, mix, effects or sound");
    number = text.substr(colon + 1);
  }
  // Four digits at most keeps stoi in range: "12345" is rejected.
  if (!isNumber(number) || number.size() > 4)
    throw UsageError("SLOT " + text + ": give a slot number, as in 5 or mix:5");
  choice.slot = std::stoi(number);
  return choice;
}

// Which items of the file carry a name this command can change.
bool hasName(const FileItem& item) {
  // An effects item counts only when it has a description, which only effects library records
  // carry.
  return item.type == ItemType::Program || item.type == ItemType::Mix || item.type == ItemType::Sound ||
         (item.type == ItemType::Effects && !item.description.empty());
}

const FileItem& chooseItem(const FileItems& file, const SlotChoice& choice, const std::filesystem::path& path) {
  std::optional<ItemType> type = choice.type;
  if (!type) {
    for (const FileItem& item : file.items) {
      // Skipping items of the kind already found means only a second, different kind raises the
      // error, as in a file of programs and mixes.
      if (!hasName(item) || item.type == type) continue;
      if (type) throw Failure(shown(path) + ": holds more than one kind of item; give the slot as program:N or mix:N");
      type = item.type;
    }
    if (!type) throw Failure(shown(path) + ": holds no item with a name");
  }
  const FileItem* item = file.find(*type, choice.slot);
  if (!item)
    throw Failure(shown(path) + ": has no " + std::string(itemTypeName(*type)) + " in slot " + slotText(choice.slot));
  // Reached when effects is given explicitly and that slot holds a plain effects dump.
  if (!hasName(*item)) throw Failure(shown(path) + ": effects dumps carry no name (only effects library records do)");
  return *item;
}

std::size_t nameLengthOf(ItemType type) {
  switch (type) {
    case ItemType::Effects: return EffectsDescriptionLength;
    case ItemType::Sound: return SoundDescriptionLength;
    case ItemType::Mix: return MixNameLength;
    // Programs and any other kind use the program name length.
    default: return ProgramNameLength;
  }
}

void checkName(const std::string& name, std::size_t length) {
  if (name.size() > length)
    throw UsageError("NAME \"" + name + "\" is longer than " + std::to_string(length) + " characters");
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // Only codes 32 to 127 pass.
    if (c < 32 || c > 127) throw UsageError("NAME holds a character the instrument cannot show");
  }
}

// The renamed bytes of the item's message or record, in a copy of the whole file.
Bytes renamed(const FileItems& file, const FileItem& item, const std::string& name) {
  // The whole file is copied so that only the item's bytes differ in what is written back.
  Bytes content(file.content.begin(), file.content.end());
  if (item.type == ItemType::Program || item.type == ItemType::Mix) {
    // Program and mix names live inside the message, so it is cut out, renamed and copied back at
    // the same offset.
    Bytes message(content.begin() + static_cast<std::ptrdiff_t>(item.offset),
                  content.begin() + static_cast<std::ptrdiff_t>(item.offset + item.length));
    if (item.type == ItemType::Program)
      Rename_Program(name, message);
    else
      Rename_Mix(name, message);
    std::copy(message.begin(), message.end(), content.begin() + static_cast<std::ptrdiff_t>(item.offset));
    return content;
  }
  // A library record's description, padded with blanks to its width.
  std::string description = name;
  // checkName kept the name within this width, so resize only pads with blanks and never cuts.
  description.resize(nameLengthOf(item.type), ' ');
  std::copy(description.begin(), description.end(), content.begin() + static_cast<std::ptrdiff_t>(item.recordOffset));
  return content;
}

int runRename(const Arguments& args, std::ostream& out, std::ostream&) {
  const std::filesystem::path path = args.positional[0];
  const SlotChoice choice = parseSlot(args.positional[1]);
  const std::string& name = args.positional[2];
  const FileItems file = readItems(path);
  const FileItem& item = chooseItem(file, choice, path);
  checkName(name, nameLengthOf(item.type));
  const Bytes content = renamed(file, item, name);
  writeOutput(path, content);
  // The renamed bytes are read again to report the name as now stored; the given name is shown if
  // the slot is not found again.
  const FileItems after = collectItems(content, path);
  const FileItem* now = after.find(item.type, item.slot);
  out << shown(path) << ": " << itemLabel(item) << " \"" << printable(trimmedRight(item.name)) << "\" -> \""
      << printable(trimmedRight(now ? now->name : name)) << "\"\n";
  return 0;
}

}  // namespace

// Three positionals: FILE, SLOT and NAME, in that order.
const Command RenameCommand{
    .name = "rename",
    .usage = "rename FILE SLOT NAME",
    .summary = "Rename one item of a file in place.",
    .help =
        "SLOT is the slot `names` shows, as N when the file holds one kind of named item, or as\n"
        "program:N, mix:N, effects:N (effects library records) or sound:N (sound library records).\n"
        "Program and mix names hold up to 10 characters, effects and sound descriptions 85 and 80;\n"
        "shorter names are padded with blanks. Only that item's name bits change; the file is replaced\n"
        "atomically.\n",
    .minPositional = 3,
    .maxPositional = 3,
    .run = runRename,
};

}  // namespace pw::cli
