#pragma once
// What a library or bank grid's selection compares, for any kind of item: two selected items with each other in the
// order given, or one selected item with the one being edited. Nothing for another count or an item that does not
// decode (an empty slot, a cut-off message).

#include <optional>
#include <vector>

#include "core/sysex/field_change.h"

namespace pw {

// `decode(item)` gives an optional record; `diff(first, second)` the differing fields of two records.
template <class Item, class Record, class Decode, class Diff>
std::optional<std::vector<FieldChange>> Compare_Selected(const std::vector<Item>& selected, const Record& edited,
                                                         Decode decode, Diff diff) {
  if (selected.empty() || selected.size() > 2) return std::nullopt;
  const std::optional<Record> first = decode(selected[0]);
  if (!first) return std::nullopt;
  if (selected.size() == 1) return diff(*first, edited);
  const std::optional<Record> second = decode(selected[1]);
  if (!second) return std::nullopt;
  return diff(*first, *second);
}

}  // namespace pw
