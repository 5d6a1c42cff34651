/*
 * Lists the differing fields by walking the same row tables that lay out the records, so the list
 * comes out in field order. compare adds an entry only when the two values differ.
 */
#include "core/program/program_diff.h"

namespace pw {

namespace {

void compare(std::vector<ProgramFieldChange>& changes, int slot, int drum, const FieldRow& row, int a, int b) {
  if (a != b) {
    // The entry keeps a pointer to the table row rather than a copy of it.
    changes.push_back({.slot = slot, .drum = drum, .row = &row, .before = a, .after = b});
  }
}

}  // namespace

std::vector<ProgramFieldChange> Diff_Sound(const ProgramRecord& a, const ProgramRecord& b, int slot) {
  std::vector<ProgramFieldChange> changes;
  // A slot outside 0..SoundSlots-1 yields an empty list.
  if (slot < 0 || slot >= SoundSlots) {
    return changes;
  }
  compare(changes, slot, -1, SoundField(ModeField), a.sound(slot, ModeField), b.sound(slot, ModeField));
  // When one side is a drum kit and the other is not, their remaining fields mean different
  // things, so only the mode is reported.
  if (a.isDrumKit(slot) != b.isDrumKit(slot)) {
    return changes;
  }
  if (!a.isDrumKit(slot)) {
    for (const FieldRow& row : SoundFieldTable().subspan(1)) {
      compare(changes, slot, -1, row, a.sound(slot, row.number), b.sound(slot, row.number));
    }
    return changes;
  }
  // The comparison goes drum by drum: every field of drum 0, then every field of drum 1, and so
  // on, which makes 10 × 15 comparisons.
  for (int drum = 0; drum < DrumCount; ++drum) {
    for (const FieldRow& row : DrumFieldTable()) {
      compare(changes, slot, drum, row, a.drum(drum, slot, row.number), b.drum(drum, slot, row.number));
    }
  }
  // Field 120 exists in both layouts, so a drum kit compares it too, after all the drums.
  const FieldRow& enable = SoundField(SoundEnableField);
  compare(changes, slot, -1, enable, a.sound(slot, SoundEnableField), b.sound(slot, SoundEnableField));
  return changes;
}

std::vector<ProgramFieldChange> Diff_Programs(const ProgramRecord& a, const ProgramRecord& b) {
  std::vector<ProgramFieldChange> changes;
  if (a.ProgramName != b.ProgramName) {
    // A default entry, with slot -1 and a null row, stands for the name; isName recognises it.
    changes.push_back({});
  }
  // Only the SoundCount Sounds are compared here; the clipboard slot is compared only through
  // Diff_Sound directly.
  for (int slot = 0; slot < SoundCount; ++slot) {
    std::vector<ProgramFieldChange> sound = Diff_Sound(a, b, slot);
    changes.insert(changes.end(), sound.begin(), sound.end());
  }
  return changes;
}

}  // namespace pw
