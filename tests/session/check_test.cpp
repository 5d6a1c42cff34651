// The communication check and the program-change check: reply against time-out, the reports and each fix.
#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Returns a default global dump with the given field and value pairs set. A field that cannot be
// set fails the current test, but the dump is still returned.
Bytes globalWith(std::initializer_list<std::pair<int, int>> fields) {
  Bytes dump = DefaultGlobalDump();
  for (const auto& [field, value] : fields) {
    EXPECT_TRUE(Put_GlobalField(dump, field, value));
  }
  return dump;
}

// The label reads NO COMMUNICATION while the check waits. runDue delivers the scripted reply,
// which turns the label to COMMUNICATION OK and ends the check, so the later 3000 ms pass without
// showing the checklist.
TEST_F(ScriptedSessionTest, ReplyBeforeTheTimeOutReportsCommunicationOk) {
  device.expect(globalRequest(), {DefaultGlobalDump()});
  session.troubleshooting().Communication_Check();
  EXPECT_EQ(session.troubleshooting().resultLabel(), " NO COMMUNICATION!");
  EXPECT_TRUE(session.troubleshooting().running());
  clock.runDue();
  EXPECT_EQ(session.troubleshooting().resultLabel(), " COMMUNICATION OK");
  EXPECT_FALSE(session.troubleshooting().running());
  clock.advance(Milliseconds{3000});
  EXPECT_FALSE(session.troubleshooting().checklistVisible());
}

// With no reply, the checklist appears exactly at 2000 ms, not at 1999, and its text uses CR LF
// line ends. A reply that comes later still hides the checklist and reports OK.
TEST_F(ScriptedSessionTest, NoReplyShowsTheChecklistAndALateReplyHidesIt) {
  device.expect(globalRequest());
  session.troubleshooting().Communication_Check();
  clock.advance(Milliseconds{1999});
  EXPECT_FALSE(session.troubleshooting().checklistVisible());
  clock.advance(Milliseconds{1});
  ASSERT_TRUE(session.troubleshooting().checklistVisible());
  const std::string& text = session.troubleshooting().checklist();
  EXPECT_EQ(text.rfind("     NO MIDI COMMUNICATION!\r\n\r\n- Check Midi cables attached to QS\r\n\r\n", 0), 0u);
  EXPECT_NE(text.find("- Check if QS Midi OUT is connected to Virtual QS\r\n"), std::string::npos);
  EXPECT_NE(text.find("- Check if QS Midi IN is connected to Virtual QS\r\n"), std::string::npos);
  EXPECT_NE(text.find("again.\r\n- Press STOP and START in Midi to Reset MIDI.\r\n"), std::string::npos);
  device.send(DefaultGlobalDump());
  clock.runDue();
  EXPECT_FALSE(session.troubleshooting().checklistVisible());
  EXPECT_EQ(session.troubleshooting().resultLabel(), " COMMUNICATION OK");
}

// With Midi IN disabled, the check first asks whether to enable it. The yes answer sets
// MidiInQsEnabled and restarts the MIDI setup, which sends controller 123 on all 16 channels and a
// device inquiry before the global request goes out again.
TEST_F(ScriptedSessionTest, DisabledInputIsOfferedAndTheFixStartsTheCheckAgain) {
  state.Link.MidiInQsEnabled = false;
  ui.answers = {true};
  for (Byte channel = 0; channel < 16; ++channel) {
    device.expect({static_cast<Byte>(0xB0 + channel), 123, 0});  // the setup's Start closes the ports first
  }
  device.expect(DeviceInquiry());  // and then asks who is there
  device.expect(globalRequest(), {DefaultGlobalDump()});
  session.troubleshooting().Communication_Check();
  EXPECT_EQ(ui.questions.at(0), "Midi IN Interface not enabled in Midi Setup!\r\n\r\nEnable Midi IN?");
  EXPECT_TRUE(state.Link.MidiInQsEnabled);
  clock.runDue();
  EXPECT_EQ(session.troubleshooting().resultLabel(), " COMMUNICATION OK");
}

// Close resets TroubleState to idle, marks the window closed and stops the check, so its time-out
// shows no checklist. A global dump arriving later still updates ui.deviceState with its status
// text.
TEST_F(ScriptedSessionTest, ClosingTheWindowEndsTheTroubleshootingAndGlobalDataUpdatesTheIndicatorAgain) {
  device.expect(globalRequest());
  session.troubleshooting().Communication_Check();
  session.troubleshooting().Close();
  EXPECT_EQ(state.TroubleState, TroubleIdle);
  EXPECT_FALSE(state.Windows.TroubleshootingOpen);
  EXPECT_FALSE(session.troubleshooting().running());
  clock.advance(Milliseconds{3000});
  EXPECT_FALSE(session.troubleshooting().checklistVisible());  // a closed check reports nothing
  device.send(globalWith({{GlobalParam::GeneralMidi, 1}}));
  clock.runDue();
  EXPECT_EQ(ui.deviceState, Global_StatusText(session.global()));
  EXPECT_FALSE(ui.deviceState.empty());
}

