/*
 * Turns a diff list into display rows, each a caption, a field label and the two value texts. The
 * name entry has no row, so its texts come from the records' names with trailing blanks removed.
 * Other values go through programFieldText with each side's own record, so a wave number is named
 * after the group that record holds.
 */
#include "core/program/program_change_text.h"

#include "core/program/program_field_text.h"
#include "core/util/text.h"

namespace pw {

namespace {

std::string soundCaption(int slot) {
  // Slots count from 0, so slot 1 reads "Sound 2".
  return slot == ClipboardSlot ? std::string("Sound") : "Sound " + std::to_string(slot + 1);
}

}  // namespace

std::vector<FieldChange> Program_ChangeTexts(const ProgramRecord& before, const ProgramRecord& after,
                                             const std::vector<ProgramFieldChange>& changes,
                                             const ModelTables& tables) {
  std::vector<FieldChange> texts;
  texts.reserve(changes.size());
  for (const ProgramFieldChange& change : changes) {
    if (change.isName()) {
      texts.push_back(
          {"Program", "Name", withoutTrailingSpaces(before.ProgramName), withoutTrailingSpaces(after.ProgramName)});
      // The name entry's row is null, so it must not reach the row-based path below.
      continue;
    }
    std::string field(change.row->name);
    // Drums count from 0 as well: drum 0's level reads "Drum 1 level".
    if (change.drum >= 0) field = "Drum " + std::to_string(change.drum + 1) + " " + field;
    texts.push_back({soundCaption(change.slot), std::move(field),
                     programFieldText(before, change.slot, change.drum, *change.row, change.before, tables),
                     programFieldText(after, change.slot, change.drum, *change.row, change.after, tables)});
  }
  return texts;
}

}  // namespace pw
