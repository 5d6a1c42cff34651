/*
 * Compares two lists of dumps of one kind slot by slot. Compare_Banks walks every index up to the
 * longer list; itemIn turns each side's slot into a pointer, or null when the slot is past the end
 * or not a complete dump of the kind; compareSlot then fills in names, picks a missing verdict or
 * asks the differ for field changes. Fields_Differ builds that differ per kind, and its program
 * and mix lambdas capture the model tables by reference.
 */
#include "core/files/bank_file_comparison.h"

#include <algorithm>

#include "core/effects/effects_diff.h"
#include "core/files/file_kinds.h"
#include "core/mix/mix_diff.h"
#include "core/mix/mix_record.h"
#include "core/program/program_change_text.h"
#include "core/program/program_comparison.h"
#include "core/program/program_name.h"

namespace pw {

namespace {

// A slot past the end of a shorter list and a slot holding a broken dump both come back null, so
// both count as missing on that side.
const Bytes* itemIn(DumpKind kind, std::span<const Bytes> bank, std::size_t slot) {
  if (slot >= bank.size()) return nullptr;
  const Bytes& item = bank[slot];
  if (whyNotDumpOfKind(kind, item)) return nullptr;
  return &item;
}

// Effects and global dumps carry no name here, so their names stay empty on both sides.
std::string nameOf(DumpKind kind, const Bytes& item) {
  switch (kind) {
    case DumpKind::Program: return Program_Name(item);
    case DumpKind::Mix: return Mix_Name(item);
    default: return {};
  }
}

SlotComparison compareSlot(DumpKind kind, int slot, const Bytes* instrument, const Bytes* file,
                           const SlotDiffer& differ) {
  SlotComparison result{.slot = slot};
  if (instrument) result.instrumentName = nameOf(kind, *instrument);
  if (file) result.fileName = nameOf(kind, *file);
  // The instrument side is checked first, so a slot missing on both sides gets
  // MissingOnInstrument.
  if (!instrument) {
    result.verdict = SlotVerdict::MissingOnInstrument;
    return result;
  }
  if (!file) {
    result.verdict = SlotVerdict::MissingInFile;
    return result;
  }
  result.changes = differ(*instrument, *file);
  // Bits no field covers still make the items different: sending would change what the instrument holds.
  if (result.changes.empty() && !sameDumpContent(*instrument, *file))
    result.changes.push_back({.field = std::string(DataDiffersField)});
  // A name change is one field of the list.
  const bool nameOnly = result.changes.size() == 1 && result.instrumentName != result.fileName;
  // Renamed needs exactly one change and differing names: "Piano" against "Piano 2" with no other
  // change is Renamed, while a rename plus a volume change gives two changes and Changed. Effects
  // names are always empty, so a single effects change is Changed.
  result.verdict = result.changes.empty() ? SlotVerdict::Equal : nameOnly ? SlotVerdict::Renamed : SlotVerdict::Changed;
  return result;
}

}  // namespace

std::string_view verdictText(SlotVerdict verdict) {
  switch (verdict) {
    case SlotVerdict::Equal: return "Equal";
    case SlotVerdict::Renamed: return "Renamed";
    case SlotVerdict::Changed: return "Changed";
    case SlotVerdict::MissingOnInstrument: return "Missing on instrument";
    case SlotVerdict::MissingInFile: return "Missing in file";
  }
  // Reached only for a value outside the enumerators.
  return {};
}

SlotDiffer Fields_Differ(DumpKind kind, const ModelTables& tables) {
  switch (kind) {
    case DumpKind::Program:
      // When Compare_Programs gives no result, no fields are listed; compareSlot still adds the
      // "data differs" entry if the bytes differ.
      return [&tables](ByteView a, ByteView b) {
        const std::optional<ProgramComparison> compared = Compare_Programs(a, b);
        return compared ? Program_ChangeTexts(compared->before, compared->after, compared->changes, tables)
                        : std::vector<FieldChange>{};
      };
    case DumpKind::Mix:
      return [&tables](ByteView a, ByteView b) {
        MixRecord first;
        MixRecord second;
        Decode_Mix(a, first);
        Decode_Mix(b, second);
        // The callback gives the differ the tables' label for a bank number.
        return Diff_Mixes(first, second, [&tables](int bank) { return tables.bankLabel(Bank(bank)); });
      };
    case DumpKind::Effects:
      return [](ByteView a, ByteView b) { return Diff_Effects(Decode_Effects(a), Decode_Effects(b)); };
    case DumpKind::Global: break;
  }
  // Global, and any other kind, lists no fields; compareSlot still reports differing bytes as
  // "data differs".
  return [](ByteView, ByteView) { return std::vector<FieldChange>{}; };
}

std::vector<SlotComparison> Compare_Banks(DumpKind kind, std::span<const Bytes> instrument, std::span<const Bytes> file,
                                          const SlotDiffer& differ) {
  // With 128 instrument slots and 100 file slots this gives 128 results, and slots 100..127 are
  // MissingInFile.
  const std::size_t count = std::max(instrument.size(), file.size());
  std::vector<SlotComparison> slots;
  slots.reserve(count);
  for (std::size_t slot = 0; slot < count; ++slot) {
    slots.push_back(
        compareSlot(kind, static_cast<int>(slot), itemIn(kind, instrument, slot), itemIn(kind, file, slot), differ));
  }
  return slots;
}

}  // namespace pw
