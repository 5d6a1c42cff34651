// The sound library's compare list: two single Sounds, or one and the current Sound of the program being edited.
#include <gtest/gtest.h>

#include "core/program/drum_fields.h"
#include "core/program/program_comparison.h"
#include "core/program/sound_comparison.h"
#include "core/program/sound_text.h"

namespace pw {
namespace {

// The clipboard slot holds the given mode and Level 99, and every other value keeps its default.
ProgramRecord soundOnClipboard(bool drumKit) {
  ProgramRecord record;
  record.sound(ClipboardSlot, ModeField) = drumKit ? 1 : 0;
  record.sound(ClipboardSlot, 3) = 99;  // Level
  return record;
}

// One case changes a single value of the second Sound and expects one FieldChange with its label
// and the before and after texts.
struct SoundCase {
  const char* what;
  bool drumKit;
  int drum;  // -1: a Sound field
  int field;
  int value;
  FieldChange expected;
};

// gtest prints each case by its short name.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.what; }

class SoundComparison : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundComparison, OneChangedFieldIsListedWithItsTexts) {
  const SoundCase& c = GetParam();
  const ProgramRecord first = soundOnClipboard(c.drumKit);
  ProgramRecord second = first;
  if (c.drum < 0) {
    second.sound(ClipboardSlot, c.field) = static_cast<std::int16_t>(c.value);
  } else {
    second.drum(c.drum, ClipboardSlot, c.field) = static_cast<std::int16_t>(c.value);
  }
  const std::string a = Sound_To_Text(first);
  const std::string b = Sound_To_Text(second);
  const ModelTables tables;
  const std::vector<FieldChange> expected{c.expected};
  // With two texts, the first is the before side.
  EXPECT_EQ(Compare_SoundSelection({a, b}, ProgramRecord{}, 0, tables), expected);
  // One Sound against the current Sound (here Sound 3) of the program being edited.
  ProgramRecord edited;
  (void)Decode_SoundText(b, edited);
  // Slot 2 gets the same normal fields and drums, so the current Sound 3 equals b.
  edited.SoundParams[2] = edited.SoundParams[ClipboardSlot];
  for (auto& drum : edited.DrumParams) drum[2] = drum[ClipboardSlot];
  // a against the current Sound must give the same list as a against b.
  EXPECT_EQ(Compare_SoundSelection({a}, edited, 2, tables), expected);
}

// In the drum case, drum index 2 is labelled "Drum 3 level", and its values are shown in display
// form (0 as "6", 5 as "21"), while Filter Frq shows 0 and 12 as they are.
INSTANTIATE_TEST_SUITE_P(Fields, SoundComparison,
                         ::testing::Values(SoundCase{"level", false, -1, 3, 40, {"Sound", "Level", "99", "40"}},
                                           SoundCase{"filter", false, -1, 18, 12, {"Sound", "Filter Frq", "0", "12"}},
                                           SoundCase{"drum", true, 2, 4, 5, {"Sound", "Drum 3 level", "6", "21"}}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.what); });

TEST(SoundComparisonRules, EqualSoundsHaveNoChangesAndOthersNothing) {
  const std::string text = Sound_To_Text(soundOnClipboard(false));
  const ModelTables tables;
  const auto equal = Compare_SoundSelection({text, text}, ProgramRecord{}, 0, tables);
  ASSERT_TRUE(equal);
  EXPECT_TRUE(equal->empty());
  // No texts, three texts, a text cut to 100 bytes, and a full-length text of 'x' all give no
  // result.
  EXPECT_FALSE(Compare_SoundSelection({}, ProgramRecord{}, 0, tables));
  EXPECT_FALSE(Compare_SoundSelection({text, text, text}, ProgramRecord{}, 0, tables));
  EXPECT_FALSE(Compare_SoundSelection({text.substr(0, 100)}, ProgramRecord{}, 0, tables));
  EXPECT_FALSE(Compare_SoundSelection({text, std::string(SoundTextLength, 'x')}, ProgramRecord{}, 0, tables));
}

}  // namespace
}  // namespace pw
