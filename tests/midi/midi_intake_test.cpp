// What the two intakes do with each message: SysEx from the QS input to the dispatcher or the pool, notes to the
// zone windows, the external keyboard's echo with its channel, meters and the calibration hand-off.
#include <gtest/gtest.h>

#include "link_fixture.h"

namespace pw::test {
namespace {

// Port index that ports.receive and inputError take for the QS input; index 0 is also the input
// that raises "MIDI IN QS." errors in the ports tests.
constexpr int QsIn = 0;
constexpr int ExternalIn = 1;

// Hand-off strings print each byte in hex with no leading zero, so this message shows as
// "F0,0,0,E,E,2,0,F7" in the expected lists below.
const Bytes ProgramRequestReply{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x02, 0x00, 0xF7};
// The cases expect this message to raise an "identity" hand-off first and then still go on to the
// dispatcher or the pool like any other SysEx.
const Bytes IdentityReply{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x00, 0x00, 0x0E,
                          0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF7};

using IntakeTest = LinkFixture;

// One routing case: toPool and zoneWindow set the state before the message arrives (window 0 means
// none open), handoffs is the expected hand-off log in order, and becomesLastReceived says whether
// the message replaces the {0x01} marker.
struct QsIntakeCase {
  const char* name;
  bool toPool;
  int zoneWindow;
  Bytes received;
  std::vector<std::string> handoffs;
  bool becomesLastReceived;
};

class QsIntakeRoutingTest : public LinkFixture, public ::testing::WithParamInterface<QsIntakeCase> {};

// Sets the state, delivers one message on the QS input, then checks the hand-offs, whether
// LastReceived was replaced, and that the input queue holds nothing afterwards.
TEST_P(QsIntakeRoutingTest, EachMessageGoesWhereItBelongs) {
  const QsIntakeCase& c = GetParam();
  openAll();
  state.ReceiveToPool = c.toPool;
  state.ZoneWindowOpen = c.zoneWindow;
  // A one-byte marker, so a message that is not recorded leaves a value that can be told apart
  // from any case's bytes.
  state.LastReceived = {0x01};
  ports.receive(QsIn, c.received);
  EXPECT_EQ(handoffs, c.handoffs);
  EXPECT_EQ(state.LastReceived, c.becomesLastReceived ? c.received : Bytes{0x01});
  // The message must have been taken off the input's queue, whichever way it went or if it was
  // dropped.
  EXPECT_EQ(link.QsInput().PendingCount(), 0u);
}

// A SysEx of six bytes is handed on, while five is too short: it raises no hand-off and leaves
// LastReceived alone. Note-ons reach an open zone window whatever their channel, so 0x93 48 90
// becomes "zone 1 48 90". Note-offs and controllers are dropped even while a window is open.
INSTANTIATE_TEST_SUITE_P(
    Intake, QsIntakeRoutingTest,
    ::testing::Values(
        QsIntakeCase{"SysExToDispatcher", false, 0, ProgramRequestReply, {"dispatch F0,0,0,E,E,2,0,F7"}, true},
        QsIntakeCase{"SysExToPoolDuringBankReceive", true, 0, ProgramRequestReply, {"pool F0,0,0,E,E,2,0,F7"}, true},
        QsIntakeCase{"SixBytesAreEnough", false, 0, {0xF0, 0, 0, 0x0E, 0x0E, 0xF7}, {"dispatch F0,0,0,E,E,F7"}, true},
        QsIntakeCase{"FiveBytesAreIgnored", false, 0, {0xF0, 0, 0, 0x0E, 0xF7}, {}, false},
        QsIntakeCase{"IdentityReplyIsShownThenDispatched",
                     false,
                     0,
                     IdentityReply,
                     {"identity F0,7E,7F,6,2,0,0,E,E,0,0,0,1,0,0,F7", "dispatch F0,7E,7F,6,2,0,0,E,E,0,0,0,1,0,0,F7"},
                     true},
        QsIntakeCase{"IdentityReplyDuringBankReceiveGoesToPool",
                     true,
                     0,
                     IdentityReply,
                     {"identity F0,7E,7F,6,2,0,0,E,E,0,0,0,1,0,0,F7", "pool F0,7E,7F,6,2,0,0,E,E,0,0,0,1,0,0,F7"},
                     true},
        QsIntakeCase{"NoteOnToProgramZoneWindow", false, 1, {0x93, 48, 90}, {"zone 1 48 90"}, false},
        QsIntakeCase{"NoteOnToMixZoneWindow", false, 2, {0x90, 72, 1}, {"zone 2 72 1"}, false},
        QsIntakeCase{"NoteOnWithoutZoneWindowIsDropped", false, 0, {0x90, 60, 64}, {}, false},
        QsIntakeCase{"NoteOffNeverReachesAZoneWindow", false, 1, {0x80, 60, 64}, {}, false},
        QsIntakeCase{"ControllerIsDropped", false, 1, {0xB0, 7, 64}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two SysEx messages that arrive back to back each produce one dispatch, in the order they came.
TEST_F(IntakeTest, QsMessagesAreHandledOnceEachInArrivalOrder) {
  openAll();
  ports.receive(QsIn, ProgramRequestReply);
  ports.receive(QsIn, {0xF0, 0, 0, 0x0E, 0x0E, 0x0A, 0x01, 0xF7});
  EXPECT_EQ(handoffs, (std::vector<std::string>{"dispatch F0,0,0,E,E,2,0,F7", "dispatch F0,0,0,E,E,A,1,F7"}));
}

// The dispatcher takes the message by value. Clearing LastReceived inside it must not touch the
// copy it keeps, so kept still equals the bytes that arrived.
TEST_F(IntakeTest, TheReceiverOwnsTheMessageWhateverHappensToLastReceived) {
  openAll();
  Bytes kept;
  link.Intake.dispatchReceived = [&](Bytes message) {
    state.LastReceived.clear();  // as the dispatcher does when it is done
    kept = std::move(message);
  };
  ports.receive(QsIn, ProgramRequestReply);
  EXPECT_EQ(kept, ProgramRequestReply);
}

// PlayChannel holds three channel numbers and PlayChannelSelect picks index 1, which is 9. The
// keyboard's status 0x94 becomes 0x99 and 0x84 becomes 0x89, with the data bytes unchanged. Once
// KeepExternalChannel is set, 0x94 goes out as it came.
TEST_F(IntakeTest, ExternalNotesTakeThePlayChannelUnlessTheKeyboardsChannelIsKept) {
  openAll();
  state.PlayChannel = {2, 9, 14};
  state.PlayChannelSelect = 1;
  ports.receive(ExternalIn, {0x94, 60, 100});  // channel 5
  ports.receive(ExternalIn, {0x84, 60, 0});
  state.KeepExternalChannel = true;
  ports.receive(ExternalIn, {0x94, 62, 90});
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{{0x99, 60, 100}, {0x89, 60, 0}, {0x94, 62, 90}}));
}

// The global request is held back while off-line, yet the keyboard's controller is still echoed,
// so the echo is the only thing sent.
TEST_F(IntakeTest, ExternalMessagesAreEchoedEvenOffLineWhileRequestsAreNot) {
  openAll();
  state.OnLineState = LinkState::OffLine;
  link.SendSysEx(globalRequest());
  ports.receive(ExternalIn, {0xB0, 1, 33});
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{{0xB0, 1, 33}}));
}

// Statuses from 0xF0 up carry no channel, so PlayChannel 3 does not rewrite 0xF2 or 0xFC, and each
// keeps its own data bytes.
TEST_F(IntakeTest, SystemMessagesFromTheKeyboardKeepTheirStatus) {
  openAll();
  state.PlayChannel = {3, 0, 0};
  ports.receive(ExternalIn, {0xF2, 0x10, 0x20});
  ports.receive(ExternalIn, {0xFC});
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{{0xF2, 0x10, 0x20}, {0xFC}}));
}

