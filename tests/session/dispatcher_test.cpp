// Routing of single replies: exact lengths, the buffer each kind lands in, and the routing flags.
#include "core/files/dump_all.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Names the buffer a message is expected to end up in; Nowhere means it must match none of them.
enum class Lands { Program, Effects, Global, Mix, Nowhere };

struct RouteCase {
  const char* name;
  Bytes message;
  Lands lands;
};

// Keeps the first length-1 bytes and ends the message with 0xF7, so the result is exactly `length`
// bytes long and still terminated: a length of 407 gives 406 bytes plus F7.
Bytes cut(Bytes message, std::size_t length) {
  message.resize(length - 1);
  message.push_back(0xF7);
  return message;
}

class DispatchRouting : public ScriptedSessionTest, public ::testing::WithParamInterface<RouteCase> {};

// Each buffer must equal the message exactly when that buffer is the expected one. LastReceived
// must be left empty. A ProgramLoaded or MixLoaded event is raised only for a program or mix that
// was accepted.
TEST_P(DispatchRouting, LandsInItsBufferOnlyAtItsExactLength) {
  const RouteCase& c = GetParam();
  session.Dispatch_Received(c.message);
  EXPECT_EQ(state.ProgramBuffer[0] == c.message, c.lands == Lands::Program);
  EXPECT_EQ(state.EffectsBuffer == c.message, c.lands == Lands::Effects);
  EXPECT_EQ(state.GlobalBuffer == c.message, c.lands == Lands::Global);
  EXPECT_EQ(state.MixBuffer == c.message, c.lands == Lands::Mix);
  EXPECT_TRUE(state.Link.LastReceived.empty());
  EXPECT_EQ(ui.count(CoreEvent::ProgramLoaded), c.lands == Lands::Program ? 1u : 0u);
  EXPECT_EQ(ui.count(CoreEvent::MixLoaded), c.lands == Lands::Mix ? 1u : 0u);
}

// Each valid dump is paired with a copy of another length that must be dropped. A program for the
// user bank and an unknown opcode must also land nowhere. Case names become the test names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DispatchRouting,
    ::testing::Values(RouteCase{"edit_program", programDump(0x02, 0), Lands::Program},
                      RouteCase{"program_407", cut(programDump(0x02, 0), 407), Lands::Nowhere},
                      RouteCase{"user_program_not_dispatched", programDump(0x00, 3), Lands::Nowhere},
                      RouteCase{"user_effects", effectsDump(0x06, 9), Lands::Effects},
                      RouteCase{"edit_effects", effectsDump(0x08, 0), Lands::Effects},
                      RouteCase{"effects_82", cut(effectsDump(0x08, 0), 82), Lands::Nowhere},
                      RouteCase{"global", DefaultGlobalDump(), Lands::Global},
                      RouteCase{"global_30", cut(DefaultGlobalDump(), 30), Lands::Nowhere},
                      RouteCase{"mix", mixDump(100), Lands::Mix},
                      RouteCase{"mix_167",
                                [] {
                                  // Inserting a zero byte at offset 20 makes the mix one byte
                                  // longer than a valid one.
                                  Bytes m = mixDump(100);
                                  m.insert(m.begin() + 20, 0);
                                  return m;
                                }(),
                                Lands::Nowhere},
                      RouteCase{"unknown_opcode", Bytes{0xF0, 0, 0, 0x0E, 0x0E, 0x55, 1, 0xF7}, Lands::Nowhere}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedSessionTest, GlobalDumpDecodesAndSetsTheDeviceState) {
  Bytes global = DefaultGlobalDump();
  // The global dump is decoded into session.global(), and the device-state text is shown.
  session.Dispatch_Received(global);
  EXPECT_EQ(session.global()[3], 65);
  EXPECT_EQ(ui.deviceState, " GM-OFF MPS-ON");
}

TEST_F(ScriptedSessionTest, GlobalDumpDuringTroubleshootingLeavesTheIndicator) {
  // While the communication check runs, the arrival reports to troubleshooting and leaves the
  // device-state indicator blank.
  state.TroubleState = TroubleCommunicationCheck;
  session.Dispatch_Received(DefaultGlobalDump());
  EXPECT_EQ(session.global()[3], 65);
  EXPECT_EQ(ui.deviceState, "");
  EXPECT_EQ(session.troubleshooting().resultLabel(), " COMMUNICATION OK");
}

TEST_F(ScriptedSessionTest, EditProgramGoesToTheCurrentChannelsBuffer) {
  // In Mix mode with channel 6 current, the edit program goes to that channel's buffer and name
  // slot, and buffer 0 stays empty.
  state.EditMode = QsMode::Mix;
  state.CurrentChannel = 6;
  const Bytes dump = programDump(0x02, 7);
  session.Dispatch_Received(dump);
  EXPECT_EQ(state.ProgramBuffer[6], dump);
  EXPECT_TRUE(state.ProgramBuffer[0].empty());
  EXPECT_EQ(state.ProgramNames[6], session.program().ProgramName);
}

