#include "core/program/program_field_text.h"

#include "core/sysex/field_text.h"

namespace pw {

namespace {

// A list the model does not know (or too short for the value) leaves the value to show as its number.
std::optional<std::string> known(std::string name) {
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace

std::string programFieldText(const ProgramRecord& record, int slot, int drum, const FieldRow& row, int value,
                             const ModelTables& tables) {
  const ListNames names = [&](ValueDisplay list, int v) -> std::optional<std::string> {
    switch (list) {
      case ValueDisplay::WaveGroup: return known(tables.waveGroupName(v));
      case ValueDisplay::Wave: return known(tables.waveName(record.sound(slot, WaveGroupField), v));
      case ValueDisplay::DrumGroup: return known(tables.drumGroupName(v));
      case ValueDisplay::DrumWave:
        if (drum < 0 || drum >= DrumCount) return std::nullopt;
        return known(tables.drumWaveName(record.drum(drum, slot, FirstDrumField), v));
      default: return std::nullopt;
    }
  };
  return fieldValueText(row, value, names);
}

}  // namespace pw