// One external-input case: the open zone window, the ExternalInputMode value, the message, and the
// hand-offs expected in order.
struct ExternalModeCase {
  const char* name;
  int zoneWindow;
  int externalMode;
  Bytes received;
  std::vector<std::string> handoffs;
};

class ExternalIntakeTest : public LinkFixture, public ::testing::WithParamInterface<ExternalModeCase> {};

// Every note or controller first feeds the meter with its third byte. A note then also goes to an
// open zone window, to the joystick as its velocity, or to calibration as note and velocity (in
// both the calibration and DM-editor modes). SysEx skips the meter and reaches the "dm" hand-off
// only in DM-editor mode.
TEST_P(ExternalIntakeTest, HandOffsFollowTheWindowsThatWantTheKeyboard) {
  const ExternalModeCase& c = GetParam();
  openAll();
  state.ZoneWindowOpen = c.zoneWindow;
  state.ExternalInputMode = c.externalMode;
  ports.receive(ExternalIn, c.received);
  EXPECT_EQ(handoffs, c.handoffs);
}

INSTANTIATE_TEST_SUITE_P(
    Intake, ExternalIntakeTest,
    ::testing::Values(
        ExternalModeCase{"MeterOnly", 0, ExternalInputNone, {0x90, 60, 100}, {"meter 100"}},
        ExternalModeCase{"ZoneWindow", 2, ExternalInputNone, {0x90, 61, 101}, {"meter 101", "zone 2 61 101"}},
        ExternalModeCase{"ZoneWindowIgnoresControllers", 1, ExternalInputNone, {0xB0, 61, 5}, {"meter 5"}},
        ExternalModeCase{"Joystick", 0, ExternalInputJoystick, {0x90, 62, 77}, {"meter 77", "joystick 77"}},
        ExternalModeCase{"Calibration", 0, ExternalInputCalibration, {0x99, 38, 64}, {"meter 64", "calib 38 64"}},
        ExternalModeCase{
            "CalibrationFromDmEditor", 0, ExternalInputDmEditor, {0x99, 36, 12}, {"meter 12", "calib 36 12"}},
        ExternalModeCase{
            "DmSysEx", 0, ExternalInputDmEditor, {0xF0, 0x00, 0x00, 0x0E, 0x13, 0x01, 0xF7}, {"dm F0,0,0,E,13,1,F7"}},
        ExternalModeCase{
            "SysExWithoutDmEditorIsDropped", 1, ExternalInputJoystick, {0xF0, 0x00, 0x00, 0x0E, 0xF7}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Even when the DM editor takes a SysEx, nothing goes out on the output.
TEST_F(IntakeTest, ExternalSysExIsNeverEchoed) {
  openAll();
  state.ExternalInputMode = ExternalInputDmEditor;
  ports.receive(ExternalIn, {0xF0, 0x7E, 0xF7});
  EXPECT_TRUE(ports.sent.empty());
}

// The first meter call throws. That ends the first note's handling before its echo, but the second
// note is still metered and echoed, so exactly one message is sent.
TEST_F(IntakeTest, AFailingHandlerDoesNotStopTheExternalIntake) {
  openAll();
  int calls = 0;
  link.Intake.levelMeter = [&](int) {
    if (++calls == 1) {
      throw std::runtime_error("meter broken");
    }
  };
  // While input events are disabled the two notes wait. Re-enabling them and running the due
  // timers delivers both.
  link.SetInputEventsEnabled(false);
  ports.receive(ExternalIn, {0x90, 60, 1});
  ports.receive(ExternalIn, {0x90, 61, 2});
  link.SetInputEventsEnabled(true);
  clock.runDue();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ports.sent, (std::vector<Bytes>{{0x90, 61, 2}}));
}

}  // namespace
}  // namespace pw::test
