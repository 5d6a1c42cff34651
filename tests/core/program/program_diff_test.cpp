// Which fields of two programs differ: the list the compare view and the command line's diff show.
#include <gtest/gtest.h>

#include <random>

#include "core/program/program_diff.h"
#include "program_test_support.h"

namespace pw {
namespace {

// One change flattened for comparison; the name has slot, drum and field -1, and before and after
// 0.
struct Seen {
  int slot;
  int drum;
  int field;  // -1: the name
  int before;
  int after;
  bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen(const std::vector<ProgramFieldChange>& changes) {
  std::vector<Seen> list;
  for (const ProgramFieldChange& c : changes) {
    // A name change takes -1 in place of a row number.
    list.push_back({c.slot, c.drum, c.isName() ? -1 : c.row->number, c.before, c.after});
  }
  return list;
}

class ProgramDiff : public ::testing::Test {
 protected:
  // Seed 7 and all Sounds set to normal, so each test starts from two equal programs.
  void SetUp() override {
    std::mt19937 rng(7);
    a = test::randomProgram(rng);
    for (int s = 0; s < SoundCount; ++s) a.sound(s, ModeField) = 0;
    b = a;
  }
  ProgramRecord a;
  ProgramRecord b;
};

TEST_F(ProgramDiff, EqualProgramsDifferInNothing) { EXPECT_TRUE(Diff_Programs(a, b).empty()); }

TEST_F(ProgramDiff, ListsTheNameAndEachChangedFieldBySoundInFieldOrder) {
  // Ten characters, padded with spaces as stored names are.
  b.ProgramName = "Other     ";
  b.sound(1, 18) = static_cast<std::int16_t>(a.sound(1, 18) == 5 ? 6 : 5);
  // 1 - x flips a field whose values are 0 and 1.
  b.sound(3, 120) = static_cast<std::int16_t>(1 - a.sound(3, 120));
  // Field 3 is changed after field 18 but is expected first: the list follows Sound then field
  // order, not edit order, with the name first.
  b.sound(1, 3) = static_cast<std::int16_t>(a.sound(1, 3) == 0 ? 1 : 0);
  EXPECT_EQ(seen(Diff_Programs(a, b)), (std::vector<Seen>{{-1, -1, -1, 0, 0},
                                                          {1, -1, 3, a.sound(1, 3), b.sound(1, 3)},
                                                          {1, -1, 18, a.sound(1, 18), b.sound(1, 18)},
                                                          {3, -1, 120, a.sound(3, 120), b.sound(3, 120)}}));
}

TEST_F(ProgramDiff, ASoundThatChangedItsModeListsOnlyTheMode) {
  // Once Sound 2's mode differs, its field 18 change is dropped and only the mode appears, going
  // from 0 to 1.
  b.sound(2, ModeField) = 1;
  b.sound(2, 18) = static_cast<std::int16_t>(a.sound(2, 18) == 5 ? 6 : 5);
  EXPECT_EQ(seen(Diff_Programs(a, b)), (std::vector<Seen>{{2, -1, ModeField, 0, 1}}));
}

TEST_F(ProgramDiff, ADrumKitListsItsDrumFieldsAndSoundEnable) {
  // Both sides are drum kits, so the mode itself is no change.
  a.sound(0, ModeField) = b.sound(0, ModeField) = 1;
  b.sound(0, 18) = static_cast<std::int16_t>(a.sound(0, 18) == 5 ? 6 : 5);  // not a drum kit's field
  // drum(4, 0, 7) is drum 4 of Sound 0, field 7, the same argument order as drum(d, s, f)
  // elsewhere.
  b.drum(4, 0, 7) = static_cast<std::int16_t>(a.drum(4, 0, 7) == 0 ? 1 : 0);
  b.sound(0, SoundEnableField) = static_cast<std::int16_t>(1 - a.sound(0, SoundEnableField));
  // The drum field comes before Sound Enable for the same Sound, and the field 18 change does not
  // show.
  EXPECT_EQ(seen(Diff_Programs(a, b)),
            (std::vector<Seen>{{0, 4, 7, a.drum(4, 0, 7), b.drum(4, 0, 7)},
                               {0, -1, SoundEnableField, a.sound(0, SoundEnableField), b.sound(0, SoundEnableField)}}));
}

}  // namespace
}  // namespace pw
