// Dump requests of every kind, bank select and program change on the global channel, and the mode switch order.
#include "core/global/global_fields.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// One dump request: `name` labels the generated test, `kind` and `number` go to Request_Dump,
// `mode` is set as the edit mode first, and `message` holds the exact bytes the device must
// receive.
struct RequestCase {
  const char* name;
  RequestKind kind;
  int number;
  QsMode mode;
  Bytes message;
};

class RequestKinds : public ScriptedSessionTest, public ::testing::WithParamInterface<RequestCase> {};

// The pool flag is set from the last request's argument: true after the first request, false after
// the inquiry that follows.
TEST_P(RequestKinds, SendsItsRequestAndSetsThePoolFlag) {
  const RequestCase& c = GetParam();
  state.EditMode = c.mode;
  device.expect(c.message);
  session.Request_Dump(c.kind, c.number, true);
  EXPECT_TRUE(state.Link.ReceiveToPool);
  device.expect(DeviceInquiry());
  session.Request_Dump(RequestDeviceInquiry, 0, false);  // the flag follows every request
  EXPECT_FALSE(state.Link.ReceiveToPool);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RequestKinds,
    ::testing::Values(
        RequestCase{"inquiry", RequestDeviceInquiry, 0, QsMode::Program, DeviceInquiry()},
        RequestCase{"edit_program_program_mode", RequestEditProgram, 6, QsMode::Program, editProgramRequest(0)},
        RequestCase{"edit_program_mix_channel", RequestEditProgram, 6, QsMode::Mix, editProgramRequest(7)},
        RequestCase{"edit_mix", RequestEditMix, 0, QsMode::Mix, mixRequest(100)},
        RequestCase{"edit_effects_mix_mode", RequestEditEffects, 0, QsMode::Mix, editEffectsRequest(QsMode::Mix)},
        RequestCase{"global", RequestGlobal, 0, QsMode::Program, globalRequest()},
        RequestCase{"user_program", RequestUserProgram, 127, QsMode::Program, userProgramRequest(127)},
        RequestCase{"mix", RequestMix, 99, QsMode::Program, mixRequest(99)},
        RequestCase{"user_effects", RequestUserEffects, 5, QsMode::Program, userEffectsRequest(5)}),
    [](const auto& info) { return std::string(info.param.name); });

// MIDI status bytes carry the channel in their low nibble. 0xB9 is a control change on channel 9
// to controller 0 with value 12, and 0xC9 is a program change on channel 9 to 0x2A = 42.
TEST_F(ScriptedSessionTest, BankSelectAndProgramChangeGoOutOnTheGlobalChannel) {
  state.GlobalChannel = 9;
  device.expect({0xB9, 0x00, 0x0C});
  device.expect({0xC9, 0x2A});
  session.Send_BankSelect(Bank(12));
  session.Send_ProgramChange(42);
}

// Running the due timers shows that the requests were dropped, not merely delayed.
TEST_F(ScriptedSessionTest, OffLineRequestsAreNotSent) {
  state.Link.OnLineState = LinkState::OffLine;
  session.Request_Dump(RequestGlobal);
  session.Send_BankSelect(Bank(1));
  clock.runDue();
  EXPECT_TRUE(device.received.empty());
}

// The order is fixed: mode select, the program-select global edit with value 5, then the global
// request and the request for mix 100. One ModeChanged event is raised and nothing is left to
// undo.
TEST_F(ScriptedSessionTest, SwitchToMixModeSendsModeSelectProgramSelectThenTheRequests) {
  state.GlobalChannel = 3;
  device.expect(modeSelect(QsMode::Mix));
  device.expect(Build_EditMessage(*globalEditAddress(GlobalParam::ProgramSelect), 5));
  device.expect(globalRequest());
  device.expect(mixRequest(100));
  session.Switch_Mode(QsMode::Mix);
  EXPECT_TRUE(state.mixMode());
  EXPECT_EQ(ui.count(CoreEvent::ModeChanged), 1u);
  EXPECT_FALSE(session.undoHistory().canUndo());
}

// With EditorHandlesProgramSelect false, the script has no program-select edit, unlike the Mix
// switch above; the current channel returns to 0.
TEST_F(ScriptedSessionTest, SwitchToProgramModeResetsTheChannel) {
  state.EditMode = QsMode::Mix;
  state.CurrentChannel = 9;
  state.EditorHandlesProgramSelect = false;
  device.expect(modeSelect(QsMode::Program));
  device.expect(globalRequest());
  device.expect(editProgramRequest(0));
  session.Switch_Mode(QsMode::Program);
  EXPECT_EQ(state.CurrentChannel, 0);
}

// Only going off-line shows a message; coming back on-line adds none.
TEST_F(ScriptedSessionTest, GoingOffLineTellsTheUser) {
  session.Toggle_OnLine();
  EXPECT_TRUE(state.offLine());
  EXPECT_EQ(ui.messages.back(), " Patchwright set to OFF-LINE mode.\r\nNo messages will be sent to QS!");
  session.Toggle_OnLine();
  EXPECT_FALSE(state.offLine());
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace pw::test

namespace pw::test {
namespace {

// A question answered OK leaves LastAnswer at 1; that must not be mistaken for controls being filled.
TEST_F(ScriptedSessionTest, ReceiveCurrentIsSentAfterAQuestionAnsweredOkButNotWhileFilling) {
  ui.answers.push_back(true);
  EXPECT_TRUE(session.Ask("Proceed?"));
  EXPECT_EQ(state.LastAnswer, 1);
  device.expect(editProgramRequest(0));
  // The first call is sent; the second, made while a FillGuard is held, is not, even after the due
  // timers run.
  session.Receive_Current(DumpKind::Program);

  {
    const FillGuard filling(state.Fill);
    session.Receive_Current(DumpKind::Program);
  }
  clock.runDue();
  EXPECT_EQ(device.received.size(), 1u);
}

}  // namespace
}  // namespace pw::test
