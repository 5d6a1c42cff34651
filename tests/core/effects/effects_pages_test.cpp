// The effects editor's pages: which tabs each configuration has, which tab stays current when the configuration
// changes, the rows a block shows for its type, the values and labels of rows, and the type clamp.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/effects/effects_pages.h"

namespace pw {
namespace {

// Collects the row captions in order, so a block's rows compare as one list.
std::vector<std::string_view> captions(const std::vector<FxRow>& rows) {
  std::vector<std::string_view> out;
  for (const FxRow& row : rows) out.push_back(row.caption);
  return out;
}

// Finds the row that edits the named control; a miss is reported with that control name.
const FxRow& rowOf(const std::vector<FxRow>& rows, std::string_view control) {
  const auto found = std::ranges::find(rows, control, &FxRow::control);
  EXPECT_NE(found, rows.end()) << control;
  return *found;
}

// Configuration indexes start at 0, and 5 has no tabs at all; the two-tab configurations name
// their tabs.
TEST(EffectsPages, TabsPerConfiguration) {
  EXPECT_EQ(effectsTabs(0).size(), 4u);
  EXPECT_EQ(effectsTabs(3), (std::vector<std::string_view>{"Send 1", "Send 2"}));
  EXPECT_EQ(effectsTabs(4), (std::vector<std::string_view>{"Send 1", "Lezlie/Overdrive"}));
  EXPECT_TRUE(effectsTabs(5).empty());
}

// Configuration, the tab current before the change, the number of pitch types, and the tab
// expected afterwards.
struct TabCase {
  int config, currentTab, pitchTypes, expected;
};

// With configuration 3, tab 2 falls back to 0 while tab 1 stays. With configuration 4, the pitch
// type count decides: 4 types move tab 0 to 1, and 3 types move tab 1 to 0.
TEST(EffectsPages, TheTabThatStaysCurrent) {
  for (const TabCase& c : {TabCase{0, 3, 6, 3}, TabCase{2, 2, 3, 2}, TabCase{3, 2, 3, 0}, TabCase{3, 1, 6, 1},
                           TabCase{4, 0, 4, 1}, TabCase{4, 1, 3, 0}}) {
    EXPECT_EQ(effectsTabAfterConfig(c.config, c.currentTab, c.pitchTypes), c.expected)
        << c.config << " " << c.currentTab;
  }
}

// Pitch type 0 shows five rows, type 4 only Detune and Pitch Mix. Detune reuses parameter 12 with
// a minimum of -99. The shape row's second label is INV for type 2 and SQR for type 0.
TEST(EffectsPages, PitchDetuneShowsOnlyDetuneAndMix) {
  const FxBlock pitch = effectsPage(0, 0).front();
  ASSERT_EQ(pitch.typeParam, 11);
  EXPECT_EQ(captions(effectsBlockRows(pitch, 0)),
            (std::vector<std::string_view>{"Speed", "Shape", "Depth", "Feedback", "Pitch Mix"}));
  const std::vector<FxRow> detune = effectsBlockRows(pitch, 4);
  EXPECT_EQ(captions(detune), (std::vector<std::string_view>{"Detune", "Pitch Mix"}));
  EXPECT_EQ(rowOf(detune, "pit2v").min, -99);
  EXPECT_EQ(rowOf(detune, "pit2v").param, 12);
  EXPECT_EQ(effectsRowText(rowOf(effectsBlockRows(pitch, 2), "pit2v"), 1), "INV");
  EXPECT_EQ(effectsRowText(rowOf(effectsBlockRows(pitch, 0), "pit2v"), 1), "SQR");
}

struct DelayCase {
  int config, tab, type, max;
};

// The delay-time maximum depends on configuration and delay type: 799 for type 0 in configuration
// 0, 399 for types 1 and 2 and in configuration 4, 1199 in configuration 1.
TEST(EffectsPages, TheLongestDelayOfEachForm) {
  for (const DelayCase& c : {DelayCase{0, 0, 0, 799}, DelayCase{0, 0, 1, 399}, DelayCase{0, 0, 2, 399},
                             DelayCase{1, 0, 0, 1199}, DelayCase{4, 0, 0, 399}, DelayCase{0, 3, 0, 799}}) {
    const std::vector<FxBlock> page = effectsPage(c.config, c.tab);
    // The delay block is located by its panel, not by position on the page.
    const auto delay = std::ranges::find(page, FxPanel::Delay, &FxBlock::panel);
    ASSERT_NE(delay, page.end());
    const FxRow& row = rowOf(effectsBlockRows(*delay, c.type), "del1v");
    EXPECT_EQ(row.max, c.max) << c.config << " " << c.type;
    EXPECT_TRUE(row.isTime());
  }
}

// One time row edits two parameters, 19 for tens and 20 for units. Codes 5 and 7 read back as 57
// and show as "57 ms".
TEST(EffectsPages, TimePairsAndLabels) {
  const FxBlock delay = effectsPage(0, 0)[1];
  const FxRow& time = rowOf(effectsBlockRows(delay, 0), "del1v");
  EXPECT_EQ(time.param, 19);
  EXPECT_EQ(time.unitsParam, 20);
  EffectsRecord record;
  record.Params[19] = 5;
  record.Params[20] = 7;
  EXPECT_EQ(effectsRowValue(time, record), 57);
  EXPECT_EQ(effectsRowText(time, 57), "57 ms");
  // The last block of configuration 3's first page, whose rows print labelled frequencies and
  // gains.
  const std::vector<FxRow> eq = effectsBlockRows(effectsPage(3, 0).back(), 0);
  EXPECT_EQ(effectsRowText(rowOf(eq, "fxeq1v"), 2), "90 Hz");
  EXPECT_EQ(effectsRowText(rowOf(eq, "fxeq3v"), 4), "7 kHz");
  EXPECT_EQ(effectsRowText(rowOf(eq, "fxeq2v"), 12), "12 dB");
}

// Configuration 4's second tab holds Lezlie with four types, Overdrive typed by parameter 52, and
// an untyped third block (type parameter 0). In that block the rev4v row shows SL and FT labels
// and rev5v shows decibels.
TEST(EffectsPages, TheLezliePageOfConfigurationFive) {
  const std::vector<FxBlock> page = effectsPage(4, 1);
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[0].caption, "Lezlie");
  EXPECT_EQ(page[0].types.size(), 4u);
  EXPECT_EQ(page[1].caption, "Overdrive");
  EXPECT_EQ(page[1].typeParam, 52);
  EXPECT_EQ(page[2].typeParam, 0);
  const std::vector<FxRow> rows = effectsBlockRows(page[2], 0);
  EXPECT_EQ(effectsRowText(rowOf(rows, "rev4v"), 0), "SL");
  EXPECT_EQ(effectsRowText(rowOf(rows, "rev4v"), 1), "FT");
  EXPECT_EQ(effectsRowText(rowOf(rows, "rev5v"), -6), "-6 dB");
  EXPECT_EQ(rowOf(rows, "Inco2").texts.size(), 10u);
  // On Send 1 the same slider is the reverb's input level, a number.
  const FxRow& level = rowOf(effectsBlockRows(effectsPage(4, 0)[2], 0), "rev4v");
  EXPECT_EQ(level.caption, "Input Level");
  EXPECT_EQ(effectsRowText(level, 1), "1");
}

// Parameter 14 holding 122 reads back as -6.
TEST(EffectsPages, AHornStoredAs122IsMinusSix) {
  const FxRow& horn = rowOf(effectsBlockRows(effectsPage(2, 0)[0], 0), "pit3v");
  EffectsRecord record;
  record.Params[14] = 122;
  EXPECT_EQ(effectsRowValue(horn, record), -6);
}

// A delay type beyond the block's list is returned as 0 and written back into the record as 0. A
// pitch type inside its list, 5, comes back unchanged.
TEST(EffectsPages, ATypeOutOfItsListIsSetToZero) {
  EffectsRecord record;
  record.Params[17] = 3;
  EXPECT_EQ(effectsBlockType(effectsPage(0, 0)[1], record), 0);
  EXPECT_EQ(record.Params[17], 0);
  record.Params[11] = 5;
  EXPECT_EQ(effectsBlockType(effectsPage(0, 0)[0], record), 5);
}

// Every row, on every tab, for every block type, must edit a parameter that effectsField finds in
// that configuration.
TEST(EffectsPages, EveryRowEditsAParameterTheConfigurationHas) {
  for (int config = 0; config < EffectsConfigCount; ++config) {
    for (int tab = 0; tab < static_cast<int>(effectsTabs(config).size()); ++tab) {
      for (const FxBlock& block : effectsPage(config, tab)) {
        // Blocks without a type list still get one pass, as type 0.
        const int types = std::max<int>(1, static_cast<int>(block.types.size()));
        for (int type = 0; type < types; ++type) {
          for (const FxRow& row : effectsBlockRows(block, type)) {
            EXPECT_NE(effectsField(config, row.param), nullptr) << config << " " << tab << " " << row.control;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace pw
