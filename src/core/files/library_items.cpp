/*
 * Reads and edits a library window's items, each item a byte run, and supports the row edits on
 * the list. It covers the name shown for a row, writing a new name into the item, the dump an item
 * sends and what a row is compared by. It also builds an effects record, inserts a block, removes
 * and exchanges rows, and gives a sort order. Names and lengths follow the kind: programs and
 * mixes hold their names inside the message, while effects and sounds hold a description at the
 * front of the record. librarySortOrder returns an index order and leaves the list itself
 * unchanged.
 */
#include "core/files/library_items.h"

#include <algorithm>
#include <numeric>

#include "core/files/file_kinds.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/text.h"

namespace pw {

std::size_t libraryNameLength(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Effects: return EffectsDescriptionLength;
    case LibraryKind::Sounds: return SoundDescriptionLength;
    // Programs and mixes both have 10-character names.
    default: return 10;
  }
}

std::string libraryItemName(LibraryKind kind, ByteView item) {
  switch (kind) {
    case LibraryKind::Programs: return Program_Name(item);
    case LibraryKind::Mixes: return Mix_Name(item);
    // Takes at most the kind's description length, so a short item gives a shorter name instead of
    // a read past its end.
    default: return descriptionName(item.first(std::min(item.size(), libraryNameLength(kind))));
  }
}

std::string libraryRenameText(LibraryKind kind, ByteView item) {
  return withoutTrailingSpaces(libraryItemName(kind, item));
}

Bytes renamedLibraryItem(LibraryKind kind, ByteView item, std::string_view name) {
  // The item is copied, so the caller's bytes stay unchanged and a refused rename still returns
  // the whole item.
  Bytes out(item.begin(), item.end());
  const std::size_t length = libraryNameLength(kind);
  switch (kind) {
    case LibraryKind::Programs: Rename_Program(paddedOrCut(name, length), out); break;
    case LibraryKind::Mixes: (void)Rename_Mix(paddedOrCut(name, length), out); break;
    default:
      // An item shorter than a description is returned unchanged; otherwise its first `length`
      // bytes are overwritten.
      if (out.size() < length) break;
      std::ranges::copy(paddedOrCut(name, length), out.begin());
      break;
  }
  return out;
}

std::optional<Bytes> libraryAuditionDump(LibraryKind kind, ByteView item) {
  switch (kind) {
    case LibraryKind::Programs:
      if (item.size() == ProgramDumpLength) return Bytes(item.begin(), item.end());
      return std::nullopt;
    case LibraryKind::Mixes:
      if (item.size() == MixDumpLength) return Bytes(item.begin(), item.end());
      return std::nullopt;
    case LibraryKind::Effects: {
      if (item.size() != EffectsLibraryRecordLength) return std::nullopt;
      // The dump is the record's last EffectsDumpLength bytes, after its description.
      const ByteView dump = item.last(EffectsDumpLength);
      return Bytes(dump.begin(), dump.end());
    }
    default: return std::nullopt;
  }
}

Bytes libraryCompareItem(LibraryKind kind, ByteView item) {
  if (kind == LibraryKind::Sounds) {
    // Sounds send nothing, so two sound rows are compared by their sound text as bytes.
    const std::string text = librarySoundText(item);
    return Bytes(text.begin(), text.end());
  }
  // An item of the wrong length gives empty bytes.
  return libraryAuditionDump(kind, item).value_or(Bytes{});
}

std::string librarySoundText(ByteView item) {
  if (item.size() != SoundLibraryRecordLength) return {};
  // The text is everything after the description.
  return textOf(item.subspan(SoundDescriptionLength));
}

Bytes effectsLibraryRecord(std::string_view description, ByteView effects) {
  Bytes record = bytesOf(paddedOrCut(description, EffectsDescriptionLength));
  append(record, effects);
  return record;
}

void insertLibraryBlock(std::vector<Bytes>& items, std::size_t at, const std::vector<Bytes>& block) {
  // A row past the end appends the block.
  at = std::min(at, items.size());
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), block.begin(), block.end());
}

void removeLibraryRows(std::vector<Bytes>& items, std::vector<int> rows) {
  // Erasing from the highest row down keeps the lower rows' indices valid. After the sort, unique
  // drops repeats, so {1,3,1} erases row 3, then row 1.
  std::ranges::sort(rows, std::greater<>());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int row : rows) {
    if (row >= 0 && static_cast<std::size_t>(row) < items.size()) items.erase(items.begin() + row);
  }
}

bool canSwapLibraryRows(std::size_t count, int first, int second) {
  const int rows = static_cast<int>(count);
  return rows >= 2 && first >= 0 && second >= 0 && first < rows && second < rows && first != second;
}

bool swapLibraryRows(std::vector<Bytes>& items, int first, int second) {
  if (!canSwapLibraryRows(items.size(), first, second)) return false;
  std::swap(items[static_cast<std::size_t>(first)], items[static_cast<std::size_t>(second)]);
  return true;
}

std::vector<std::size_t> librarySortOrder(const std::vector<std::string>& texts, std::size_t keyLength) {
  std::vector<std::string> keys;
  keys.reserve(texts.size());
  for (const std::string& text : texts) keys.push_back(paddedOrCut(text, keyLength));
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Keys compare as std::string, byte by byte and case-sensitive. The stable sort keeps the
  // original order for equal keys, so texts {"b","a"} give {1,0}: position k holds the original
  // row.
  std::ranges::stable_sort(order, [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  return order;
}

}  // namespace pw
