/*
 * Checks the static Sound and drum field tables. Every stored range fits its bits, text label
 * lists match their ranges, and chosen display names are as expected. Sent fields have distinct
 * panel addresses, and one edit message is built byte for byte. The clamp rules and drum defaults
 * are checked with hand-picked cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/program/drum_fields.h"
#include "core/program/sound_fields.h"
#include "core/program/value_lists.h"

namespace pw {
namespace {

void expectRangeFitsWidth(const FieldRow& row) {
  // A value is stored as value + excess. min + excess must not go below 0, and max + excess must
  // stay below 2 to the power of width. For example, -24..24 with excess 24 needs 6 bits, since 48
  // < 64.
  EXPECT_GE(row.min + row.excess, 0) << "field " << row.number;
  EXPECT_LT(row.max + row.excess, 1 << row.width) << "field " << row.number;
}

TEST(SoundFieldTable, RangesFitTheirBits) {
  for (const FieldRow& row : SoundFieldTable()) expectRangeFitsWidth(row);
  // The spare bits are the last field, ending exactly at SoundBits.
  EXPECT_EQ(SpareBitsField.start + SpareBitsField.width, SoundBits);
}

TEST(SoundFieldTable, LabelListsCoverTheirRanges) {
  for (const FieldRow& row : SoundFieldTable()) {
    if (row.labels.display == ValueDisplay::Texts) {
      EXPECT_EQ(row.labels.first, row.min) << "field " << row.number;
      // A text-labelled row's list must start at min and hold max + 1 entries.
      EXPECT_EQ(static_cast<int>(row.labels.texts.size()), row.max + 1) << "field " << row.number;
    }
  }
  // Field 31 clamps 100 to 24, so the modulation source list holds 25 names.
  EXPECT_EQ(static_cast<int>(ModulationSourceNames({}).size()), SoundField(31).max + 1);
}

TEST(SoundFieldTable, DisplayNamesAreTheInstrumentsOwn) {
  const std::map<int, std::string_view> names{{0, "Mode>Kbd"},        {10, "Pitch Det Typy"}, {26, "SAmpAftMod"},
                                              {46, "ModGate 4"},      {67, "Filter LFO mwm"}, {82, "Pitch EnvTrigTyp"},
                                              {108, "Gen Trk Input"}, {119, "GenPoint 10"},   {120, "Sound Enable"}};
  for (const auto& [field, name] : names) EXPECT_EQ(SoundField(field).name, name);
}

TEST(SoundFieldTable, EachSentFieldHasItsOwnPanelAddress) {
  std::set<std::tuple<int, int, int>> seen;
  for (const FieldRow& row : SoundFieldTable()) {
    const bool allZero = row.address == PanelAddress{};
    // A row is sent by sound parameter exactly when it has an address that is not all zero.
    EXPECT_EQ(sentBySoundParam(row), row.address && !allZero) << "field " << row.number;
    if (sentBySoundParam(row)) {
      // The set insert fails on a repeated (function, page, pot) triple, so duplicates are caught.
      EXPECT_TRUE(seen.insert({row.address->function, row.address->page, row.address->pot}).second)
          << "field " << row.number;
    }
  }
  EXPECT_EQ(seen.size(), 118u);
  // The mode and Sound Enable are addressed by the Sound's mode; the wave group by the all-zero address.
  EXPECT_FALSE(SoundField(ModeField).address);
  EXPECT_FALSE(SoundField(SoundEnableField).address);
  EXPECT_EQ(SoundField(WaveGroupField).address, PanelAddress{});
}

TEST(SoundFieldTable, PitchLfoSpeedOfSound2OnChannel5) {
  const FieldRow& row = SoundField(56);
  // Sound 2 and MIDI channel 5 are written as zero-based 1 and 4.
  const EditAddress address{.mode = PanelMode::Program,
                            .function = row.address->function,
                            .sound = 1,
                            .page = row.address->page,
                            .pot = row.address->pot,
                            .channel = 4};
  EXPECT_EQ(Build_EditMessage(address, 50), (Bytes{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x10, 0x49, 0x20, 0x22, 0x32, 0xF7}));
}

TEST(SoundFieldTable, ClampRules) {
  const struct {
    int field, value, clamped;
  } cases[] = {
      {0, 2, 0},      {1, 48, 47},    {3, 100, 99},   {7, 3, 3},     {7, 4, 3},       {8, -25, -24}, {8, 25, 24},
      {9, -100, -99}, {9, 100, 99},   {17, 3, 2},     {30, 100, 0},  {31, 100, 24},   {31, 25, 24},  {32, 100, 31},
      {55, 7, 6},     {80, 101, 100}, {80, 100, 100}, {108, 23, 22}, {119, 101, 100}, {120, 2, 1},   {28, -5, 0},
  };
  // Out-of-range values go to the nearer end of the range, except field 0, where 2 becomes 0, and
  // field 30, where 100 becomes 0.
  for (const auto& c : cases)
    EXPECT_EQ(SoundField(c.field).clamp(c.value), c.clamped) << "field " << c.field << " value " << c.value;
  // The wave number follows the group's list when it is known, and keeps its own range when it is not.
  EXPECT_EQ(SoundField(WaveField).clamp(90, 60), 59);
  EXPECT_EQ(SoundField(WaveField).clamp(59, 60), 59);
  EXPECT_EQ(SoundField(WaveField).clamp(90, 0), 90);
}

TEST(DrumFieldTable, LayoutAndAddresses) {
  for (const FieldRow& row : DrumFieldTable()) expectRangeFitsWidth(row);
  // Each drum field maps to a (function, pot) pair, and all of them sit on page 0.
  const std::map<int, std::pair<int, int>> addresses{
      {2, {0, 0}},  {3, {0, 2}},  {4, {1, 0}},  {5, {1, 1}},  {6, {1, 2}},  {7, {2, 0}},  {8, {2, 1}}, {9, {3, 0}},
      {10, {3, 1}}, {11, {4, 0}}, {12, {5, 0}}, {13, {6, 0}}, {14, {8, 0}}, {15, {8, 1}}, {16, {6, 2}}};
  for (const auto& [field, fp] : addresses)
    EXPECT_EQ(DrumField(field).address, (PanelAddress{.function = fp.first, .page = 0, .pot = fp.second}));
  EXPECT_EQ(DrumSelectAddress, (PanelAddress{.function = 8, .page = 0, .pot = 3}));
  // The drum-kit enable bits start right after the last drum entry, where a drum numbered
  // DrumCount would begin.
  EXPECT_EQ(DrumKitEnableField.start, drumStartBit(DrumCount));
}

TEST(DrumFieldTable, Defaults) {
  for (const FieldRow& row : DrumFieldTable()) {
    // Field 4 defaults to 31, 5 to 3, 13 to 60 and 14 to 80. Every other drum field starts at 0.
    const int expected = row.number == 4 ? 31 : row.number == 5 ? 3 : row.number == 13 ? 60 : row.number == 14 ? 80 : 0;
    EXPECT_EQ(row.initial, expected) << "field " << row.number;
  }
}

TEST(DrumFieldTable, ClampRules) {
  const struct {
    int field, value, clamped;
  } cases[] = {{2, 16, 15},   {4, 32, 31}, {5, 7, 6},    {6, 3, 2},      {7, 64, 63}, {9, 49, 48},
               {9, -49, -48}, {10, 8, 7},  {12, 13, 12}, {14, 128, 127}, {16, 4, 3}};
  for (const auto& c : cases) EXPECT_EQ(DrumField(c.field).clamp(c.value), c.clamped) << "field " << c.field;
  // A list of 61 drum waves lets wave 70 fall to 60. A list length of 0 leaves it at 70.
  EXPECT_EQ(DrumField(3).clamp(70, 61), 60);
  EXPECT_EQ(DrumField(3).clamp(70, 0), 70);
}

}  // namespace
}  // namespace pw
