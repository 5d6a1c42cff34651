// Edit-buffer sends, writes into user slots with the store after the write, clipboards, the three write windows
// and bank transmits.
#include "core/files/bank_tables.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Builds an 11-byte parameter edit with 0x10 at index 5 and the four given bytes at indexes 6 to
// 9.
Bytes edit(Byte b7, Byte b8, Byte b9, Byte b10) { return {0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x10, b7, b8, b9, b10, 0xF7}; }

// One readdressing case: a dump, the mode and channel to send it in, and the bytes expected at
// indexes 5 and 6 afterwards.
struct AsEditCase {
  const char* name;
  Bytes dump;
  QsMode mode;
  int channel;
  Byte opcode;
  Byte number;
};

class AsEditBuffer : public ScriptedSessionTest, public ::testing::WithParamInterface<AsEditCase> {};

// Send_AsEditBuffer rewrites the caller's buffer in place, as the checks on dump[5] and dump[6]
// show. The device must receive the same readdressed copy.
TEST_P(AsEditBuffer, ReaddressesByLength) {
  const AsEditCase& c = GetParam();
  state.EditMode = c.mode;
  state.CurrentChannel = c.channel;
  Bytes dump = c.dump;
  device.expect(readdress(c.dump, c.opcode, c.number));
  session.Send_AsEditBuffer(dump);
  EXPECT_EQ(dump[5], c.opcode);
  EXPECT_EQ(dump[6], c.number);
}

