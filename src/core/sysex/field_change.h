#pragma once
// One field in which two items differ, as the compare list shows it: where it lies (a Sound, a mix channel, an
// effects block), the field's display name and the value texts of the first and the second item. Programs, Sounds,
// mixes and effects all give their differences in this one form.

#include <string>
#include <string_view>
#include <vector>

namespace pw {

struct FieldChange {
  std::string where;
  std::string field;
  std::string before;
  std::string after;

  bool operator==(const FieldChange&) const = default;
};

// Adds the field to `changes` when its two value texts differ.
inline void addIfDiffers(std::vector<FieldChange>& changes, std::string_view where, std::string_view field,
                         std::string before, std::string after) {
  if (before != after) changes.push_back({std::string(where), std::string(field), std::move(before), std::move(after)});
}

// Where and what in one text, for lists that give a change one cell: "Channel 5 Volume", "Sound 2 Filter Freq".
inline std::string placedFieldName(const FieldChange& change) {
  return change.where.empty() ? change.field : change.where + " " + change.field;
}

}  // namespace pw
