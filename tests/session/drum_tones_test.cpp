// The drum menu's tone operations against the virtual instrument: copy, paste and initialise go out as one queued
// run (the drum select, then every tone field) and come back as one undo step; the key (13) and the note range (16)
// of the target drum stay as they are; values a received program holds out of range go out as the field's limits.
#include "core/program/drum_fields.h"
#include "core/program/drum_tone.h"
#include "core/sysex/edit_message.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

class DrumTonesTest : public VirtualQsSessionTest {
 protected:
  // Reads the edit program from the instrument first, then switches sound indices 1 and 3 to drum
  // mode. Sealing undo afterwards closes these setup edits into a step of their own, so a test's
  // first undo reaches only its own changes.
  void SetUp() override {
    session.Request_Dump(RequestEditProgram);
    clock.advance(Milliseconds{100});
    ASSERT_EQ(state.ProgramBuffer[0].size(), ProgramDumpLength);
    // Sounds 2 and 4 are drum kits.
    for (int sound : {1, 3}) {
      state.CurrentSound = sound;
      session.Send_SoundMode(1);
    }
    ASSERT_TRUE(instrument().isDrumKit(1) && instrument().isDrumKit(3));
    session.Seal_Undo();
  }
  ProgramRecord instrument() {
    // Waits two seconds so the send queue has delivered everything before the instrument's edit
    // buffer is read. A failed unpack is recorded by EXPECT_TRUE, and the test then goes on with a
    // default record.
    clock.advance(Milliseconds{2000});
    ProgramRecord record;
    EXPECT_TRUE(Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record));
    return record;
  }
  void editDrum(int sound, int drum, const std::vector<std::pair<int, int>>& values) {
    state.CurrentSound = sound;
    session.Select_Drum(drum);
    for (const auto& [field, value] : values) session.Send_DrumParam(field, value);
    // Sealing after each call makes every editDrum its own undo step, separate from the paste or
    // initialise that follows it.
    session.Seal_Undo();
  }
  // The messages the instrument received since `from`.
  std::vector<Bytes> receivedSince(std::size_t from) const {
    std::vector<Bytes> messages;
    for (std::size_t i = from; i < vqs.log().size(); ++i) {
      if (vqs.log()[i].direction == VirtualQsLogEntry::Direction::In) messages.push_back(vqs.log()[i].message);
    }
    return messages;
  }
  static Bytes drumSelect(int sound, int drum) {
    return Build_EditMessage(EditAddress{.mode = PanelMode::Program,
                                         .function = DrumSelectAddress.function,
                                         .sound = sound,
                                         .page = DrumSelectAddress.page,
                                         .pot = DrumSelectAddress.pot,
                                         .channel = 0},
                             drum);
  }
};

TEST_F(DrumTonesTest, PasteSendsOneRunKeepsKeyAndRangeAndUndoesInOneStep) {
  // The source, drum 0 of sound 1, gets values in many tone fields and also key 40 (field 13) and
  // range 2 (field 16), which the paste must not carry over.
  editDrum(1, 0, {{2, 1}, {3, 5}, {4, 20}, {5, 1}, {9, -12}, {12, 7}, {14, 120}, {15, 2}, {13, 40}, {16, 2}});
  // The target, drum 6 of sound 3, gets its own key 50 and range 3, so these can be told apart
  // from the source's.
  editDrum(3, 6, {{13, 50}, {16, 3}});
  const ProgramRecord before = instrument();
  state.CurrentSound = 1;
  state.CurrentDrum = 0;
  session.Copy_Drum();
  EXPECT_TRUE(session.drumClipboard().filled);

  state.CurrentSound = 3;
  state.CurrentDrum = 6;
  const std::size_t logged = vqs.log().size();
  const std::string undoBefore = session.undoHistory().undoText();
  ASSERT_TRUE(session.Paste_Drum());
  EXPECT_TRUE(session.sendQueue().sending());
  const ProgramRecord after = instrument();
  const std::vector<Bytes> sent = receivedSince(logged);
  // The run is one drum select plus one message per field in DrumToneSendOrder.
  ASSERT_EQ(sent.size(), 1 + DrumToneSendOrder.size());
  EXPECT_EQ(sent.front(), drumSelect(3, 6));
  for (int field : DrumToneFields) EXPECT_EQ(after.drum(6, 3, field), before.drum(0, 1, field)) << field;
  EXPECT_EQ(after.drum(6, 3, 13), 50);
  EXPECT_EQ(after.drum(6, 3, 16), 3);
  EXPECT_EQ(session.undoHistory().undoText(), "Paste Drum");

  // Every drum field of the target, key and range included, must return to its value from before
  // the paste. The undo text must also be what it was, which shows the paste was exactly one step.
  ASSERT_TRUE(session.Undo());
  const ProgramRecord undone = instrument();
  for (int field = FirstDrumField; field <= LastDrumField; ++field) {
    EXPECT_EQ(undone.drum(6, 3, field), before.drum(6, 3, field)) << field;
  }
  EXPECT_EQ(session.undoHistory().undoText(), undoBefore);
  ASSERT_TRUE(session.Redo());
  // Field 4 was 20 on the source, so seeing it again on the target shows that redo resent the
  // pasted values.
  EXPECT_EQ(instrument().drum(6, 3, 4), 20);
  EXPECT_EQ(session.undoHistory().undoText(), "Paste Drum");
}