// A finished check keeps TroubleState at TroubleCommunicationCheck until Exit returns it to idle.
TEST_F(ScriptedSessionTest, ExitWithNoPanelShownEndsTheTroubleshooting) {
  device.expect(globalRequest(), {DefaultGlobalDump()});
  session.troubleshooting().Communication_Check();
  clock.runDue();
  EXPECT_EQ(state.TroubleState, TroubleCommunicationCheck);
  session.troubleshooting().Exit();
  EXPECT_EQ(state.TroubleState, TroubleIdle);
  EXPECT_FALSE(state.Windows.TroubleshootingOpen);
}

struct ReportCase {
  const char* name;
  Bytes global;
  int globalChannel;
  std::vector<std::string> findings;  // lines the report must hold
  std::string question;               // the first question, "" when none
  Bytes fix;                          // what OK sends first, empty when nothing
};

class ProgramChangeReport : public ScriptedSessionTest, public ::testing::WithParamInterface<ReportCase> {};

// Unexpected messages are accepted, so the fix can be checked by its position. onQuestion records
// what had been sent when a question was asked, and the next message received is the one OK sent.
// A case with no question expects none to be asked and stops after the report.
TEST_P(ProgramChangeReport, ReportsAndFixes) {
  const ReportCase& c = GetParam();
  state.GlobalChannel = c.globalChannel;
  state.EditorHandlesProgramSelect = true;
  device.ignoreUnexpected = true;
  device.expect(globalRequest(), {c.global});
  ui.answers = {true};
  std::vector<Bytes> sentAtQuestion;
  ui.onQuestion = [&](const std::string&) { sentAtQuestion = device.received; };
  session.troubleshooting().ProgramChange_Check();
  clock.runDue();
  const std::string& report = session.troubleshooting().report();
  EXPECT_TRUE(session.troubleshooting().reportVisible());
  EXPECT_EQ(report.rfind("  Current QS Global Settings:\r\n\r\n", 0), 0u);
  for (const std::string& line : c.findings) {
    EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
  }
  if (c.question.empty()) {
    EXPECT_TRUE(ui.questions.empty());
    return;
  }
  ASSERT_FALSE(ui.questions.empty());
  EXPECT_EQ(ui.questions.front(), c.question);
  if (!c.fix.empty()) {
    ASSERT_GT(device.received.size(), sentAtQuestion.size());
    EXPECT_EQ(device.received[sentAtQuestion.size()], c.fix);
  }
}

// A program select field stored as 4 is reported as channel 3, and GlobalChannel 5 is reported as
// transmit channel 6. The transmit channel case expects no message, because its fix changes the
// editor's settings.
INSTANTIATE_TEST_SUITE_P(
    States, ProgramChangeReport,
    ::testing::Values(ReportCase{"settings_ok",
                                 globalWith({}),
                                 0,
                                 {"  - QS Mode: Program / General Midi: OFF\r\n",
                                  "  - Midi Program Select Channel: ON\r\n", "  - Mix Group Channel: 1\r\n",
                                  "  - Global PATCHWRIGHT Transmit Channel :1\r\n", "  Settings OK"},
                                 "",
                                 {}},
                      ReportCase{"general_midi_on",
                                 globalWith({{17, 1}}),
                                 0,
                                 {"General Midi: ON", "  For editing General Midi should be switched OFF\r\n"},
                                 "Switch General Midi OFF?",
                                 Build_EditMessage(*globalEditAddress(17), 0)},
                      ReportCase{"program_select_channel",
                                 globalWith({{13, 4}}),
                                 0,
                                 {"  - Midi Program Select Channel: 3\r\n",
                                  "  Midi Program Select should be ON - Not Channel: 3\r\n"},
                                 "Set Midi Program Select to ON?",
                                 Build_EditMessage(*globalEditAddress(13), 1)},
                      ReportCase{"transmit_channel",
                                 globalWith({{16, 0}}),
                                 5,
                                 {"  - Mix Group Channel: OFF\r\n", "  Global PATCHWRIGHT Transmit Channel6\r\n"},
                                 "Set Global PATCHWRIGHT Transmit Channel to ch.1?",
                                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Accepting the fix sets GlobalChannel to 0 and writes it to patchwright.ini in the test folder,
// where Read_Settings finds it.
TEST_F(ScriptedSessionTest, TransmitChannelFixWritesTheSettings) {
  state.GlobalChannel = 5;
  device.ignoreUnexpected = true;
  device.expect(globalRequest(), {DefaultGlobalDump()});
  ui.answers = {true};
  session.troubleshooting().ProgramChange_Check();
  clock.runDue();
  EXPECT_EQ(state.GlobalChannel, 0);
  const std::optional<Settings> written = Read_Settings(world.folder / "patchwright.ini");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->GlobalChannel, 0);
}

// After the global request, the check sends a bank select for channel 0's bank 3 and an edit that
// sets global field 13 to 1. The request gets no reply, so after 2000 ms the checklist is shown.
TEST_F(ScriptedSessionTest, ProgramChangeCheckSendsBankSelectAndProgramSelect) {
  state.ChannelBank[0] = Bank(3);
  state.GlobalChannel = 0;
  device.expect(globalRequest());
  device.expect({0xB0, 0x00, 0x03});
  device.expect(Build_EditMessage(*globalEditAddress(13), 1));
  session.troubleshooting().ProgramChange_Check();
  clock.advance(Milliseconds{2000});
  EXPECT_TRUE(session.troubleshooting().checklistVisible());
}

}  // namespace
}  // namespace pw::test
