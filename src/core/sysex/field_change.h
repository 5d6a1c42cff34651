#pragma once
// One field in which two items differ, as the compare list shows it: where it lies (a Sound, a mix channel, an
// effects block), the field's display name and the value texts of the first and the second item. Programs, Sounds,
// mixes and effects all give their differences in this one form.

#include <string>

namespace pw {

struct FieldChange {
  std::string where;
  std::string field;
  std::string before;
  std::string after;

  bool operator==(const FieldChange&) const = default;
};

}  // namespace pw
