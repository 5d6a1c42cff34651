#pragma once
// The text of any field's value, the one way every editor, list and the command line name a value.

#include <functional>
#include <optional>
#include <string>

#include "core/sysex/field_row.h"

namespace pw {

// The names of the lists that belong to the device model (wave groups, the waves of a group, drum groups, drum
// waves) or to the global data (modulation sources): whoever shows a value knows which model, group and controller
// numbers apply. nullopt (or no lookup at all) shows the value as its number.
using ListNames = std::function<std::optional<std::string>(ValueDisplay list, int value)>;

// A fixed text of the row, a computed form, a name from `listNames`, or else the number.
std::string fieldValueText(const FieldRow& row, int value, const ListNames& listNames = {});

}  // namespace pw
