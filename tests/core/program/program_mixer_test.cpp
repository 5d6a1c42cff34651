// The program mixer's slider limits and its master slider.
#include <gtest/gtest.h>

#include "core/program/program_mixer.h"
#include "core/program/sound_fields.h"

namespace pw {
namespace {

// Each row gives a field and the slider range mixerLimits must give it; for example field 13 spans
// -99 to 99 and field 8 spans -24 to 24.
TEST(MixerLimits, EachFieldHasTheLimitsOfItsGroup) {
  struct Case {
    int field;
    int min;
    int max;
  };
  const Case cases[] = {{3, 0, 99},   {77, 0, 99},   {13, -99, 99}, {8, -24, 24}, {69, 0, 6},   {17, 0, 2},
                        {104, 0, 3},  {25, 0, 12},   {29, 0, 127},  {51, 0, 24},  {52, 0, 31},  {120, 0, 1},
                        {80, 0, 100}, {114, 0, 100}, {119, 0, 100}, {108, 0, 22}, {101, 0, 99}, {99, 0, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const std::optional<MixerLimits> limits = mixerLimits(c.field);
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->min, c.min);
    EXPECT_EQ(limits->max, c.max);
  }
}

TEST(MixerLimits, ModeGroupAndWaveHaveNoSliderAndEveryOtherFieldHasOneWithinItsRow) {
  // Fields 0 to 2 and the two numbers just outside the table (-1 and SoundFieldCount) get no
  // slider.
  for (int field : {-1, 0, 1, 2, SoundFieldCount}) {
    EXPECT_FALSE(mixerLimits(field).has_value()) << field;
  }
  // Every other field has a range that is not empty and lies within what its row can store.
  for (int field = 3; field < SoundFieldCount; ++field) {
    const std::optional<MixerLimits> limits = mixerLimits(field);
    ASSERT_TRUE(limits.has_value()) << field;
    EXPECT_LT(limits->min, limits->max) << field;
    EXPECT_GE(limits->min, SoundField(field).lowestStorable()) << field;
    EXPECT_LE(limits->max, SoundField(field).highestStorable()) << field;
  }
}

TEST(MixerMaster, MovesEverySliderByTheMastersMoveWithinTheLimits) {
  MixerMaster master;
  // The press records the master at 50 and the four slider values at that moment.
  master.Press(50, {10, 20, 30, 95});
  // The master moved up by 10: 95 + 10 = 105, which is clamped to 99.
  EXPECT_EQ(master.MoveTo(60, {0, 99}), (MixerMaster::Values{20, 30, 40, 99}));
  // Each move counts from the press, not from the last move: the clamped slider comes back.
  EXPECT_EQ(master.MoveTo(45, {0, 99}), (MixerMaster::Values{5, 15, 25, 90}));
  // A move of -50: 10, 20 and 30 clamp to 0, and 95 becomes 45.
  EXPECT_EQ(master.MoveTo(0, {0, 99}), (MixerMaster::Values{0, 0, 0, 45}));
}

TEST(MixerMaster, ARightPressPutsEverySliderAtTheMaster) {
  MixerMaster master;
  EXPECT_FALSE(master.pressed());
  // A right press sets all four sliders to the master's value, even -10, and counts as a press.
  EXPECT_EQ(master.PressRight(-10), (MixerMaster::Values{-10, -10, -10, -10}));
  EXPECT_TRUE(master.pressed());
  // A move of -20 from the press gives -30, which is clamped to -24; the next move of +10 from -10
  // gives 0, whatever the clamp did before.
  EXPECT_EQ(master.MoveTo(-30, {-24, 24}), (MixerMaster::Values{-24, -24, -24, -24}));
  EXPECT_EQ(master.MoveTo(0, {-24, 24}), (MixerMaster::Values{0, 0, 0, 0}));
}

}  // namespace
}  // namespace pw
