// Compare: the instrument switches between the program as received and as edited, and back, losing neither; the
// differences are listed by Sound and field; an edit or an undo made while comparing goes to the edited program.
#include "session_fixture.h"

namespace pw::test {
namespace {

class CompareTest : public VirtualQsSessionTest {
 protected:
  void SetUp() override {
    // Receiving the edit program first makes `received` the program as it arrived, which every
    // test below edits against and compares with.
    session.Request_Dump(RequestEditProgram);
    // The clock has to run before the reply from the virtual instrument reaches the session's
    // buffer.
    clock.advance(Milliseconds{100});
    // This assertion stops the test before `received` is taken, so a dump that failed to arrive
    // cannot pass as an empty reference.
    ASSERT_EQ(state.ProgramBuffer[0].size(), ProgramDumpLength);
    received = session.program();
  }
  // Field `field` of Sound `sound` as the instrument's Program-mode edit buffer holds it.
  int instrument(int sound, int field) {
    // Running the clock first lets any parameter the session has just sent reach the instrument
    // before its buffer is read.
    clock.advance(Milliseconds{100});
    ProgramRecord record;
    // A failed unpack marks the test failed, but `record` is still read, so the value returned is
    // then meaningless.
    EXPECT_TRUE(Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record));
    return record.sound(sound, field);
  }
  void edit(int sound, int field, int value) {
    // Send_SoundParam acts on state.CurrentSound, so the Sound has to be chosen before the field
    // is sent.
    state.CurrentSound = sound;
    session.Send_SoundParam(field, value);
  }
  ProgramRecord received;
};

TEST_F(CompareTest, SwitchesTheInstrumentAndTheRecordToTheReceivedProgramAndBack) {
  const int original = received.sound(1, 18);
  // The value is 41 if the received one is 40, and 40 otherwise, so the edit always shows up as a
  // difference.
  const int edited = original == 40 ? 41 : 40;
  edit(1, 18, edited);
  ASSERT_EQ(instrument(1, 18), edited);
  ASSERT_TRUE(session.canCompare());

  // Toggle_Compare returns true only when it switched, and the first call here must switch to the
  // received program.
  ASSERT_TRUE(session.Toggle_Compare());
  EXPECT_TRUE(session.comparing());
  EXPECT_EQ(instrument(1, 18), original);
  EXPECT_EQ(session.program().sound(1, 18), original);

  ASSERT_TRUE(session.Toggle_Compare());
  EXPECT_FALSE(session.comparing());
  EXPECT_EQ(instrument(1, 18), edited);
  EXPECT_EQ(session.program().sound(1, 18), edited);
}

TEST_F(CompareTest, ListsEachDifferingFieldWhetherComparingOrNot) {
  edit(0, 3, received.sound(0, 3) == 10 ? 11 : 10);
  edit(2, 18, received.sound(2, 18) == 10 ? 11 : 10);
  // The second pass turns comparing on, so both passes check that the list is built against the
  // received program either way.
  for (bool comparing : {false, true}) {
    SCOPED_TRACE(comparing);
    if (comparing) {
      ASSERT_TRUE(session.Toggle_Compare());
    }
    const std::vector<ProgramFieldChange> changes = session.Compare_Differences();
    // Two edits give exactly two changes, listed by Sound: slot 0 field 3 first, then slot 2 field
    // 18.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].slot, 0);
    EXPECT_EQ(changes[0].row->number, 3);
    EXPECT_EQ(changes[0].before, received.sound(0, 3));
    EXPECT_EQ(changes[1].slot, 2);
    EXPECT_EQ(changes[1].row->number, 18);
    EXPECT_EQ(changes[1].after, received.sound(2, 18) == 10 ? 11 : 10);
  }
}

TEST_F(CompareTest, AnEditWhileComparingGoesToTheEditedProgram) {
  const int edited = received.sound(0, 18) == 40 ? 41 : 40;
  edit(0, 18, edited);
  ASSERT_TRUE(session.Toggle_Compare());
  // Editing while comparing first leaves compare mode, which is why comparing is false afterwards
  // and the earlier edit to Sound 0 is still there.
  edit(3, 3, 7);
  EXPECT_FALSE(session.comparing());
  EXPECT_EQ(instrument(0, 18), edited);
  EXPECT_EQ(instrument(3, 3), 7);
  // If Sound 3 field 3 was already 7, the second edit changes nothing and only one difference
  // remains.
  EXPECT_EQ(session.Compare_Differences().size(), received.sound(3, 3) == 7 ? 1u : 2u);
}

TEST_F(CompareTest, UndoWhileComparingUndoesTheEditedProgram) {
  const int original = received.sound(0, 18);
  edit(0, 18, original == 40 ? 41 : 40);
  // Sealing makes the field 18 edit its own undo step, so the Undo below reverts only the field 3
  // edit.
  session.Seal_Undo();
  edit(0, 3, received.sound(0, 3) == 5 ? 6 : 5);
  ASSERT_TRUE(session.Toggle_Compare());
  ASSERT_TRUE(session.Undo());
  EXPECT_FALSE(session.comparing());
  EXPECT_EQ(instrument(0, 3), received.sound(0, 3));
  EXPECT_EQ(instrument(0, 18), original == 40 ? 41 : 40);
}

TEST_F(CompareTest, ASoundPasteKeepsTheReferenceAndANewProgramReplacesIt) {
  session.Copy_Sound(0);
  session.Paste_Sound(1);
  // Pasting into Sound 1 leaves the reference's Sound 1 as received, so the paste shows up as a
  // difference.
  EXPECT_EQ(session.compareReference().SoundParams[1], received.SoundParams[1]);
  // Any differences must be in slot 1; the loop also passes if the paste changed nothing.
  for (const ProgramFieldChange& change : session.Compare_Differences()) {
    EXPECT_EQ(change.slot, 1);
  }
  // A newly received program becomes the new reference, so no differences remain and comparing is
  // off.
  session.Request_Dump(RequestEditProgram);
  clock.advance(Milliseconds{100});
  EXPECT_TRUE(session.Compare_Differences().empty());
  EXPECT_FALSE(session.comparing());
}

TEST_F(CompareTest, NothingToCompareBeforeAProgramArrived) {
  // A separate clock, instrument and world with no dump requested means no program has arrived.
  ManualClock otherClock;
  VirtualQs other{otherClock, VirtualQsOptions{.factoryDataDir = sourceDataDir()}};
  SessionWorld fresh{otherClock, other};
  EXPECT_FALSE(fresh.session.canCompare());
  EXPECT_FALSE(fresh.session.Toggle_Compare());
  EXPECT_TRUE(fresh.session.Compare_Differences().empty());
}

}  // namespace
}  // namespace pw::test
