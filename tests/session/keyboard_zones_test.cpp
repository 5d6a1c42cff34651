// Keyboard zones: the two rounding rules of the bar, the slider change that pulls the other end in the record
// only, the note pair, MIDI out switched on and back for the mix channels, and what reaches the instrument.
#include "session/keyboard_zones.h"
#include "core/mix/mix_record.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// The table pins both rounding rules. zoneLowKeyAt rounds to the nearest key, so 40.6 gives 41 and
// 126.9 gives 127, while zoneHighKeyAt drops the fraction, so 40.6 gives 40. Both clamp to 0..127,
// so 400 gives 127 and -3 gives 0.
TEST(ZoneKeyAt, LowTakesTheNearestKeyHighDropsTheFraction) {
  struct Case {
    double keys;
    int low;
    int high;
  };
  for (const Case& c : {Case{0.0, 0, 0}, Case{40.4, 40, 40}, Case{40.6, 41, 40}, Case{126.0, 126, 126},
                        Case{126.9, 127, 126}, Case{127.0, 127, 127}, Case{400.0, 127, 127}, Case{-3.0, 0, 0}}) {
    EXPECT_EQ(zoneLowKeyAt(c.keys), c.low) << c.keys;
    EXPECT_EQ(zoneHighKeyAt(c.keys), c.high) << c.keys;
  }
}

class ProgramZones : public VirtualQsSessionTest {
 protected:
  // The edit program is requested and the clock moved 100 ms so the dump arrives and fills buffer
  // 0; every test below edits that record.
  void SetUp() override {
    session.Request_Dump(RequestEditProgram);
    clock.advance(Milliseconds{100});
    ASSERT_EQ(state.ProgramBuffer[0].size(), ProgramDumpLength);
  }
  // Two seconds let queued messages reach the virtual instrument before its program-mode edit
  // buffer is unpacked, so the record is what the instrument would play.
  ProgramRecord instrument() {
    clock.advance(Milliseconds{2000});
    ProgramRecord record;
    EXPECT_TRUE(Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record));
    return record;
  }
  KeyboardZones zones{session, ZoneSet::ProgramSounds};
};

// The high end is set to 60 first, so the low of 70 lands above it. The record's high is pulled up
// to 70, but the instrument keeps 60 because only the low is sent. The current sound stays 3; only
// the selected row follows the edited row 1.
TEST_F(ProgramZones, ALowAboveTheHighPullsTheHighInTheRecordAndSendsOnlyTheLow) {
  state.CurrentSound = 3;
  zones.Set_Limit(1, ZoneEnd::High, 60);
  zones.Set_Limit(1, ZoneEnd::Low, 70);
  EXPECT_EQ(zones.range(1), (ZoneRange{70, 70}));
  EXPECT_EQ(state.CurrentSound, 3);
  EXPECT_EQ(zones.selectedRow(), 1);
  const ProgramRecord played = instrument();
  EXPECT_EQ(played.sound(1, ZoneLowSoundField), 70);
  EXPECT_EQ(played.sound(1, ZoneHighSoundField), 60);
}

TEST_F(ProgramZones, DraggingKeepsTheEndsApartAndSendsNothing) {
  zones.Set_Limit(0, ZoneEnd::Low, 30);
  zones.Set_Limit(0, ZoneEnd::High, 50);
  // Waiting out the two Set_Limit sends and then clearing the log leaves only traffic caused by
  // the drags.
  clock.advance(Milliseconds{500});
  vqs.clearLog();
  // Each drag returns the value it settled on. A low of 80 stops at the high of 50, a high of 10
  // then stops at the new low of 50, and a high of 127 is free.
  EXPECT_EQ(zones.Drag_Limit(0, ZoneEnd::Low, 80), 50);
  EXPECT_EQ(zones.Drag_Limit(0, ZoneEnd::High, 10), 50);
  EXPECT_EQ(zones.Drag_Limit(0, ZoneEnd::High, 127), 127);
  clock.advance(Milliseconds{500});
  EXPECT_TRUE(vqs.log().empty());
  EXPECT_EQ(zones.range(0), (ZoneRange{50, 127}));
}

