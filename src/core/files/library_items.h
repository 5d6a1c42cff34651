#pragma once
// The items of a library window and the edits made on them as plain lists: the name a row shows and how a new one
// is written into the item, the dump an item sends, inserting a block, removing and exchanging rows, and the order
// a sort puts the rows in. The library windows' rules on top of these live in the session's Librarian.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/library_file.h"
#include "core/util/bytes.h"

namespace pw {

// How many characters a name or description of the kind has: programs and mixes 10, effects 85, sounds 80.
[[nodiscard]] std::size_t libraryNameLength(LibraryKind kind);

// The name a row shows: the program's or mix's name, or the description followed by a blank (as the file readers
// give it).
[[nodiscard]] std::string libraryItemName(LibraryKind kind, ByteView item);

// The name as the rename box offers it: without trailing blanks.
[[nodiscard]] std::string libraryRenameText(LibraryKind kind, ByteView item);

// The item with a new name, padded or cut to the kind's length: inside the program or mix message, or in front of
// the effects dump or sound text. An item too short to hold a name comes back unchanged.
[[nodiscard]] Bytes renamedLibraryItem(LibraryKind kind, ByteView item, std::string_view name);

// What an item sends to the instrument: the program or mix message, or the effects dump at the end of an effects
// record; nothing for sounds or an item of the wrong length.
[[nodiscard]] std::optional<Bytes> libraryAuditionDump(LibraryKind kind, ByteView item);

// The sound text of a sound record (its characters from 81 on), empty when the record is not 240 long.
[[nodiscard]] std::string librarySoundText(ByteView item);

// What a row compares with another: its message (as libraryAuditionDump gives it), or a sound record's sound
// text; empty when the row holds neither.
[[nodiscard]] Bytes libraryCompareItem(LibraryKind kind, ByteView item);

// An effects record from a description (padded or cut to 85 characters) and an effects dump.
[[nodiscard]] Bytes effectsLibraryRecord(std::string_view description, ByteView effects);

// Inserts the block at row `at` (cut to the list's end) in the block's own order.
void insertLibraryBlock(std::vector<Bytes>& items, std::size_t at, const std::vector<Bytes>& block);

// Removes the rows named (any order, repeats and rows past the end ignored).
void removeLibraryRows(std::vector<Bytes>& items, std::vector<int> rows);

// Whether two rows of a list of `count` can be exchanged: not with fewer than two rows, a row past the end or the
// same row twice.
[[nodiscard]] bool canSwapLibraryRows(std::size_t count, int first, int second);
// Exchanges two rows. Nothing happens (false) with fewer than two rows, a row past the end or the same row twice.
bool swapLibraryRows(std::vector<Bytes>& items, int first, int second);

// The rows in sort order by their texts, each padded or cut to `keyLength` characters and compared as text; rows
// with equal keys keep their order.
[[nodiscard]] std::vector<std::size_t> librarySortOrder(const std::vector<std::string>& texts, std::size_t keyLength);

}  // namespace pw