TEST_F(DrumTonesTest, PasteNeedsAFilledClipboardAndADrumKit) {
  const std::size_t logged = vqs.log().size();
  state.CurrentSound = 1;
  // Nothing has been copied yet in this test, so the clipboard is empty and the paste is refused.
  EXPECT_FALSE(session.Paste_Drum());
  session.Copy_Drum();
  state.CurrentSound = 0;  // a normal Sound
  EXPECT_FALSE(session.Paste_Drum());
  EXPECT_FALSE(session.Init_Drum());
  // Time passes so that any queued message would have reached the instrument; none did for any of
  // the refusals.
  clock.advance(Milliseconds{100});
  EXPECT_EQ(receivedSince(logged).size(), 0U);
}

TEST_F(DrumTonesTest, InitialiseClearsTheToneButKeyAndRangeAsOneUndoStep) {
  editDrum(1, 5, {{4, 25}, {5, 4}, {14, 90}, {13, 44}, {16, 1}});
  const ProgramRecord before = instrument();
  const std::size_t logged = vqs.log().size();
  ASSERT_TRUE(session.Init_Drum());
  const ProgramRecord after = instrument();
  EXPECT_EQ(receivedSince(logged).size(), 1 + DrumToneSendOrder.size());
  // Every tone field in the send order goes to 0, while key 44 and range 1 keep the values
  // editDrum gave them.
  for (int field : DrumToneSendOrder) EXPECT_EQ(after.drum(5, 1, field), 0) << field;
  EXPECT_EQ(after.drum(5, 1, 13), 44);
  EXPECT_EQ(after.drum(5, 1, 16), 1);
  EXPECT_EQ(session.undoHistory().undoText(), "Initialize Drum");
  ASSERT_TRUE(session.Undo());
  const ProgramRecord undone = instrument();
  for (int field : DrumToneSendOrder) EXPECT_EQ(undone.drum(5, 1, field), before.drum(5, 1, field)) << field;
}

TEST_F(DrumTonesTest, ReceivedValuesOutOfRangeArePastedAsTheFieldsLimits) {
  ProgramRecord odd = session.program();
  odd.drum(0, 1, 5) = 7;    // pan 0..6
  odd.drum(0, 1, 12) = 15;  // velocity curve 0..12
  odd.drum(0, 1, 9) = 79;   // tuning -48..+48
  // The altered program is fed in as a received dump, so the session stores the out-of-range
  // values as they are, as the next line checks.
  session.Dispatch_Received(Pack_Program(odd, 0));
  clock.advance(Milliseconds{100});
  ASSERT_EQ(session.program().drum(0, 1, 5), 7);
  state.CurrentSound = 1;
  state.CurrentDrum = 0;
  session.Copy_Drum();
  state.CurrentSound = 3;
  state.CurrentDrum = 2;
  ASSERT_TRUE(session.Paste_Drum());
  const ProgramRecord after = instrument();
  // Each value goes out as the upper limit of its field: pan 7 becomes 6, curve 15 becomes 12 and
  // tuning 79 becomes 48.
  EXPECT_EQ(after.drum(2, 3, 5), 6);
  EXPECT_EQ(after.drum(2, 3, 12), 12);
  EXPECT_EQ(after.drum(2, 3, 9), 48);
}

}  // namespace
}  // namespace pw::test
