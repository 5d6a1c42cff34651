/*
 * Lists the differing fields of two effects records for the compare list. Diff_Effects walks each
 * tab and block of the configuration's pages through compareBlock. compareBlock reports type
 * changes and the row values both types show, and records in a bitset every parameter a page
 * shows. A last pass over the configuration's stored layout reports whatever that bitset missed.
 * Compare_EffectsSelection decodes whole effects dumps and hands them, with Diff_Effects, to
 * Compare_Selected.
 */
#include "core/effects/effects_diff.h"

#include <algorithm>
#include <bitset>
#include <string>

#include "core/effects/effects_pages.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/field_text.h"
#include "core/sysex/selection_comparison.h"

namespace pw {

namespace {

// These are the parameter numbers that modulationRows gives the two routings. Changes to them are
// labelled "Modulation" rather than "Effects".
constexpr int FirstModulationParam = 82;  // source, destination and level of routing 1, then of routing 2
constexpr int LastModulationParam = 87;

std::string configText(int config) {
  // A configuration out of range is shown as its bare number instead of indexing the name list.
  if (config < 0 || config >= EffectsConfigCount) return std::to_string(config);
  return std::string(effectsConfigListName(config));
}

std::string typeText(const FxBlock& block, int type) {
  if (type >= 0 && type < static_cast<int>(block.types.size())) return std::string(block.types[type]);
  return std::to_string(type);
}

bool sameRow(const FxRow& a, const FxRow& b) {
  return a.param == b.param && a.unitsParam == b.unitsParam && a.caption == b.caption;
}

using ShownParams = std::bitset<EffectsParamCount>;

// Parameter 0 means no parameter, as in a block whose typeParam is 0, so it is never marked.
void markShown(ShownParams& shown, int param) {
  if (param > 0 && param < EffectsParamCount) shown.set(static_cast<std::size_t>(param));
}

// A block's type and, for the rows both types show alike, their values. A row that only one of the two types shows
// means nothing for the other: the type's change says it.
void compareBlock(std::vector<FieldChange>& changes, const std::string& where, const FxBlock& block, EffectsRecord& a,
                  EffectsRecord& b, ShownParams& shown) {
  const int typeA = effectsBlockType(block, a);
  const int typeB = effectsBlockType(block, b);
  if (block.typeParam > 0) addIfDiffers(changes, where, "Type", typeText(block, typeA), typeText(block, typeB));
  markShown(shown, block.typeParam);
  // The rows of the second type are marked before the loop. A row that only that type shows is
  // then not reported again as an unshown stored field.
  const std::vector<FxRow> rowsB = effectsBlockRows(block, typeB);
  for (const FxRow& rowB : rowsB) {
    markShown(shown, rowB.param);
    markShown(shown, rowB.unitsParam);
  }
  for (const FxRow& rowA : effectsBlockRows(block, typeA)) {
    markShown(shown, rowA.param);
    markShown(shown, rowA.unitsParam);
    const auto rowB = std::ranges::find_if(rowsB, [&rowA](const FxRow& row) { return sameRow(rowA, row); });
    // A row shown by only one side's type is left out here, because the type line already reports
    // it.
    if (rowB == rowsB.end()) continue;
    const int valueA = effectsRowValue(rowA, a);
    // Each side is read and printed with its own row, since a shared row can carry a different
    // form for each type.
    const int valueB = effectsRowValue(*rowB, b);
    if (valueA != valueB) {
      changes.push_back(
          {where, std::string(rowA.caption), effectsRowText(rowA, valueA), effectsRowText(*rowB, valueB)});
    }
  }
}

}  // namespace

std::vector<FieldChange> Diff_Effects(const EffectsRecord& a, const EffectsRecord& b) {
  std::vector<FieldChange> changes;
  const int config = a.configuration();
  addIfDiffers(changes, "Effects", "Configuration", configText(config), configText(b.configuration()));
  // Parameter numbers mean different fields in each configuration, so nothing past the
  // configuration line is comparable.
  if (config != b.configuration()) return changes;
  // Reading a block's type puts a type outside its list to the first, as the editor shows it.
  EffectsRecord first = a;
  EffectsRecord second = b;
  ShownParams shown;
  const std::vector<std::string_view> tabs = effectsTabs(config);
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    for (const FxBlock& block : effectsPage(config, static_cast<int>(tab))) {
      compareBlock(changes, std::string(tabs[tab]) + " " + std::string(block.caption), block, first, second, shown);
    }
  }
  // The modulation routings, and any stored field no page shows, by the names of the record's own table.
  for (const EffectsField& field : effectsLayout(config)) {
    const int param = field.row.number;
    // The configuration was already reported, and shown parameters were already compared block by
    // block.
    if (param == EffectsConfigParam || shown.test(static_cast<std::size_t>(param))) continue;
    const int valueA = a.Params[static_cast<std::size_t>(param)];
    const int valueB = b.Params[static_cast<std::size_t>(param)];
    if (valueA == valueB) continue;
    const bool routing = param >= FirstModulationParam && param <= LastModulationParam;
    const auto rowOf = [&field](const EffectsRecord& r) {
      // The form is picked by each record's own stored type value, so the same field can print
      // differently on each side.
      return effectsRow(field, field.typeParam > 0 ? r.Params[static_cast<std::size_t>(field.typeParam)] : 0);
    };
    changes.push_back({routing ? "Modulation" : "Effects", std::string(field.row.name),
                       fieldValueText(rowOf(a), valueA), fieldValueText(rowOf(b), valueB)});
  }
  return changes;
}

std::optional<std::vector<FieldChange>> Compare_EffectsSelection(const std::vector<ByteView>& selected,
                                                                 const EffectsRecord& edited) {
  const auto decode = [](ByteView message) -> std::optional<EffectsRecord> {
    // A message of any other length yields no record and is not decoded.
    if (message.size() != EffectsDumpLength) return std::nullopt;
    return Decode_Effects(message);
  };
  return Compare_Selected(selected, edited, decode, Diff_Effects);
}

}  // namespace pw
