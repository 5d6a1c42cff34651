#pragma once
// Two programs side by side for the compare list of the library and bank windows: two stored program messages, or
// one and the program being edited. The differing fields are Diff_Programs' list.

#include <optional>
#include <vector>

#include "core/models/model_tables.h"
#include "core/program/program_diff.h"
#include "core/program/program_record.h"
#include "core/sysex/field_change.h"
#include "core/util/bytes.h"

namespace pw {

struct ProgramComparison {
  ProgramRecord before;
  ProgramRecord after;
  std::vector<ProgramFieldChange> changes;
};

// Two complete program messages; nothing when either is not one.
std::optional<ProgramComparison> Compare_Programs(ByteView before, ByteView after);
// A program message against the program being edited.
std::optional<ProgramComparison> Compare_Programs(ByteView before, const ProgramRecord& edited);

// What a grid's selection compares: two selected items with each other, in the order given; one selected item with
// the program being edited. Nothing for another count or an item that is not a complete program.
std::optional<ProgramComparison> Compare_Selection(const std::vector<ByteView>& selected, const ProgramRecord& edited);
// The same list as the compare list shows it, each value named with the model's wave names.
std::optional<std::vector<FieldChange>> Compare_ProgramSelection(const std::vector<ByteView>& selected,
                                                                 const ProgramRecord& edited,
                                                                 const ModelTables& tables);

}  // namespace pw
