// What the global settings and effects windows ask of the session: a global data file is loaded as if the
// instrument had sent it (and refused by name at any other length), the transmit channel is kept in the settings
// file, and the effects of a user program are copied from the instrument.
#include "core/global/global_record.h"
#include "core/settings/settings_file.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

TEST_F(ScriptedSessionTest, AGlobalFileIsTakenAsGlobalDataWithoutSendingAnything) {
  Bytes global = DefaultGlobalDump();
  ASSERT_TRUE(Put_GlobalField(global, 3, 12));
  ui.chosenFile = world.folder / "globals.syx";
  ASSERT_TRUE(writeFileAtomically(*ui.chosenFile, global));
  session.Load_GlobalSettings();
  EXPECT_EQ(ui.dialogs, std::vector<std::string>{"Load QS Globals"});
  EXPECT_EQ(state.GlobalBuffer, global);
  EXPECT_EQ(session.global()[3], 12);
  EXPECT_EQ(ui.count(CoreEvent::GlobalDecoded), 1u);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScriptedSessionTest, AFileOfAnotherLengthIsRefusedByName) {
  for (const std::size_t length : {std::size_t{30}, std::size_t{32}}) {
    Bytes odd = DefaultGlobalDump();
    odd.resize(length, 0xF7);
    ui.chosenFile = world.folder / ("odd" + std::to_string(length) + ".syx");
    ASSERT_TRUE(writeFileAtomically(*ui.chosenFile, odd));
    session.Load_GlobalSettings();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), ui.chosenFile->string() + "\r\n - Not QS Global File!");
  }
  EXPECT_TRUE(state.GlobalBuffer.empty());
  EXPECT_EQ(ui.count(CoreEvent::GlobalDecoded), 0u);
}

TEST_F(ScriptedSessionTest, CancellingTheLoadChangesNothing) {
  session.Load_GlobalSettings();
  EXPECT_EQ(ui.dialogs.size(), 1u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(state.GlobalBuffer.empty());
}

TEST_F(ScriptedSessionTest, ANewTransmitChannelIsKeptInTheSettingsFile) {
  session.Set_GlobalChannel(4);
  EXPECT_EQ(state.GlobalChannel, 4);
  const std::optional<Settings> kept = pw::Read_Settings(world.folder / "patchwright.ini");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->GlobalChannel, 4);
  session.Set_GlobalChannel(16);
  EXPECT_EQ(state.GlobalChannel, 4);
}

TEST_F(VirtualQsSessionTest, CopyingTheEffectsOfAUserProgramMakesThemCurrent) {
  session.Copy_UserEffects(7);
  clock.runDue();
  EXPECT_FALSE(state.CopyEffectsOnReceive);
  EXPECT_TRUE(session.clipboards().EffectsClipboard.hasEntry);
  ASSERT_EQ(state.EffectsBuffer.size(), EffectsDumpLength);
  EXPECT_TRUE(
      std::equal(state.EffectsBuffer.begin() + 7, state.EffectsBuffer.end(), vqs.userMemory().effects[7].begin() + 7));
  session.Copy_UserEffects(128);
  EXPECT_FALSE(state.CopyEffectsOnReceive);
}

}  // namespace
}  // namespace pw::test
