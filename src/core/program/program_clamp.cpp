/*
 * Applies the clamp rules over a whole program. First the name codes are capped and the name is
 * rebuilt from them. Then each Sound's mode is clamped, and the clamped mode decides whether the
 * Sound is clamped as a normal Sound or as ten drums. Rows that are limited by a wave list look up
 * the model's list length for the group the record now holds.
 */
#include "core/program/program_clamp.h"

#include <algorithm>

#include "core/models/model_tables.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"

namespace pw {

namespace {

// Only rows whose clamp exception asks for the wave list get a length; every other row passes 0
// and keeps its fixed limit.
bool byWaveList(const FieldRow& row) { return row.clampException && row.clampException->waveList; }

void clampNormalSound(ProgramRecord& record, int s, const ModelTables& tables) {
  // Field 1 first: the wave number's limit depends on the group it ends up in.
  for (const FieldRow& row : SoundFieldTable().subspan(1)) {
    // The group is read again for each row after field 1 has itself been clamped, so the wave's
    // limit matches the group that will be stored.
    const int listLength = byWaveList(row) ? tables.waveListLength(record.sound(s, WaveGroupField)) : 0;
    record.sound(s, row.number) = static_cast<std::int16_t>(row.clamp(record.sound(s, row.number), listLength));
  }
}

void clampDrumKit(ProgramRecord& record, int s, const ModelTables& tables) {
  constexpr int kDrumGroupField = FirstDrumField;
  for (int d = 0; d < DrumCount; ++d) {
    for (const FieldRow& row : DrumFieldTable()) {
      // Each drum's wave is limited by that drum's own group in field 2, not by another drum's
      // group.
      const int listLength = byWaveList(row) ? tables.drumWaveListLength(record.drum(d, s, kDrumGroupField)) : 0;
      record.drum(d, s, row.number) = static_cast<std::int16_t>(row.clamp(record.drum(d, s, row.number), listLength));
    }
  }
  // Field 120 lives in a drum kit too; its rule holds there as well.
  record.sound(s, SoundEnableField) =
      static_cast<std::int16_t>(SoundField(SoundEnableField).clamp(record.sound(s, SoundEnableField)));
}

}  // namespace

void Clamp_Program(ProgramRecord& record, const ModelTables& tables) {
  for (std::int16_t& code : record.NameCodes) code = std::min<std::int16_t>(code, NameCodeLimit);
  // The name is rebuilt from the capped codes so that ProgramName and NameCodes agree.
  record.ProgramName = nameFromCodes(record.NameCodes);
  for (int s = 0; s < SoundCount; ++s) {
    // The mode is clamped before isDrumKit is asked, so the branch below sees the mode exactly as
    // it will be stored.
    record.sound(s, ModeField) = static_cast<std::int16_t>(SoundField(ModeField).clamp(record.sound(s, ModeField)));
    if (record.isDrumKit(s))
      clampDrumKit(record, s, tables);
    else
      clampNormalSound(record, s, tables);
  }
}

}  // namespace pw
