// Pasting into a Sound: from the sound clipboard (nothing to paste beeps and says " !") and from another Sound of
// the program as one queue of edits that one undo takes back.
#include "session_fixture.h"

namespace pw::test {
namespace {

// Each test starts from a full program dump: SetUp asks for the edit program, waits 100 ms for the
// reply, and stops the test if the session's program buffer does not hold a dump of
// ProgramDumpLength bytes.
class SoundPasteTest : public VirtualQsSessionTest {
 protected:
  void SetUp() override {
    session.Request_Dump(RequestEditProgram);
    clock.advance(Milliseconds{100});
    ASSERT_EQ(state.ProgramBuffer[0].size(), ProgramDumpLength);
  }
  // Advances the clock 2000 ms so queued edits reach the virtual instrument, then decodes its
  // program-mode edit buffer. A failed unpack is reported, but the default record is still
  // returned.
  ProgramRecord instrument() {
    clock.advance(Milliseconds{2000});
    ProgramRecord record;
    EXPECT_TRUE(Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record));
    return record;
  }
};

TEST_F(SoundPasteTest, AnEmptyClipboardBeepsAndSaysSo) {
  // The log size taken before the paste, compared after a 100 ms wait, shows that the refused
  // paste sent nothing to the instrument.
  const std::size_t logged = vqs.log().size();
  EXPECT_FALSE(session.Paste_SoundClipboard(1));
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(ui.lastStatus(), " !");
  clock.advance(Milliseconds{100});
  EXPECT_EQ(vqs.log().size(), logged);
}

TEST_F(SoundPasteTest, TheClipboardGoesIntoTheSound) {
  state.CurrentSound = 0;
  session.Send_SoundParam(18, 17);
  session.Copy_Sound(0);
  EXPECT_TRUE(session.Paste_SoundClipboard(2));
  EXPECT_EQ(instrument().sound(2, 18), 17);
}

TEST_F(SoundPasteTest, PasteFromCopiesTheOtherSoundsFieldsButItsEnableAndUndoesInOneStep) {
  state.CurrentSound = 1;
  session.Send_SoundParam(18, 5);
  session.Send_SoundEnable(0, 1, 0);
  // Sealing ends the undo step here. The Undo below then takes back only the paste, so field 18 of
  // Sound 1 returns to 5 and not to its earlier value.
  session.Seal_Undo();
  state.CurrentSound = 0;
  session.Send_SoundParam(18, 66);
  session.Send_SoundParam(3, 44);
  session.Send_SoundEnable(0, 0, 1);
  const ProgramRecord before = instrument();
  state.CurrentSound = 1;
  session.Paste_SoundFrom(0);
  ProgramRecord after = instrument();
  // Every field from WaveGroupField up to, but not including, SoundEnableField must match Sound 0
  // as it was before the paste.
  for (int field = WaveGroupField; field < SoundEnableField; ++field) {
    EXPECT_EQ(after.sound(1, field), before.sound(0, field)) << field;
  }
  // The enable is checked on its own: Sound 1 keeps its 0 instead of taking Sound 0's.
  EXPECT_EQ(after.sound(1, SoundEnableField), 0);
  EXPECT_EQ(session.undoHistory().undoText(), "Paste From Sound");
  ASSERT_TRUE(session.Undo());
  after = instrument();
  EXPECT_EQ(after.sound(1, 18), 5);
  EXPECT_EQ(after.sound(1, 3), before.sound(1, 3));
  EXPECT_EQ(state.CurrentSound, 1);
}

TEST_F(SoundPasteTest, PasteFromADrumKitOrItselfDoesNothing) {
  state.CurrentSound = 2;
  // Mode 1 makes Sound 2 a drum kit. The log size is taken after this edit, so only the two pastes
  // are counted.
  session.Send_SoundMode(1);
  const std::size_t logged = vqs.log().size();
  state.CurrentSound = 1;
  session.Paste_SoundFrom(2);
  session.Paste_SoundFrom(1);
  clock.advance(Milliseconds{100});
  EXPECT_EQ(vqs.log().size(), logged);
}

}  // namespace
}  // namespace pw::test
