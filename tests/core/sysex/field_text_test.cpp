#include "core/sysex/field_text.h"

#include <gtest/gtest.h>

#include "core/effects/effects_layout.h"
#include "core/global/global_fields.h"
#include "core/mix/mix_fields.h"
#include "core/program/drum_fields.h"
#include "core/program/sound_fields.h"
#include "core/program/value_lists.h"

namespace pw {
namespace {

TEST(FieldValueText, FixedTextsSwitchesNotesAndNumbers) {
  const struct {
    const FieldRow& row;
    int value;
    std::string_view text;
  } cases[] = {
      {SoundField(17), 3, "1-PMONO"},                    // a list
      {SoundField(17), 4, "4"},                          // a value the list does not name
      {SoundField(19), 1, "ON"},                         // a switch
      {SoundField(19), 0, "OFF"},                        //
      {SoundField(28), 0, "C -2"},                       // a key
      {SoundField(28), 127, "G 8"},                      //
      {SoundField(28), 128, "128"},                      //
      {SoundField(8), -24, "-24"},                       // a plain number
      {*mixChannelField(MixParam::Octave), -2, "-2"},    // texts from a first value below 0
      {*mixChannelField(MixParam::Octave), 0, "=="},     //
      {*mixChannelField(MixParam::FxLevel), 100, "PR"},  // a text for the value above the numbers
      {*mixChannelField(MixParam::Pan), 7, "PR"},        //
      {*globalField(GlobalParam::MidiOut), 1, "THRU"},   // a switch with texts of its own
      {*globalField(GlobalParam::MidiOut), 0, "OFF"},    //
      {*globalField(GlobalParam::MasterPitch), -12, "-12"},
  };
  for (const auto& c : cases) EXPECT_EQ(fieldValueText(c.row, c.value), c.text) << c.row.name << " " << c.value;
}

TEST(FieldValueText, ListsOfTheModelAndTheGlobalDataComeFromTheCaller) {
  const ControllerNumbers controllers{12, 13, 91, 93};
  const ListNames names = [&](ValueDisplay list, int value) -> std::optional<std::string> {
    switch (list) {
      case ValueDisplay::WaveGroup: return "Group " + std::to_string(value);
      case ValueDisplay::Wave:
        return value < 3 ? std::optional<std::string>("Wave " + std::to_string(value)) : std::nullopt;
      case ValueDisplay::ModSource: return ModulationSourceName(value, controllers);
      default: return std::nullopt;
    }
  };
  EXPECT_EQ(fieldValueText(SoundField(WaveGroupField), 4, names), "Group 4");
  EXPECT_EQ(fieldValueText(SoundField(WaveField), 2, names), "Wave 2");
  EXPECT_EQ(fieldValueText(SoundField(WaveField), 9, names), "9");  // a wave the model's list lacks
  EXPECT_EQ(fieldValueText(SoundField(31), 19, names), "Control A (12)");
  EXPECT_EQ(fieldValueText(SoundField(31), 0, names), "Note#");
  // Without a lookup every list value shows as its number.
  EXPECT_EQ(fieldValueText(SoundField(WaveField), 2), "2");
  EXPECT_EQ(fieldValueText(DrumField(3), 5), "5");
}

TEST(FieldValueText, EffectsValuesAreNamedForTheBlockType) {
  EXPECT_EQ(fieldValueText(*effectsRow(0, 13, 2), 1), "INV");  // a flange's shape
  EXPECT_EQ(fieldValueText(*effectsRow(0, 13, 1), 1), "SQR");  // a chorus's
  EXPECT_EQ(fieldValueText(*effectsRow(0, 11, 0), 5), "Resonator");
  EXPECT_EQ(fieldValueText(*effectsRow(4, 83, 0), 22), "LEZ MOTOR");
  EXPECT_EQ(fieldValueText(*effectsRow(2, 14, 0), -6), "-6");
}

}  // namespace
}  // namespace pw
