// Several Sound fields sent by one move of the user against the virtual instrument: every edit lands, the whole is
// one undo step, and a drag that touches more fields as it goes undoes every field it touched.
#include "core/program/program_record.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Time advanced after each batch so that the queued sends and the instrument's replies have run
// before the instrument is read.
constexpr Milliseconds Plenty{5000};
using Edits = std::vector<Session::SoundFieldValue>;

class SoundFieldGroups : public VirtualQsSessionTest {
 protected:
  // Loads the current program, then sets field 98 to 10 + sound and field 99 to 20 + sound for
  // every sound, e.g. sound 2 gets 12 and 22. It clears the undo history so that each test starts
  // from these values with nothing to undo.
  void SetUp() override {
    session.Receive_Current(DumpKind::Program);
    clock.advance(Plenty);
    ASSERT_EQ(state.ProgramBuffer[0].size(), ProgramDumpLength);
    for (int sound = 0; sound < SoundCount; ++sound) {
      state.CurrentSound = sound;
      session.Send_SoundParam(98, 10 + sound);
      session.Send_SoundParam(99, 20 + sound);
    }
    state.CurrentSound = 0;
    clock.advance(Plenty);
    session.undoHistory().Clear();
  }

  // Reads the instrument's program-mode edit buffer, not the editor's copy, so a check passes only
  // when the edit really reached the instrument.
  int instrument(int sound, int field) const {
    ProgramRecord record;
    EXPECT_TRUE(Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record));
    return record.sound(sound, field);
  }
};

TEST_F(SoundFieldGroups, OneFieldOfEverySoundIsOneStep) {
  // Four sounds set in one call form a single undo step under the given label, and CurrentSound is
  // left at 0.
  session.Send_SoundFields({{0, 98, 40}, {1, 98, 40}, {2, 98, 40}, {3, 98, 40}}, "AMP EnvAtt");
  clock.advance(Plenty);
  for (int sound = 0; sound < SoundCount; ++sound) EXPECT_EQ(instrument(sound, 98), 40);
  EXPECT_EQ(state.CurrentSound, 0);
  EXPECT_EQ(session.undoHistory().undoText(), "AMP EnvAtt");
  ASSERT_TRUE(session.Undo());
  clock.advance(Plenty);
  EXPECT_FALSE(session.undoHistory().canUndo());
  for (int sound = 0; sound < SoundCount; ++sound) EXPECT_EQ(instrument(sound, 98), 10 + sound);
  ASSERT_TRUE(session.Redo());
  clock.advance(Plenty);
  for (int sound = 0; sound < SoundCount; ++sound) EXPECT_EQ(instrument(sound, 98), 40);
}

TEST_F(SoundFieldGroups, ADragThatTouchesMoreFieldsUndoesThemAll) {
  // Two calls in the same "drag" group merge into one step, and the second call adds field 99. One
  // undo therefore restores both fields, 98 to 10 and 99 to 20.
  session.Send_SoundFields(Edits{{0, 98, 11}}, "master", "drag");
  session.Send_SoundFields(Edits{{0, 98, 12}, {0, 99, 21}}, "master", "drag");
  clock.advance(Plenty);
  EXPECT_EQ(instrument(0, 98), 12);
  EXPECT_EQ(instrument(0, 99), 21);
  ASSERT_TRUE(session.Undo());
  clock.advance(Plenty);
  EXPECT_FALSE(session.undoHistory().canUndo());
  EXPECT_EQ(instrument(0, 98), 10);
  EXPECT_EQ(instrument(0, 99), 20);
  ASSERT_TRUE(session.Redo());
  clock.advance(Plenty);
  EXPECT_EQ(instrument(0, 98), 12);
  EXPECT_EQ(instrument(0, 99), 21);
}

TEST_F(SoundFieldGroups, ASealStartsANewStep) {
  session.Send_SoundFields(Edits{{0, 98, 11}}, "master", "drag");
  // Sealing ends the group, so the second drag becomes its own step: the first undo gives 11 and
  // the second gives 10.
  session.Seal_Undo();
  session.Send_SoundFields(Edits{{0, 98, 12}}, "master", "drag");
  clock.advance(Plenty);
  ASSERT_TRUE(session.Undo());
  clock.advance(Plenty);
  EXPECT_EQ(instrument(0, 98), 11);
  ASSERT_TRUE(session.Undo());
  clock.advance(Plenty);
  EXPECT_EQ(instrument(0, 98), 10);
}

}  // namespace
}  // namespace pw::test