// A program dump goes to opcode 0x02 number 0 in Program mode, or to number 6 for channel 5 in Mix
// mode. A mix dump goes to 0x0E number 100, and an effects dump in Mix mode goes to 0x08 number 1.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AsEditBuffer,
    ::testing::Values(AsEditCase{"program_mode", programDump(0x00, 9), QsMode::Program, 0, 0x02, 0},
                      AsEditCase{"mix_channel", programDump(0x00, 9), QsMode::Mix, 5, 0x02, 6},
                      AsEditCase{"mix", mixDump(3), QsMode::Mix, 0, 0x0E, 100},
                      AsEditCase{"effects_mix_mode", effectsDump(0x06, 7), QsMode::Mix, 0, 0x08, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A 100-byte buffer matches no dump length, so nothing is sent and the last sent message stays
// empty.
TEST_F(ScriptedSessionTest, OtherLengthsAreNotSent) {
  Bytes odd(100, 0);
  session.Send_AsEditBuffer(odd);
  EXPECT_TRUE(session.LastSysExSent().empty());
}

TEST_F(ScriptedSessionTest, ProgramWriteInProgramModeStoresTheReplyInTheSlot) {
  // One edit for each of the ten name positions 0 to 9.
  for (int i = 0; i < 10; ++i) device.expect(edit(0x48, static_cast<Byte>(i), 0x00, 0));  // a blank name
  const Bytes reply = programDump(0x02, 0, 0x66);
  // The edit program is then requested, and its reply is sent back readdressed to opcode 0x00 slot
  // 5.
  device.expect(editProgramRequest(0), {reply});
  device.expect(readdress(reply, 0x00, 5));
  session.ProgramWrite_Ok(5, "");
  // The flag stays set until the clock runs the handling of the reply.
  EXPECT_TRUE(state.WriteProgramOnReceive);
  clock.runDue();
  EXPECT_FALSE(state.WriteProgramOnReceive);
  EXPECT_EQ(session.banks().BankPrograms(5, UserBank), readdress(reply, 0x00, 5));
  EXPECT_EQ(session.lastBankChange().slot, 5);
  EXPECT_FALSE(state.StoreAfterWrite);
  EXPECT_EQ(ui.count(CoreEvent::WriteFinished), 1u);
  const std::optional<Bytes> cache = readWholeFile(session.banks().cacheFile(UserBank)).value;
  ASSERT_TRUE(cache);
  // The cache file holds 408 bytes per program, so slot 5 occupies bytes 2040 to 2447.
  EXPECT_EQ(Bytes(cache->begin() + 408 * 5, cache->begin() + 408 * 6), readdress(reply, 0x00, 5));
}

TEST_F(ScriptedSessionTest, ProgramWriteInMixModeThenSetsBankAndProgram100MsApart) {
  state.EditMode = QsMode::Mix;
  state.CurrentChannel = 2;
  device.ignoreUnexpected = true;
  session.ProgramWrite_Ok(5, "ABC");
  device.ignoreUnexpected = false;
  const Bytes reply = programDump(0x02, 3);
  device.expect(readdress(reply, 0x00, 5));
  device.send(reply);
  clock.runDue();
  EXPECT_EQ(state.ChannelMark[2], "UB");
  // After the write, bank select (mix parameter 14, value 0) follows 100 ms later. At 99 ms the
  // count is still 12, and at 100 ms it is 13.
  device.expect(Build_EditMessage(*mixEditAddress(14, 2), 0));
  clock.advance(Milliseconds{99});
  EXPECT_EQ(device.received.size(), 12u);
  clock.advance(Milliseconds{1});
  EXPECT_EQ(device.received.size(), 13u);
  // The program number (mix parameter 13, value 5) follows another 100 ms later. After it, 500
  // further ms bring no more messages.
  device.expect(Build_EditMessage(*mixEditAddress(13, 2), 5));
  clock.advance(Milliseconds{100});
  EXPECT_EQ(device.received.size(), 14u);
  EXPECT_EQ(ui.count(CoreEvent::WriteFinished), 1u);
  clock.advance(Milliseconds{500});
  EXPECT_EQ(device.received.size(), 14u);
}

// A cancelled write does not write a later arrival of the same kind into the slot.
TEST_F(ScriptedSessionTest, CancelledWriteForgetsTheSlot) {
  device.ignoreUnexpected = true;
  session.EffectsWrite_Ok(9);
  // Cancelling clears the write flag. With unexpected messages no longer ignored, any write of the
  // arriving dump would fail the test.
  session.Write_Cancel(DumpKind::Effects);
  EXPECT_FALSE(state.WriteEffectsOnReceive);
  device.ignoreUnexpected = false;
  device.send(effectsDump(0x08, 0));
  clock.runDue();
  EXPECT_EQ(state.EffectsBuffer, effectsDump(0x08, 0));
}

TEST_F(ScriptedSessionTest, EffectsWriteStoresUnderTheWrittenSlot) {
  device.ignoreUnexpected = true;
  session.EffectsWrite_Ok(9);
  device.ignoreUnexpected = false;
  const Bytes fx = effectsDump(0x08, 0, 0x12);
  // The effects that arrive are written back readdressed to opcode 0x06 slot 9.
  device.expect(readdress(fx, 0x06, 9));
  device.send(fx);
  clock.runDue();
  EXPECT_EQ(session.banks().BankEffects(9, UserBank), fx);
  EXPECT_FALSE(state.WriteEffectsOnReceive);
}

TEST_F(ScriptedSessionTest, MixWriteRenamesRequestsAndWritesThePackedMix) {
  device.ignoreUnexpected = true;
  session.MixWrite_Ok(42, "NEWMIX");
  EXPECT_EQ(state.MixNumber, 42);
  device.ignoreUnexpected = false;
  const Bytes mix = mixDump(100);
  MixRecord record;
  Decode_Mix(mix, record);
  // The incoming mix is decoded and re-packed, and the packed form is written to slot 42. The bank
  // keeps that packed form addressed to number 100, with the name taken from the dump.
  device.expect(readdress(Pack_Mix(record), 0x0E, 42));
  device.send(mix);
  clock.runDue();
  EXPECT_EQ(session.banks().BankMixes(42, UserBank), readdress(Pack_Mix(record), 0x0E, 100));
  EXPECT_EQ(session.banks().BankMixNames(42, UserBank), Mix_Name(mix));
}

TEST_F(ScriptedSessionTest, CopyAndPasteProgram) {
  const Bytes dump = programDump(0x02, 0, 0x21);
  state.ProgramBuffer[0] = dump;
  session.Load_Program();
  session.Copy_Current(DumpKind::Program);
  EXPECT_EQ(ui.lastStatus(), " Copied: " + Program_Name(dump));
  state.ProgramBuffer[0] = programDump(0x02, 0, 0x22);
  session.Load_Program();
  const ProgramRecord before = session.program();
  // The paste sends the copied dump unchanged.
  device.expect(dump);
  session.Paste_FromClipboard(DumpKind::Program);
  EXPECT_EQ(state.ProgramBuffer[0], dump);
  EXPECT_EQ(ui.lastStatus(), "Pasted to buffer: " + Program_Name(dump));
  // The paste is a step: undo sends the program that was there before.
  device.ignoreUnexpected = true;
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.program().SoundParams, before.SoundParams);
  EXPECT_EQ(session.LastSysExSent(), state.ProgramBuffer[0]);
}

TEST_F(ScriptedSessionTest, CopyRefusesIncompleteData) {
  // With no mix loaded the copy is refused with a message, and the clipboard stays empty.
  session.Copy_Current(DumpKind::Mix);
  EXPECT_EQ(ui.messages.back(), "No MIX data to copy!");
  session.Paste_FromClipboard(DumpKind::Mix);  // empty: nothing happens
  EXPECT_TRUE(state.MixBuffer.empty());
}

TEST_F(ScriptedSessionTest, PasteWriteToASlot) {
  const Bytes mix = mixDump(100);
  state.MixBuffer = mix;
  session.Load_Mix();
  session.Copy_Current(DumpKind::Mix);
  // The clipboard mix is sent readdressed to slot 7. The bank keeps the mix as it was copied, and
  // the status shows the slot as three digits.
  device.expect(readdress(mix, 0x0E, 7));
  session.PasteWrite_FromClipboard(DumpKind::Mix, 7);
  EXPECT_EQ(ui.lastStatus(), "Saved in QS: UB-007  " + Mix_Name(mix));
  EXPECT_EQ(session.banks().BankMixes(7, UserBank), mix);
}

TEST_F(ScriptedSessionTest, InitializeSendsTheDefaultDump) {
  // The default mix is sent addressed to the edit buffer, number 100.
  device.expect(readdress(DefaultMixDump(), 0x0E, 100));
  session.Initialize(DumpKind::Mix);
  EXPECT_EQ(ui.lastStatus(), " Mix Initialized");
  EXPECT_EQ(ui.count(CoreEvent::MixLoaded), 1u);
}

TEST_F(ScriptedSessionTest, PasteSoundRepacksSendsAndReloads) {
  state.ProgramBuffer[0] = DefaultProgramDump();
  session.Load_Program();
  // The session's record is changed directly. Copy_Sound takes Sound 1 from it, and Paste_Sound
  // repacks the whole program and sends it as a full dump with opcode 0x02.
  session.program().sound(1, 18) = 77;
  session.Copy_Sound(1);
  device.ignoreUnexpected = true;
  session.Paste_Sound(3);
  EXPECT_EQ(session.program().sound(3, 18), 77);
  EXPECT_EQ(session.LastSysExSent()[5], 0x02);
  EXPECT_EQ(session.LastSysExSent().size(), ProgramDumpLength);
  ASSERT_TRUE(session.Undo());
  EXPECT_NE(session.program().sound(3, 18), 77);
}

TEST_F(ScriptedSessionTest, BankTransmitWithAnIncompleteMixBankSendsProgramsAndEffects) {
  BankSlots slots;
  std::vector<Bytes> programs(128, DefaultProgramDump());
  std::vector<Bytes> effects(128, DefaultEffectsDump());
  std::vector<Bytes> mixes(100, DefaultMixDump());
  // One byte short makes mix slot 40 incomplete. The transmit still returns true, shows the
  // message once and marks only the mixes as incomplete.
  mixes[40].pop_back();
  slots.programs = programs;
  slots.effects = effects;
  slots.mixes = mixes;
  EXPECT_TRUE(session.Transmit_Bank(TransmitDumpAll, Bank(0), &slots));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages.back(), "Mix Bank data incomplete!");
  EXPECT_TRUE(session.bankTransmit().programsComplete());
  EXPECT_FALSE(session.bankTransmit().mixesComplete());
  EXPECT_TRUE(session.bankTransmit().effectsComplete());
  device.ignoreUnexpected = true;
  // Mixes are skipped, so 256 messages are sent: the 128 programs at indexes 0 to 127, then the
  // 128 effects starting at index 128.
  session.bankTransmit().Start(true, true, true);
  EXPECT_EQ(device.received.size(), 256u);
  EXPECT_EQ(device.received[127], readdress(DefaultProgramDump(), 0x00, 127));
  EXPECT_EQ(device.received[128], readdress(DefaultEffectsDump(), 0x06, 0));
  EXPECT_EQ(session.banks().BankEffects(3, UserBank), readdress(DefaultEffectsDump(), 0x06, 3));
}

}  // namespace
}  // namespace pw::test
