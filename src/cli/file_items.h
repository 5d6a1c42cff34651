#pragma once
// The items a file holds, whatever its form: every complete program, mix, effects and global dump and every
// sound library record, in file order, each with its slot (its place among the items of its kind). Requests and
// edit messages are passed over; a cut-off message at the end is noted but is no item.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/message_scan.h"
#include "core/util/bytes.h"

namespace pw::cli {

enum class ItemType { Program, Mix, Effects, Global, Sound };

struct FileItem {
  ItemType type = ItemType::Program;
  int slot = 0;                  // 0.. within its type, in file order
  std::size_t offset = 0;        // of the message, or of the sound text inside its record
  std::size_t length = 0;        // the whole message, or the 160 characters of the sound text
  std::size_t recordOffset = 0;  // the library record, description included (the message itself elsewhere)
  std::size_t recordLength = 0;
  std::string name{};         // program and mix names as stored (ten characters); effects: their description
  std::string description{};  // effects and sound library records
};

struct FileItems {
  Bytes owned;       // the file's bytes when read from disk
  ByteView content;  // the bytes every item lies in: `owned`, or the caller's
  MessageScan scan;
  std::vector<FileItem> items;

  FileItems() = default;
  FileItems(FileItems&&) = default;  // the bytes stay where they are, so `content` stays good
  FileItems& operator=(FileItems&&) = default;
  FileItems(const FileItems&) = delete;
  FileItems& operator=(const FileItems&) = delete;

  ByteView bytesOf(const FileItem& item) const;
  ByteView recordOf(const FileItem& item) const;

  std::vector<const FileItem*> ofType(ItemType type) const;
  // The n-th item of a type, or nullptr.
  const FileItem* find(ItemType type, int slot) const;
};

std::string_view itemTypeName(ItemType type);
std::optional<ItemType> itemTypeNamed(std::string_view name);  // "program", "mix", "effects", "global", "sound"
ItemType itemTypeOf(DumpKind kind);
std::optional<DumpKind> dumpKindOf(ItemType type);

// Scans the bytes and collects the items; the bytes must outlive the result. `name` names the file in refusals and
// tells the layout of library records by its extension. Throws Failure when the bytes hold no item at all or hold
// bytes that are no message.
FileItems collectItems(ByteView content, const std::filesystem::path& name);
// Reads the file first.
FileItems readItems(const std::filesystem::path& path);

// "program 005": how a command names one item.
std::string itemLabel(const FileItem& item);

}  // namespace pw::cli
