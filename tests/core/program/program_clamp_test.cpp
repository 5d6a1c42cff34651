/*
 * Checks that Clamp_Program brings a ProgramRecord into range against hand-made model tables.
 * handMadeTables takes the wave counts per group for Sounds and for drums. Sound fields go to
 * their row ranges and wave numbers to their group's length. Name codes, modes and drum fields are
 * clamped too. A program already in range must come out unchanged.
 */
#include "core/program/program_clamp.h"

#include <gtest/gtest.h>

#include "core/program/program_record.h"
#include "program_test_support.h"

namespace pw {
namespace {

TEST(ClampProgram, BringsEveryNormalFieldIntoItsRowsRange) {
  const ModelTables tables = test::handMadeTables({10, 20, 30}, {});
  std::mt19937 rng(41);
  ProgramRecord record;
  for (int s = 0; s < SoundCount; ++s)
    for (const FieldRow& row : SoundFieldTable().subspan(1))
      record.sound(s, row.number) = static_cast<std::int16_t>(test::randomIn(rng, -300, 300));
  record.sound(2, WaveGroupField) = 1;
  record.sound(2, WaveField) = 25;
  Clamp_Program(record, tables);
  for (int s = 0; s < SoundCount; ++s) {
    for (const FieldRow& row : SoundFieldTable().subspan(1)) {
      const int v = record.sound(s, row.number);
      EXPECT_LE(v, row.max) << "Sound " << s << " field " << row.number;
      EXPECT_GE(v, row.min) << "Sound " << s << " field " << row.number;
    }
  }
  // Group 1 lists 20 waves, so wave 25 drops to 19, below the row's own maximum.
  EXPECT_EQ(record.sound(2, WaveField), 19);
}

TEST(ClampProgram, NameModesAndDrumKits) {
  const ModelTables tables = test::handMadeTables({}, {5, 61});
  ProgramRecord record;
  // Every code of 120 is cut to 95, and the name rebuilt from those codes shows ten 0x7F
  // characters.
  record.NameCodes.fill(120);
  record.sound(0, ModeField) = 3;  // nonsense becomes a normal Sound
  record.sound(1, ModeField) = 1;
  record.drum(0, 1, 2) = 1;
  record.drum(0, 1, 3) = 90;  // beyond group 1's 61 drum waves
  record.drum(1, 1, 2) = 9;   // a group the model does not list: the wave keeps its range
  record.drum(1, 1, 3) = 90;
  record.drum(2, 1, 9) = -60;
  record.drum(3, 1, 14) = 200;
  Clamp_Program(record, tables);
  for (auto code : record.NameCodes) EXPECT_EQ(code, 95);
  EXPECT_EQ(record.ProgramName, std::string(10, '\x7F'));
  EXPECT_EQ(record.sound(0, ModeField), 0);
  EXPECT_EQ(record.drum(0, 1, 3), 60);
  EXPECT_EQ(record.drum(1, 1, 3), 90);
  // The drum tuning of -60 stops at -48, and the field 14 value of 200 stops at 127.
  EXPECT_EQ(record.drum(2, 1, 9), -48);
  EXPECT_EQ(record.drum(3, 1, 14), 127);
}

TEST(ClampProgram, LeavesValidProgramsAlone) {
  // 48 Sound groups and 16 drum groups of 128 waves each, so no random wave number is cut.
  const ModelTables tables = test::handMadeTables(std::vector<int>(48, 128), std::vector<int>(16, 128));
  std::mt19937 rng(43);
  for (int i = 0; i < 50; ++i) {
    ProgramRecord record = test::randomProgram(rng);
    for (int s = 0; s < SoundCount; ++s) {
      // The clamp deliberately narrows the key mode and the LFO waves.
      record.sound(s, KeyModeField) = std::min<std::int16_t>(record.sound(s, KeyModeField), 2);
      for (int f : {55, 62, 69}) record.sound(s, f) = std::min<std::int16_t>(record.sound(s, f), 6);
    }
    const ProgramRecord before = record;
    Clamp_Program(record, tables);
    // Both the Sound fields and the drum fields must match exactly after the clamp.
    EXPECT_EQ(record.SoundParams, before.SoundParams);
    EXPECT_EQ(record.DrumParams, before.DrumParams);
  }
}

}  // namespace
}  // namespace pw
