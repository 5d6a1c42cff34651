/*
 * Tests Clamp_MixChannels, which brings each channel value a received mix may hold into that
 * field's range and reports whether anything changed. Each case writes one field of channel 2 and
 * of the clipboard row, and only channel 2 is clamped.
 */
#include <gtest/gtest.h>

#include "core/mix/mix_clamp.h"
#include "core/mix/mix_record.h"
#include "core/sysex/catalogue.h"

namespace pw {
namespace {

struct ClampCase {
  int param;
  int stored;  // as a received mix may hold it (the field's bits allow it)
  int shown;
};

class MixClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(MixClampTest, AReceivedValueIsBroughtIntoItsRange) {
  const ClampCase c = GetParam();
  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  mix.Channels[2][c.param] = static_cast<std::int16_t>(c.stored);
  // The same value goes into the clipboard row to show that the clamp skips it.
  mix.Channels[MixChannelClipboard][c.param] = static_cast<std::int16_t>(c.stored);

  // The result is true only when the stored value was out of range. For example, Volume 120
  // becomes 99 and returns true, while Volume 99 stays as it is and returns false.
  EXPECT_EQ(Clamp_MixChannels(mix), c.stored != c.shown);
  EXPECT_EQ(mix.Channels[2][c.param], c.shown);
  EXPECT_EQ(mix.Channels[MixChannelClipboard][c.param], c.stored) << "the clipboard row is not shown";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MixClampTest,
    ::testing::Values(ClampCase{MixParam::Volume, 120, 99}, ClampCase{MixParam::Volume, 99, 99},
                      ClampCase{MixParam::Pan, 7, 7}, ClampCase{MixParam::Output, 3, 3},
                      ClampCase{MixParam::FxLevel, 127, 100}, ClampCase{MixParam::FxLevel, 100, 100},
                      ClampCase{MixParam::FxBus, 7, 4}, ClampCase{MixParam::Octave, 5, 2},
                      ClampCase{MixParam::Octave, -2, -2}, ClampCase{MixParam::Semitone, 19, 12},
                      ClampCase{MixParam::Semitone, -12, -12}, ClampCase{MixParam::KeyHigh, 127, 127}));

// The factory mix needs no clamping, so the call returns false and every channel stays equal.
TEST(MixClamp, AMixInRangeIsLeftAlone) {
  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  const MixRecord before = mix;
  EXPECT_FALSE(Clamp_MixChannels(mix));
  EXPECT_EQ(mix.Channels, before.Channels);
}

}  // namespace
}  // namespace pw
