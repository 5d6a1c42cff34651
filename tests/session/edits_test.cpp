// Live parameter edits: the message each operation sends, its status text, the send queue and undo.
#include <functional>

#include "core/effects/effects_layout.h"
#include "core/mix/mix_channel.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Builds the expected 11-byte message: the SysEx start 0xF0, five fixed header bytes, the four
// given bytes at indices 6 to 9, and the end byte 0xF7.
Bytes edit(Byte b7, Byte b8, Byte b9, Byte b10) { return {0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x10, b7, b8, b9, b10, 0xF7}; }

// One row of the parameterised test: name becomes the test's name, act runs the operation on the
// session, and message is what must be sent.
struct EditCase {
  const char* name;
  std::function<void(Session&)> act;
  Bytes message;
  std::string status;  // empty: the operation writes no status
};

class EditMessages : public ScriptedSessionTest, public ::testing::WithParamInterface<EditCase> {};

// Every case runs in Mix mode on current channel 4 with sound 1. The device is primed with the one
// expected message, and runDue lets any timer-driven send go out before the last sent message is
// compared.
TEST_P(EditMessages, SendsItsAddressAndWritesItsStatus) {
  const EditCase& c = GetParam();
  state.EditMode = QsMode::Mix;
  state.CurrentChannel = 4;
  state.CurrentSound = 1;
  device.expect(c.message);
  c.act(session);
  clock.runDue();
  EXPECT_EQ(session.LastSysExSent(), c.message);
  // Most statuses show current channel 4 as 5. The mix parameter cases instead show their own
  // channel argument plus one, so channel 2 reads 3 and channel 0 reads 1.
  if (!c.status.empty()) {
    EXPECT_EQ(ui.lastStatus(), c.status);
  } else {
    EXPECT_TRUE(ui.statuses.empty());
  }
}

