// A Sound or drum field's value as text, with the model's names for the group the value belongs to.
#include <gtest/gtest.h>

#include "core/program/program_field_text.h"
#include "program_test_support.h"

namespace pw {
namespace {

TEST(ProgramFieldText, NamesWavesAndDrumWavesByTheirOwnGroup) {
  const ModelTables tables = test::handMadeTables({3, 5}, {2, 4});
  ProgramRecord record;
  record.sound(1, WaveGroupField) = 1;
  record.drum(6, 2, FirstDrumField) = 1;
  struct Case {
    int slot;
    int drum;
    const FieldRow& row;
    int value;
    std::string text;
  };
  const Case cases[] = {
      {1, -1, SoundField(WaveGroupField), 1, "G1"},
      {1, -1, SoundField(WaveField), 4, "W1.4"},
      {0, -1, SoundField(WaveField), 4, "4"},  // group 0 has three waves: no name
      {1, -1, SoundField(4), 3, "<>"},
      {1, -1, SoundField(28), 60, "C 3"},
      {2, 6, DrumField(FirstDrumField), 1, "D1"},
      {2, 6, DrumField(3), 3, "drum"},
      {2, 5, DrumField(3), 3, "3"},  // drum 6 plays group 0 of two waves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row.name) + " " + std::to_string(c.value));
    EXPECT_EQ(programFieldText(record, c.slot, c.drum, c.row, c.value, tables), c.text);
  }
}

}  // namespace
}  // namespace pw
