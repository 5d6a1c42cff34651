#pragma once
// Compare in the library and bank grids, for every kind of item: the selected items with each other in the order
// given, or one selected item with the edit buffer of its kind (the program, mix or effects being edited; for a
// single Sound, the current Sound of the program being edited). Values are named with the device model's tables.

#include <optional>
#include <vector>

#include "core/files/library_file.h"
#include "core/sysex/field_change.h"
#include "core/util/bytes.h"

namespace pw {

class Session;

// `items` are the messages the grid holds (for Sounds, their sound texts: libraryCompareItem). Nothing for another
// count than one or two, or an item that is not a whole one of its kind.
std::optional<std::vector<FieldChange>> Compare_SelectedItems(const Session& session, LibraryKind kind,
                                                              const std::vector<ByteView>& items);

}  // namespace pw