// Every effects routing flag acts on the same arrival and all four are cleared.
TEST_F(ScriptedSessionTest, EffectsArrivalServesEveryFlagAndClearsThem) {
  std::vector<Bytes> library;
  // The hook records what the library is given, so the test can count the additions.
  session.hooks().LibraryAddEffects = [&](const Bytes& fx) { library.push_back(fx); };
  state.CopyEffectsOnReceive = true;
  state.LibraryAddEffectsOnReceive = true;
  state.SaveEffectsOnReceive = true;
  ui.chosenFile = world.folder / "saved.qfx";
  const Bytes fx = effectsDump(0x08, 0);
  // The device must receive the copy sent back to address 0x08, 0, and the test fails if it does
  // not.
  device.expect(readdress(fx, 0x08, 0));  // the copy sends it back as the edit buffer
  session.Dispatch_Received(fx);
  EXPECT_FALSE(state.CopyEffectsOnReceive);
  EXPECT_FALSE(state.LibraryAddEffectsOnReceive);
  EXPECT_FALSE(state.SaveEffectsOnReceive);
  // The write flag was never set, and it must still be clear after the arrival.
  EXPECT_FALSE(state.WriteEffectsOnReceive);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_TRUE(session.clipboards().EffectsClipboard.hasEntry);
  // The status line shows the copied effects' twelve-character name, which in this dump is all
  // spaces.
  EXPECT_EQ(ui.lastStatus(), " Copied FX: " + std::string(12, ' '));
  EXPECT_TRUE(std::filesystem::exists(world.folder / "saved.qfx"));
}

TEST_F(ScriptedSessionTest, IdentityReplyShowsTheSoftwareVersion) {
  device.expect(DeviceInquiry());
  session.Send_DeviceInquiry(InquiryTarget::Setup);
  // Before a reply comes, the caption asks the user to check the MIDI connection.
  EXPECT_EQ(session.setupCaption(), " Check MIDI Communication!");
  const Bytes reply{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x00, 0x00, 0x0E, 0x0E, 0x00, 0x00, 0x00, '2', '0', '0', '4', 0xF7};
  device.send(reply);
  clock.runDue();
  // The four ASCII digits 2004 in the reply are shown as Ver. 20.04.
  EXPECT_EQ(session.setupCaption(), " Alesis Rom Software Ver. 20.04 - MIDI OK");
}

}  // namespace
}  // namespace pw::test

namespace pw::test {
namespace {

TEST_F(ScriptedSessionTest, SavedGlobalsAreWrittenWhenTheAnswerComesInTime) {
  ui.chosenFile = world.folder / "globals.syx";
  // The scripted device answers the global request at once with a default global dump.
  device.expect(globalRequest(), {DefaultGlobalDump()});
  session.Save_GlobalSettings();
  clock.runDue();
  EXPECT_EQ(ui.dialogs, std::vector<std::string>{"Save QS Globals"});
  // The file holds the global dump exactly as it arrived, and the flag is cleared once it is
  // saved.
  EXPECT_EQ(readWholeFile(world.folder / "globals.syx").value, std::optional<Bytes>(DefaultGlobalDump()));
  EXPECT_FALSE(state.SaveGlobalsOnReceive);
}

TEST_F(ScriptedSessionTest, SaveOfGlobalsLapsesAtTheNextTick) {
  device.expect(globalRequest());
  session.Save_GlobalSettings();
  // No reply comes within 500 ms, so the pending save lapses at the next tick.
  clock.advance(Milliseconds{500});
  EXPECT_FALSE(state.SaveGlobalsOnReceive);
  device.send(DefaultGlobalDump());
  clock.runDue();
  // A dump that arrives after the save has lapsed opens no save dialog.
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(ScriptedSessionTest, StoringAPresetBankProgramOnlyRenamesTheChannel) {
  state.ProgramBuffer[0] = programDump(0x02, 0);
  // Storing to preset bank 2 leaves the bank's programs unchanged and raises no BankChanged event;
  // only channel 0's name changes.
  const Bytes before = session.banks().BankPrograms(4, Bank(2));
  session.Store_BankProgram(Bank(2), 4, "PRESET    ");
  EXPECT_EQ(state.ProgramNames[0], "PRESET    ");
  EXPECT_EQ(session.banks().BankPrograms(4, Bank(2)), before);
  EXPECT_EQ(ui.count(CoreEvent::BankChanged), 0u);
}

// While a question box is open, what arrives waits; afterwards it is handled once, in order.
TEST_F(ScriptedSessionTest, NothingIsLostOrHandledTwiceAroundAQuestion) {
  session.Receive_Bank(ReceivePrograms, UserBank);
  Bytes fragment = programDump(0x00, 0);
  // Removing byte 100 makes the first reply one byte short, and the pool raises a question about
  // it.
  fragment.erase(fragment.begin() + 100, fragment.begin() + 101);
  device.expect(userProgramRequest(0), {fragment});
  bool statusDuringQuestion = false;
  ui.onQuestion = [&](const std::string&) {
    device.send(programDump(0x00, 0, 0x77));  // arrives while the box is open
    clock.runDue();                           // the event loop goes on under the box
    // During the question the complete dump has arrived but is not handled, so item 0 is still
    // Incomplete.
    statusDuringQuestion = session.pool().itemStatus()[0] == ItemStatus::Incomplete;
  };
  session.pool().Start();
  clock.runDue();
  EXPECT_TRUE(statusDuringQuestion);
  EXPECT_EQ(ui.questions.size(), 1u);
  // After the question, the waiting dump is handled exactly once: one question was asked, item 0
  // is Received, and the pool has moved to index 1.
  EXPECT_EQ(session.pool().itemStatus()[0], ItemStatus::Received);
  EXPECT_EQ(session.pool().PoolIndex, 1);
  // Closing the pool may send messages the script does not list, so unexpected ones are allowed
  // from here on.
  device.ignoreUnexpected = true;
  session.pool().Close();
}

}  // namespace
}  // namespace pw::test