// Negative values travel as their low seven bits: -1 arrives as 0x7F, and -12 arrives as 0x74 (128
// - 12). Cases with an empty status must write no status at all.
INSTANTIATE_TEST_SUITE_P(
    Operations, EditMessages,
    ::testing::Values(
        // Pitch LFO Speed of Sound 2 on mix channel 5.
        EditCase{"sound_param", [](Session& s) { s.Send_SoundParam(56, 50); }, edit(0x49, 0x20, 0x22, 0x32),
                 " CURRENT CHANNEL (PK) 5"},
        EditCase{"negative_value", [](Session& s) { s.Send_SoundParam(9, -1); }, edit(0x43, 0x20, 0x25, 0x7F),
                 " CURRENT CHANNEL (PK) 5"},
        EditCase{"wave_group", [](Session& s) { s.Send_WaveGroup(7); }, edit(0x40, 0x20, 0x20, 0x07),
                 " CURRENT CHANNEL (PK) 5"},
        EditCase{"to_drum_kit", [](Session& s) { s.Send_SoundMode(1); }, edit(0x50, 0x20, 0x20, 0x01), ""},
        EditCase{"sound_enable", [](Session& s) { s.Send_SoundEnable(2, 3, 1); }, edit(0x50, 0x60, 0x16, 0x01), ""},
        EditCase{"drum_param", [](Session& s) { s.Send_DrumParam(5, 3); }, edit(0x41, 0x20, 0x22, 0x03),
                 " CURRENT CHANNEL (PD) 5"},
        EditCase{"drum_select", [](Session& s) { s.Send_DrumParam(17, 9); }, edit(0x48, 0x20, 0x26, 0x09), ""},
        EditCase{"mix_param", [](Session& s) { s.Send_MixParam(2, 17, 6); }, edit(0x21, 0x00, 0x12, 0x06),
                 " CURRENT CHANNEL (M) 3"},
        EditCase{"mix_semitone", [](Session& s) { s.Send_MixParam(0, 22, -12); }, edit(0x23, 0x00, 0x05, 0x74),
                 " CURRENT CHANNEL (M) 1"},
        EditCase{"mix_fx_channel", [](Session& s) { s.Send_MixEffectsChannel(3, 9); }, edit(0x25, 0x00, 0x26, 0x09),
                 " CURRENT CHANNEL (E) 5"},
        EditCase{
            "effects_param",
            [](Session& s) { s.Send_EffectsParam(EffectsAddress{.function = 3, .bus = 2, .page = 1, .pot = 2}, 40); },
            edit(0x63, 0x41, 0x04, 0x28), " CURRENT CHANNEL (PE) 5"},
        EditCase{"effects_config", [](Session& s) { s.Send_EffectsConfig(2); }, edit(0x62, 0x00, 0x20, 0x02), ""},
        EditCase{"global_general_midi", [](Session& s) { s.Send_GlobalParam(17, 1); }, edit(0x00, 0x00, 0x02, 0x01),
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The device expects one message per mode change, so the repeated Send_SoundMode(1) must send
// nothing. Going back to 0 sends again and stores 0 in field 0 of sound 0.
TEST_F(ScriptedSessionTest, SoundModeIsSentOnlyWhenItChanges) {
  device.expect(edit(0x50, 0x00, 0x00, 0x01));
  session.Send_SoundMode(1);
  session.Send_SoundMode(1);
  device.expect(edit(0x49, 0x00, 0x00, 0x00));
  session.Send_SoundMode(0);
  EXPECT_EQ(session.program().sound(0, 0), 0);
}

// Nothing is expected on the device here, so each call passes only by storing its value without
// sending.
TEST_F(ScriptedSessionTest, FieldsWithoutAnAddressAreStoredNotSent) {
  session.Send_SoundParam(0, 1);  // the mode has its own operation
  EXPECT_EQ(session.program().sound(0, 0), 1);
  session.Send_GlobalParam(14, 5);  // never sent
  EXPECT_EQ(session.global()[14], 5);
}

TEST_F(ScriptedSessionTest, ProgramNameIsTenCharacterEditsPaddedWithBlanks) {
  const std::string name = "PIANO";
  for (int i = 0; i < 10; ++i) {
    // Each character goes out as its code minus 32, so 'P' (80) is sent as 48. Positions 5 to 9
    // send 0, which is a blank (32 - 32).
    const Byte value = i < 5 ? static_cast<Byte>(name[static_cast<std::size_t>(i)] - 32) : 0;
    device.expect(edit(0x48, static_cast<Byte>(i), 0x00, value));
  }
  session.Send_ProgramName(name);
}

TEST_F(ScriptedSessionTest, EditsMarkTheMixChannelEdited) {
  state.EditMode = QsMode::Mix;
  state.CurrentChannel = 3;
  // The messages are not checked here, only the channel mark and the stored value.
  device.ignoreUnexpected = true;
  session.Send_SoundParam(18, 40);
  EXPECT_EQ(state.ChannelMark[3], "ed");
  EXPECT_EQ(session.program().sound(0, 18), 40);
}

TEST_F(ScriptedSessionTest, OffLineStoresButSendsNothing) {
  state.Link.OnLineState = LinkState::OffLine;
  session.Send_MixParam(0, 16, 80);
  clock.runDue();
  EXPECT_EQ(session.mix().Channels[0][16], 80);
  EXPECT_TRUE(device.received.empty());
  // Off line, the last message is still recorded as if it had been sent, though the device
  // received nothing.
  EXPECT_EQ(session.LastSysExSent(), edit(0x21, 0x00, 0x00, 80));
}

// A whole mix channel goes through the queue: nothing before the first tick, then one message per tick, in order.
TEST_F(ScriptedSessionTest, MixChannelPasteIsQueuedOneMessagePerTick) {
  state.EditMode = QsMode::Mix;
  MixRecord& mix = session.mix();
  // Params 13 to 31 get alternating values of 0 and 1, giving the 19 sends counted below.
  for (int p = 13; p <= 31; ++p) mix.Channels[MixChannelClipboard][p] = static_cast<std::int16_t>(p % 2);
  std::vector<Bytes> expected;
  for (const MixParamValue& e : MixChannelSends(mix.Channels[MixChannelClipboard])) {
    expected.push_back(Build_EditMessage(*mixEditAddress(e.param, 7), e.value));
    device.expect(expected.back());
  }
  ASSERT_EQ(expected.size(), 19u);
  session.Send_MixChannel(7);
  clock.runDue();
  // Nothing goes out before the first tick. After that, each SendQueue::Tick delivers exactly the
  // next message, and the queue window closes after the last one.
  EXPECT_TRUE(device.received.empty());
  EXPECT_TRUE(state.Windows.SendQueueOpen);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    clock.advance(SendQueue::Tick);
    ASSERT_EQ(device.received.size(), i + 1);
    EXPECT_EQ(device.received[i], expected[i]);
  }
  EXPECT_FALSE(state.Windows.SendQueueOpen);
  EXPECT_EQ(mix.Channels[7], mix.Channels[MixChannelClipboard]);
  EXPECT_EQ(device.received.front()[8] >> 1 & 3, 0);  // bank (pot 0) before program
}

TEST_F(ScriptedSessionTest, InitialisingAChannelKeepsTheCopiedChannel) {
  device.ignoreUnexpected = true;
  session.mix().Channels[2][16] = 42;
  session.Copy_MixChannel(2);
  // Initialising channel 5 must not overwrite the clipboard row filled by the copy from channel 2.
  session.Init_MixChannel(5);
  clock.advance(Milliseconds{50});
  EXPECT_EQ(session.mix().Channels[MixChannelClipboard][16], 42);
  EXPECT_EQ(session.mix().Channels[5], Init_MixChannelValues());
}

TEST_F(ScriptedSessionTest, UndoSendsThePreviousValueAndRedoTheNewOne) {
  state.CurrentSound = 2;
  session.program().sound(2, 18) = 10;
  device.expect(Build_EditMessage({.mode = PanelMode::Program, .function = 4, .sound = 2}, 20));
  device.expect(Build_EditMessage({.mode = PanelMode::Program, .function = 4, .sound = 2}, 30));
  session.Send_SoundParam(18, 20);
  session.Send_SoundParam(18, 30);  // a drag: one step
  state.CurrentSound = 0;           // undo addresses the Sound it changed, whatever is current now
  device.expect(Build_EditMessage({.mode = PanelMode::Program, .function = 4, .sound = 2}, 10));
  // Undo goes back to 10, the value from before the drag, not to 20, and leaves nothing more to
  // undo.
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.program().sound(2, 18), 10);
  EXPECT_FALSE(session.undoHistory().canUndo());
  device.expect(Build_EditMessage({.mode = PanelMode::Program, .function = 4, .sound = 2}, 30));
  ASSERT_TRUE(session.Redo());
  EXPECT_EQ(session.program().sound(2, 18), 30);
  // Only one step was undone, so a second redo has nothing to do.
  EXPECT_FALSE(session.Redo());
}

TEST_F(ScriptedSessionTest, SealedEditsAreSeparateSteps) {
  device.ignoreUnexpected = true;
  session.Send_MixParam(1, 16, 50);
  session.Seal_Undo();
  session.Send_MixParam(1, 16, 60);
  ASSERT_TRUE(session.Undo());
  EXPECT_EQ(session.mix().Channels[1][16], 50);
  ASSERT_TRUE(session.Undo());
  // The second undo reaches the value from before the first edit, which is 0.
  EXPECT_EQ(session.mix().Channels[1][16], 0);
}

TEST_F(ScriptedSessionTest, UndoOfAMixChannelPasteSendsTheOldRowThroughTheQueue) {
  device.ignoreUnexpected = true;
  session.mix().Channels[3][16] = 11;
  session.mix().Channels[MixChannelClipboard][16] = 77;
  session.Send_MixChannel(3);
  clock.advance(Milliseconds{30});
  EXPECT_EQ(session.mix().Channels[3][16], 77);
  ASSERT_TRUE(session.Undo());
  clock.advance(Milliseconds{30});
  EXPECT_EQ(session.mix().Channels[3][16], 11);
  // The undo is queued like the paste, so time must pass. The last message of the old row is
  // parameter 31 of channel 3, with its old value 0.
  EXPECT_EQ(session.LastSysExSent(), Build_EditMessage(*mixEditAddress(31, 3), 0));
}

TEST_F(ScriptedSessionTest, EffectsEditsAreSentOnlyWhileAConfigurationIsShown) {
  // With no configuration shown (-1), the edit is only stored, and the device expects nothing
  // until a configuration is shown.
  state.EffectsShownConfig = -1;
  session.Set_EffectParam(51, 40);
  EXPECT_EQ(session.effects().Params[51], 40);
  state.EffectsShownConfig = 0;
  const std::optional<EffectsAddress> address = effectsAddress(0, 51);
  ASSERT_TRUE(address);
  // With configuration 0 shown, the message goes to the address that effectsAddress gives for
  // field 51 in that configuration.
  device.expect(Build_EditMessage(effectsEditAddress(*address), 41));
  session.Set_EffectParam(51, 41);
}

}  // namespace
}  // namespace pw::test
