/*
 * Unpacks stored program messages into records and diffs them. Every path ends in compared, which
 * yields nothing unless both sides are present. Compare_Selection picks between the two overloads
 * by how many items are selected. Compare_ProgramSelection then turns the result into display
 * texts.
 */
#include "core/program/program_comparison.h"

#include "core/program/program_change_text.h"

namespace pw {

namespace {

// A message that Unpack_Program rejects becomes nullopt, so no partly filled record is ever
// compared.
std::optional<ProgramRecord> unpacked(ByteView message) {
  ProgramRecord record;
  if (!Unpack_Program(message, record)) return std::nullopt;
  return record;
}

std::optional<ProgramComparison> compared(std::optional<ProgramRecord> before, std::optional<ProgramRecord> after) {
  if (!before || !after) return std::nullopt;
  // The records are moved into the result first, and the diff is then taken on those stored
  // copies. The caller later hands the same records to Program_ChangeTexts together with the
  // changes.
  ProgramComparison comparison{.before = std::move(*before), .after = std::move(*after), .changes = {}};
  comparison.changes = Diff_Programs(comparison.before, comparison.after);
  return comparison;
}

}  // namespace

std::optional<ProgramComparison> Compare_Programs(ByteView before, ByteView after) {
  return compared(unpacked(before), unpacked(after));
}

std::optional<ProgramComparison> Compare_Programs(ByteView before, const ProgramRecord& edited) {
  // The edited record is copied into the optional and is not changed.
  return compared(unpacked(before), edited);
}

std::optional<ProgramComparison> Compare_Selection(const std::vector<ByteView>& selected, const ProgramRecord& edited) {
  // The order of the selection is kept: the first item is "before" and the second is "after".
  if (selected.size() == 2) return Compare_Programs(selected[0], selected[1]);
  if (selected.size() == 1) return Compare_Programs(selected[0], edited);
  // No selection, or three or more items, compares nothing.
  return std::nullopt;
}

std::optional<std::vector<FieldChange>> Compare_ProgramSelection(const std::vector<ByteView>& selected,
                                                                 const ProgramRecord& edited,
                                                                 const ModelTables& tables) {
  const std::optional<ProgramComparison> comparison = Compare_Selection(selected, edited);
  if (!comparison) return std::nullopt;
  return Program_ChangeTexts(comparison->before, comparison->after, comparison->changes, tables);
}

}  // namespace pw
