/*
 * Turns a file's bytes into typed items. collectItems runs the message scan and keeps each
 * complete dump, and each sound library record, as an item. Every item stores offsets into the
 * scanned bytes and a slot counted separately for each kind. FileItems then answers lookups by
 * kind and slot, and returns views into those same bytes. readItems reads the file and moves the
 * buffer into the result, so the views keep pointing into bytes the result owns.
 */
#include "cli/file_items.h"

#include <array>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "cli/cli_text.h"
#include "core/effects/effects_record.h"

namespace pw::cli {

namespace {

constexpr std::array<std::string_view, 5> TypeNames{"program", "mix", "effects", "global", "sound"};

}  // namespace

// Indexing by the enum value works only while TypeNames follows ItemType's order: Program, Mix,
// Effects, Global, Sound.
std::string_view itemTypeName(ItemType type) { return TypeNames[static_cast<std::size_t>(type)]; }

std::optional<ItemType> itemTypeNamed(std::string_view name) {
  for (std::size_t i = 0; i < TypeNames.size(); ++i)
    if (TypeNames[i] == name) return static_cast<ItemType>(i);
  return std::nullopt;
}

ItemType itemTypeOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return ItemType::Program;
    case DumpKind::Mix: return ItemType::Mix;
    case DumpKind::Effects: return ItemType::Effects;
    case DumpKind::Global: return ItemType::Global;
  }
  // Reached only for a value outside the listed enumerators; such a value is treated as a program.
  return ItemType::Program;
}

std::optional<DumpKind> dumpKindOf(ItemType type) {
  switch (type) {
    case ItemType::Program: return DumpKind::Program;
    case ItemType::Mix: return DumpKind::Mix;
    case ItemType::Effects: return DumpKind::Effects;
    case ItemType::Global: return DumpKind::Global;
    case ItemType::Sound: return std::nullopt;
  }
  return std::nullopt;
}

ByteView FileItems::bytesOf(const FileItem& item) const { return content.subspan(item.offset, item.length); }

ByteView FileItems::recordOf(const FileItem& item) const {
  return content.subspan(item.recordOffset, item.recordLength);
}

// The pointers point into `items` and stay valid as long as that vector is not changed.
std::vector<const FileItem*> FileItems::ofType(ItemType type) const {
  std::vector<const FileItem*> found;
  for (const FileItem& item : items)
    if (item.type == type) found.push_back(&item);
  return found;
}

// A linear search. Slots are numbered per type, so at most one item of a type has a given slot.
const FileItem* FileItems::find(ItemType type, int slot) const {
  for (const FileItem& item : items)
    if (item.type == type && item.slot == slot) return &item;
  return nullptr;
}

FileItems collectItems(ByteView content, const std::filesystem::path& name) {
  FileItems file;
  file.content = content;
  file.scan = scanMessages(content, name);
  if (!file.scan.ok()) throw Failure(shown(name) + ": " + file.scan.refusal);
  // One counter per item type, indexed like TypeNames. For example, messages program, effects,
  // program get slots 0, 0 and 1.
  std::array<int, TypeNames.size()> nextSlot{};
  for (const ScannedMessage& message : file.scan.messages) {
    // A cut-off message is skipped before a slot is taken, so it leaves no gap in the numbering.
    if (message.truncated) continue;
    FileItem item;
    // In a sound library each scanned message is a whole record: its description, then its sound
    // text. The item covers only the text, and the record covers both.
    if (file.scan.layout == ScanLayout::SoundLibrary) {
      item.type = ItemType::Sound;
      item.recordOffset = message.offset;
      item.recordLength = SoundLibraryRecordLength;
      item.offset = message.offset + SoundDescriptionLength;
      item.length = SoundLibraryRecordLength - SoundDescriptionLength;
      item.name = trimmedRight(message.description);
    } else if (message.kind) {
      item.type = itemTypeOf(*message.kind);
      item.offset = message.offset;
      item.length = message.length;
      // The record starts where the description starts, just before the message. For example, a
      // message at offset 120 with a 20-byte description has a record at offset 100 whose length
      // is the message's length plus 20.
      item.recordOffset = message.offset - message.description.size();
      item.recordLength = message.length + message.description.size();
      item.name = message.name;
      // An effects dump with a blank stored name takes the configuration name decoded from its own
      // bytes.
      if (item.type == ItemType::Effects)
        item.name = trimmed(message.name).empty() ? trimmed(Effects_ConfigName(file.bytesOf(item), false))
                                                  : trimmedRight(message.name);
    } else {
      continue;  // requests, edits, mode selects: not items of a library
    }
    item.description = message.description;
    item.slot = nextSlot[static_cast<std::size_t>(item.type)]++;
    file.items.push_back(std::move(item));
  }
  // This also happens when every message was cut off, or was a request or edit.
  if (file.items.empty()) throw Failure(shown(name) + ": holds no complete QS program, mix, effects or global dump");
  return file;
}

FileItems readItems(const std::filesystem::path& path) {
  Bytes bytes = readInput(path);
  FileItems file = collectItems(bytes, path);
  file.owned = std::move(bytes);  // the buffer moves with its address, so every view into it stays good
  return file;
}

std::string itemLabel(const FileItem& item) { return std::string(itemTypeName(item.type)) + " " + slotText(item.slot); }

}  // namespace pw::cli
