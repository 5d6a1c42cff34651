/*
 * Checks the fixed value lists used to show field values: note names by MIDI note, three-digit
 * numbers, modulation source names built from the global controller numbers, and the text
 * fieldValueText gives drum field values. Each test checks list sizes and sample entries.
 */
#include "core/program/value_lists.h"

#include <gtest/gtest.h>

#include "core/program/drum_fields.h"
#include "core/sysex/field_text.h"

namespace pw {
namespace {

TEST(ValueLists, NoteNamesByMidiNote) {
  ASSERT_EQ(NoteNames().size(), 128u);
  const struct {
    int note;
    std::string_view name;
  } cases[] = {{0, "C -2"}, {1, "C# -2"}, {11, "B -2"}, {12, "C -1"}, {24, "C 0"}, {60, "C 3"}, {127, "G 8"}};
  for (const auto& c : cases) EXPECT_EQ(NoteNames()[c.note], c.name);
}

TEST(ValueLists, ThreeDigitNumbers) {
  ASSERT_EQ(ThreeDigitNumbers().size(), 128u);
  EXPECT_EQ(ThreeDigitNumbers()[0], "000");
  EXPECT_EQ(ThreeDigitNumbers()[5], "005");
  EXPECT_EQ(ThreeDigitNumbers()[127], "127");
}

TEST(ValueLists, ModulationSourcesNameTheGlobalControllers) {
  // The four controller numbers fill entries 19 to 22 as "Control A" to "Control D", with the
  // number in brackets.
  const auto names = ModulationSourceNames({12, 13, 91, 93});
  ASSERT_EQ(names.size(), 25u);
  EXPECT_EQ(names[0], "Note#");
  EXPECT_EQ(names[18], "Trigrate");
  EXPECT_EQ(names[19], "Control A (12)");
  EXPECT_EQ(names[22], "Control D (93)");
  EXPECT_EQ(names[24], "Stepped Trk Gener");
}

TEST(ValueLists, DrumDisplayForms) {
  const struct {
    int field, value;
    std::string_view text;
  } cases[] = {
      {14, 100, "G0"},  {14, 127, "G135"}, {14, 99, "99"},    {14, 0, "0"},    {4, 31, "99"}, {4, 0, "6"},
      {7, 63, "100"},   {7, 25, "40"},     {7, 0, "0"},       {9, -48, "-12"}, {9, 48, "12"}, {9, 1, "0.25"},
      {9, -3, "-0.75"}, {9, 6, "1.5"},     {15, 0, "OFF"},    {15, 3, "3"},    {8, 0, "1"},   {8, 3, "4"},
      {6, 0, "L / R"},  {5, 3, "<>"},      {12, 0, "Linear"}, {13, 60, "C 3"}, {16, 2, "2"},
  };
  // Drum values are shown in display form: field 9 counts quarters (6 is "1.5"), field 8 adds one,
  // field 15 shows 0 as "OFF", and field 4 maps 0 to 6 and 31 to 99.
  for (const auto& c : cases)
    EXPECT_EQ(fieldValueText(DrumField(c.field), c.value), c.text) << "field " << c.field << " value " << c.value;
}

}  // namespace
}  // namespace pw
