#pragma once
// The instrument's bank as last received (the bank tables) against a bank file or a dump-all file, slot by slot:
// equal, renamed only, changed (with the fields that differ), or missing on one side. Programs, mixes and effects.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/models/model_tables.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/field_change.h"
#include "core/util/bytes.h"

namespace pw {

enum class SlotVerdict {
  Equal,
  Renamed,              // only the name differs
  Changed,              // fields differ (the name may too)
  MissingOnInstrument,  // the bank tables hold no complete item in the slot
  MissingInFile,
};

// The verdict as the comparison window shows it: "Equal", "Renamed", "Changed", "Missing on instrument",
// "Missing in file".
std::string_view verdictText(SlotVerdict verdict);

// The field listed when the data differs in bytes no field covers.
inline constexpr std::string_view DataDiffersField = "data differs";

// What two complete items of a slot differ in, instrument first, as the compare list shows it.
using SlotDiffer = std::function<std::vector<FieldChange>(ByteView instrument, ByteView file)>;
// The compare list's differences of the kind, its values named with the model's tables (which must outlive it).
SlotDiffer Fields_Differ(DumpKind kind, const ModelTables& tables);

struct SlotComparison {
  int slot = 0;
  SlotVerdict verdict = SlotVerdict::Equal;
  std::string instrumentName;        // empty when missing there (effects have no name)
  std::string fileName;              // empty when missing there
  std::vector<FieldChange> changes;  // Renamed and Changed: the differences, instrument before file

  // The slot differs in a way sending the file's item would mend.
  bool differs() const {
    return verdict == SlotVerdict::Renamed || verdict == SlotVerdict::Changed ||
           verdict == SlotVerdict::MissingOnInstrument;
  }
};

// Every slot of the longer of the two lists, in slot order. A slot that is not a complete dump of the kind is
// missing on that side.
std::vector<SlotComparison> Compare_Banks(DumpKind kind, std::span<const Bytes> instrument, std::span<const Bytes> file,
                                          const SlotDiffer& differ);

}  // namespace pw