TEST_F(ProgramZones, NotesMakePairsWhenBothSlotsHoldAKey) {
  std::string label;
  // Velocity 0 counts as no note: nothing is stored and the label is left as it was.
  EXPECT_FALSE(zones.Take_Note(60, 0, &label));
  EXPECT_EQ(label, "");
  EXPECT_FALSE(zones.Take_Note(72, 100, &label));
  EXPECT_EQ(label, " Note No. 72. Velocity - 100");
  // Key 48 fills the second slot, so the pair comes back ordered low to high and both slots are
  // emptied.
  EXPECT_EQ(zones.Take_Note(48, 90), (ZoneRange{48, 72}));
  EXPECT_EQ(zones.noteSlots(), (std::array<int, 2>{0, 0}));
  EXPECT_FALSE(zones.Take_Note(0, 90));  // key 0 is stored but never completes a pair
  EXPECT_FALSE(zones.Take_Note(55, 90));
  EXPECT_EQ(zones.Take_Note(55, 90), (ZoneRange{55, 55}));  // it took key 0's slot: the same key twice
}

TEST_F(ProgramZones, UndoTakesTheLimitBack) {
  const int before = session.program().sound(2, ZoneHighSoundField);
  // Seal_Undo closes the step so Undo has one to take back; the old value must reach both the
  // session's record and the instrument.
  zones.Set_Limit(2, ZoneEnd::High, 64);
  session.Seal_Undo();
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.program().sound(2, ZoneHighSoundField), before);
  EXPECT_EQ(instrument().sound(2, ZoneHighSoundField), before);
}

class MixZones : public VirtualQsSessionTest {
 protected:
  // Mix mode is entered and three seconds allowed for the mix dump, which the buffer length
  // confirms.
  void SetUp() override {
    session.Switch_Mode(QsMode::Mix);
    clock.advance(Milliseconds{3000});
    ASSERT_EQ(state.MixBuffer.size(), MixDumpLength);
  }
  MixRecord instrument() {
    clock.advance(Milliseconds{2000});
    MixRecord record;
    Decode_Mix(vqs.mixEditBuffer(), record);
    return record;
  }
  KeyboardZones zones{session, ZoneSet::MixChannels};
};

// Every channel starts with MIDI out on except 2 and 4. Switch_MidiOut turns on just those two and
// returns them. Restore_MidiOut turns the same two off again and returns them, after which it has
// nothing left to restore.
TEST_F(MixZones, MidiOutIsSwitchedOnForTheChannelsThatHadItOffAndBackOff) {
  for (int channel = 0; channel < MixChannelCount; ++channel) session.Send_MixParam(channel, MixParam::MidiOut, 1);
  session.Send_MixParam(2, MixParam::MidiOut, 0);
  session.Send_MixParam(4, MixParam::MidiOut, 0);
  state.CurrentChannel = 6;
  // Activate takes the selected row from the current channel, 6 here.
  zones.Activate();
  EXPECT_EQ(zones.selectedRow(), 6);
  EXPECT_EQ(zones.Switch_MidiOut(), (std::vector<int>{2, 4}));
  MixRecord played = instrument();
  EXPECT_EQ(played.Channels[2][MixParam::MidiOut], 1);
  EXPECT_EQ(played.Channels[4][MixParam::MidiOut], 1);
  EXPECT_EQ(zones.Restore_MidiOut(), (std::vector<int>{2, 4}));
  played = instrument();
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    EXPECT_EQ(played.Channels[static_cast<std::size_t>(channel)][MixParam::MidiOut],
              channel == 2 || channel == 4 ? 0 : 1)
        << channel;
  }
  EXPECT_TRUE(zones.Restore_MidiOut().empty());
}

TEST_F(MixZones, ALimitGoesToItsChannel) {
  // In the mix set a row is a channel, so row 9's limits land in channel 9's KeyLow and KeyHigh.
  zones.Set_Limit(9, ZoneEnd::Low, 36);
  zones.Set_Limit(9, ZoneEnd::High, 84);
  const MixRecord played = instrument();
  EXPECT_EQ(played.Channels[9][MixParam::KeyLow], 36);
  EXPECT_EQ(played.Channels[9][MixParam::KeyHigh], 84);
}

}  // namespace
}  // namespace pw::test
