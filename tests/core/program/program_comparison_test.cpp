// What the library and bank grids compare: two program messages, or one and the program being edited.
#include <gtest/gtest.h>

#include <random>

#include "core/program/program_comparison.h"
#include "program_test_support.h"

namespace pw {
namespace {

// Fixture: a random program whose Sounds are all normal, and a copy that differs in exactly two
// fields (Sound 1 field 18 and Sound 3 field 3), both packed as model-1 messages.
class ProgramComparisonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed gives the same program on every run, so a failure can be reproduced.
    std::mt19937 rng(11);
    a = test::randomProgram(rng);
    // Mode 0 on every Sound keeps both changed fields in use; the diff tests show a drum kit does
    // not list field 18.
    for (int s = 0; s < SoundCount; ++s) a.sound(s, ModeField) = 0;
    b = a;
    // The ternary makes sure the value really changes: 5 becomes 6, and anything else becomes 5.
    b.sound(1, 18) = static_cast<std::int16_t>(a.sound(1, 18) == 5 ? 6 : 5);
    b.sound(3, 3) = static_cast<std::int16_t>(a.sound(3, 3) == 0 ? 1 : 0);
    first = Pack_Program(a, 1);
    second = Pack_Program(b, 1);
  }
  // Reduces each change to its slot and field number, so a whole list can be checked with one
  // EXPECT_EQ.
  static std::vector<std::pair<int, int>> fields(const ProgramComparison& c) {
    std::vector<std::pair<int, int>> list;
    for (const ProgramFieldChange& change : c.changes) list.emplace_back(change.slot, change.row->number);
    return list;
  }
  ProgramRecord a;
  ProgramRecord b;
  Bytes first;
  Bytes second;
};

TEST_F(ProgramComparisonTest, TwoSelectedItemsCompareWithEachOtherInOrder) {
  const auto comparison = Compare_Selection({first, second}, ProgramRecord{});
  ASSERT_TRUE(comparison);
  // The first message is the before side, and the changes come in slot order: slot 1 before slot
  // 3.
  EXPECT_EQ(fields(*comparison), (std::vector<std::pair<int, int>>{{1, 18}, {3, 3}}));
  EXPECT_EQ(comparison->changes[0].before, a.sound(1, 18));
  EXPECT_EQ(comparison->changes[0].after, b.sound(1, 18));
}

TEST_F(ProgramComparisonTest, OneSelectedItemComparesWithTheProgramBeingEdited) {
  // With one message, the program being edited is the other side; b against first (which is a)
  // gives the same two changes.
  const auto comparison = Compare_Selection({first}, b);
  ASSERT_TRUE(comparison);
  EXPECT_EQ(fields(*comparison), (std::vector<std::pair<int, int>>{{1, 18}, {3, 3}}));
  // Against a itself the result is still present but holds no changes.
  EXPECT_TRUE(Compare_Selection({first}, a)->changes.empty());
}

TEST_F(ProgramComparisonTest, NothingForAnotherCountOrAnIncompleteMessage) {
  // 100 bytes are too short to be a whole message.
  const Bytes cut(first.begin(), first.begin() + 100);
  EXPECT_FALSE(Compare_Selection({}, a));
  // Only one or two messages are compared; three are refused, as is none.
  EXPECT_FALSE(Compare_Selection({first, second, first}, a));
  EXPECT_FALSE(Compare_Selection({first, cut}, a));
  EXPECT_FALSE(Compare_Selection({cut}, a));
}

}  // namespace
}  // namespace pw
