/*
 * Checks the drum pad helpers: note names, note clamping, the channel list, the calibration hit
 * display, and copying the DM trigger notes onto pads.
 */
#include <gtest/gtest.h>

#include "core/dm/drum_pads.h"
#include "dm_test_messages.h"

namespace pw {
namespace {

TEST(DrumPads, CalibrationNoteNames) {
  struct Case {
    int note;
    const char* name;
  } cases[] = {{0, "C-2"}, {1, "C#-2"}, {11, "B-2"}, {12, "C-1"}, {24, "C0"},
               {36, "C1"}, {61, "C#3"}, {127, "G8"}, {-1, ""},    {128, ""}};
  // Octaves start at -2. For 127 = 10 * 12 + 7 the name is G in octave 10 - 2 = 8; notes outside
  // 0..127 get no name.
  for (const auto& c : cases) EXPECT_EQ(calibrationNoteName(c.note), c.name) << c.note;
}

TEST(DrumPads, NoteBoxKeepsNotesInRange) {
  EXPECT_EQ(clampPadNote(200), 127);
  EXPECT_EQ(clampPadNote(128), 127);
  EXPECT_EQ(clampPadNote(127), 127);
  EXPECT_EQ(clampPadNote(-4), 0);
}

TEST(DrumPads, ChannelListSetsOnePadOrAll) {
  EXPECT_EQ(drumChannelChoice(0), "Ch 1");
  EXPECT_EQ(drumChannelChoice(15), "Ch 16");
  // Choices 0..15 set one pad and 16..31 set every pad to choice - 16; 32 and beyond have no
  // label.
  EXPECT_EQ(drumChannelChoice(16), "All=1");
  EXPECT_EQ(drumChannelChoice(31), "All=16");
  EXPECT_EQ(drumChannelChoice(32), "");

  DrumPads pads;
  applyDrumChannelChoice(pads, 4, 2);  // "Ch 3" on pad 5
  EXPECT_EQ(pads[4].Channel, 2);
  EXPECT_EQ(pads[3].Channel, 0);
  applyDrumChannelChoice(pads, 0, 16 + 9);  // "All=10"
  for (const auto& p : pads) EXPECT_EQ(p.Channel, 9);
  // A choice of 40 or a pad of 99 is out of range and changes nothing.
  applyDrumChannelChoice(pads, 0, 40);
  applyDrumChannelChoice(pads, 99, 1);
  for (const auto& p : pads) EXPECT_EQ(p.Channel, 9);
}

TEST(DrumPads, CalibShowsTheVelocityOnEveryPadOfTheNote) {
  DrumPads pads;
  for (int i = 0; i < DrumPadCount; ++i) pads[static_cast<std::size_t>(i)].Note = 40 + i;
  pads[7].Note = 38;
  pads[12].Note = 38;
  // Velocity 0 gives no hit. Otherwise every pad with the note is listed, and a note on no pad
  // gives an empty list.
  EXPECT_FALSE(Calib(pads, 38, 0));
  auto hit = Calib(pads, 38, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->status, " Note No. 38 - D1. Velocity - 100");
  EXPECT_EQ(hit->pads, (std::vector<int>{7, 12}));
  EXPECT_TRUE(Calib(pads, 20, 5)->pads.empty());
}

TEST(DrumPads, ApplyTakesTheTwelveTriggerNotes) {
  DmBuffers b;
  DrumPads pads;
  pads[12].Note = 77;
  EXPECT_FALSE(applyTriggerNotesToPads(b, pads));
  EXPECT_EQ(pads[0].Note, 0);

  DM_Receive(b, test::dmProgram());
  for (int t = 0; t < DmTriggerCount; ++t) setDmValue(b, DmParam::TriggerNote, t, t * 5);
  ASSERT_TRUE(applyTriggerNotesToPads(b, pads));
  EXPECT_EQ(pads[0].Note, 36);  // trigger 1 stored as 0
  // Trigger 12 is stored as 11 * 5 = 55 and shows as 91.
  EXPECT_EQ(pads[11].Note, 36 + 55);
  EXPECT_EQ(pads[12].Note, 77);  // the footswitch pads keep theirs
}

}  // namespace
}  // namespace pw
