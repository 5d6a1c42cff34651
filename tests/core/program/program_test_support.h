#pragma once
// Random programs and small helpers shared by the program record tests.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/models/model_tables.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"

namespace pw::test {

inline Bytes readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline int randomIn(std::mt19937& rng, int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng); }

// Fills Sound `slot` as a normal Sound or a drum kit with values anywhere in each field's range.
inline void randomSound(std::mt19937& rng, ProgramRecord& record, int slot, bool drumKit) {
  for (const FieldRow& row : SoundFieldTable())
    record.sound(slot, row.number) = static_cast<std::int16_t>(randomIn(rng, row.min, row.max));
  record.sound(slot, ModeField) = drumKit ? 1 : 0;
  record.SpareBits[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(randomIn(rng, 0, 15));
  for (int d = 0; d < DrumCount; ++d)
    for (const FieldRow& row : DrumFieldTable())
      record.drum(d, slot, row.number) = static_cast<std::int16_t>(randomIn(rng, row.min, row.max));
}

inline ProgramRecord randomProgram(std::mt19937& rng) {
  ProgramRecord record;
  for (auto& code : record.NameCodes) code = static_cast<std::int16_t>(randomIn(rng, 0, NameCodeLimit));
  record.ProgramName = nameFromCodes(record.NameCodes);
  for (int s = 0; s < SoundCount; ++s) randomSound(rng, record, s, randomIn(rng, 0, 3) == 0);
  return record;
}

// A model whose wave lists have the given lengths, with names "W<group>.<wave>" and groups "G<group>".
inline ModelTables handMadeTables(const std::vector<int>& waveListLengths, const std::vector<int>& drumListLengths) {
  ModelTables tables;
  tables.model = 0;
  int group = 0;
  for (int length : waveListLengths) {
    tables.WaveGroupNames.push_back("G" + std::to_string(group));
    auto& names = tables.WaveNames.emplace_back();
    for (int w = 0; w < length; ++w) names.push_back("W" + std::to_string(group) + "." + std::to_string(w));
    ++group;
  }
  for (int length : drumListLengths) {
    tables.DrumGroupNames.push_back("D" + std::to_string(tables.DrumGroupNames.size()));
    tables.DrumWaveNames.emplace_back(static_cast<std::size_t>(length), "drum");
  }
  return tables;
}

}  // namespace pw::test
