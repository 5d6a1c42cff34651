// Opening and closing the three ports from the port choices, the device lists and their fallbacks, and what the
// user is told when a port cannot be set or reports an error.
#include <gtest/gtest.h>

#include "link_fixture.h"

namespace pw::test {
namespace {

using PortsTest = LinkFixture;

// The journal shows the fixed opening order: QS input at 2, external input at 0, then the output
// at 2.
TEST_F(PortsTest, OpensEnabledPortsInOrderQsInputExternalInputQsOutput) {
  state.MidiInQsDevice = 2;
  state.ExternalInDevice = 0;
  state.MidiOutQsDevice = 2;
  state.MidiInQsEnabled = state.ExternalInEnabled = state.MidiOutQsEnabled = true;
  link.Open_Ports();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"open in 2", "open in 0", "open out 2"}));
  EXPECT_TRUE(link.IsOpen(PortRole::QsInput));
  EXPECT_TRUE(link.IsOpen(PortRole::ExternalInput));
  EXPECT_TRUE(link.IsOpen(PortRole::QsOutput));
  EXPECT_TRUE(messages.empty());
}

// Open_Ports first closes what is open, in the order external, QS input, output. It then opens
// only the enabled QS input.
TEST_F(PortsTest, OpenPortsClosesFirstAndOpensOnlyWhatIsEnabled) {
  openAll();
  state.ExternalInEnabled = false;
  state.MidiOutQsEnabled = false;
  link.Open_Ports();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"close in 1", "close in 0", "close out 1", "open in 0"}));
  EXPECT_FALSE(link.IsOpen(PortRole::ExternalInput));
  EXPECT_FALSE(link.IsOpen(PortRole::QsOutput));
}

// Both inputs on device 1: the external enable is cleared in the state itself and only the QS
// input opens.
TEST_F(PortsTest, SameDeviceForBothInputsClearsTheExternalEnable) {
  state.MidiInQsDevice = state.ExternalInDevice = 1;
  state.MidiInQsEnabled = state.ExternalInEnabled = true;
  link.Open_Ports();
  EXPECT_FALSE(state.ExternalInEnabled);
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"open in 1"}));
  EXPECT_FALSE(link.IsOpen(PortRole::ExternalInput));
}

// The second call finds nothing open and writes nothing to the journal.
TEST_F(PortsTest, ClosePortsClosesExternalThenQsInputThenOutputAndOnlyWhatIsOpen) {
  openAll();
  link.Close_Ports();
  EXPECT_EQ(ports.journal, (std::vector<std::string>{"close in 1", "close in 0", "close out 1"}));
  ports.journal.clear();
  link.Close_Ports();
  EXPECT_TRUE(ports.journal.empty());
}

// After openAll the link's device lists equal the service's lists, and the QS input is open
// without a message.
TEST_F(PortsTest, FillingListsCopiesTheServiceListsAndOpensThePorts) {
  openAll();
  EXPECT_EQ(link.OutputDevices(), ports.outputs);
  EXPECT_EQ(link.InputDevices(), ports.inputs);
  EXPECT_TRUE(link.IsOpen(PortRole::QsInput));
  EXPECT_TRUE(messages.empty());
}

// One fallback case: the three stored positions, the messages expected, the QS positions after the
// fallback, and whether the external enable survives.
struct FallbackCase {
  const char* name;
  int qsIn, external, out;
  std::vector<std::string> expectedMessages;
  int expectedQsIn, expectedOut;
  bool externalStaysEnabled;
};

class FallbackTest : public LinkFixture, public ::testing::WithParamInterface<FallbackCase> {};

// The fixture's lists have three entries each, so 3, 7, 9 or -1 are past them. Each QS choice past
// its list falls back to 0 with a message naming entry 0. An external choice past the list just
// loses its enable, with no message.
TEST_P(FallbackTest, ChoicesPastTheListsFallBackToEntryZeroWithTheirMessages) {
  const FallbackCase& c = GetParam();
  state.MidiInQsDevice = c.qsIn;
  state.ExternalInDevice = c.external;
  state.MidiOutQsDevice = c.out;
  state.ExternalInEnabled = true;
  link.Fill_DeviceLists();
  EXPECT_EQ(messages, c.expectedMessages);
  EXPECT_EQ(state.MidiInQsDevice, c.expectedQsIn);
  EXPECT_EQ(state.MidiOutQsDevice, c.expectedOut);
  EXPECT_EQ(state.ExternalInEnabled, c.externalStaysEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FallbackTest,
    ::testing::Values(
        FallbackCase{"AllInRange", 0, 2, 2, {}, 0, 2, true},
        FallbackCase{"QsInputGone", 3, 2, 1, {"Midi IN Interface not set! Default to Cable A"}, 0, 1, true},
        FallbackCase{"OutputGone", 1, 2, 3, {"Midi OUT Interface not set! Default to Default (Cable A)"}, 1, 0, true},
        FallbackCase{"BothGone",
                     7,
                     2,
                     9,
                     {"Midi IN Interface not set! Default to Cable A",
                      "Midi OUT Interface not set! Default to Default (Cable A)"},
                     0,
                     0,
                     true},
        FallbackCase{"ExternalGoneIsDisabledSilently", 1, 3, 1, {}, 1, 1, false},
        FallbackCase{"NegativeChoicesCountAsGone",
                     -1,
                     -1,
                     -1,
                     {"Midi IN Interface not set! Default to Cable A",
                      "Midi OUT Interface not set! Default to Default (Cable A)"},
                     0,
                     0,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// With no input devices the QS choice is reset to 0 with no fallback message, the external input
// is disabled, and nothing opens.
TEST_F(PortsTest, NoInputDevicesMeansNoFallbackMessageAndNoInputOpened) {
  ports.inputs.clear();
  state.MidiInQsDevice = 2;
  state.MidiInQsEnabled = true;
  state.ExternalInEnabled = true;
  link.Fill_DeviceLists();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(state.MidiInQsDevice, 0);
  EXPECT_FALSE(state.ExternalInEnabled);
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  EXPECT_TRUE(ports.journal.empty());
}

// When the service's list reads throw, the output list still holds a single entry.
TEST_F(PortsTest, UnreadableOutputCountListsEntryZeroOnly) {
  ports.listsThrow = true;
  link.Fill_DeviceLists();
  EXPECT_EQ(link.OutputDevices().size(), 1u);
}

// With a service problem and both lists empty, the problem text is the only message the user sees.
TEST_F(PortsTest, TheServiceProblemIsShownOnceBeforeTheListMessages) {
  ports.problemText = "No MIDI system found.";
  ports.inputs.clear();
  ports.outputs.clear();
  state.MidiInQsEnabled = state.MidiOutQsEnabled = true;
  link.Fill_DeviceLists();
  EXPECT_EQ(messages, (std::vector<std::string>{"No MIDI system found."}));
}

// Each failed open gives a message that names the port, and the port stays closed. The failed QS
// input also gets no clock filter.
TEST_F(PortsTest, AFailedOpenNamesThePortAndLeavesItClosed) {
  ports.failingInputs = {0};
  ports.failingOutputs = {1};
  state.MidiInQsEnabled = state.MidiOutQsEnabled = true;
  state.MidiOutQsDevice = 1;
  link.Open_Ports();
  EXPECT_EQ(messages, (std::vector<std::string>{"Midi In - QS Sysex\r\nInterface could not be set!",
                                                "Midi Out - QS Sysex\r\nInterface could not be set!"}));
  EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  EXPECT_FALSE(link.IsOpen(PortRole::QsOutput));
  EXPECT_FALSE(link.QsInput().IsFiltered(TimingClock));
}

// PortError receives the platform text alone. The user's message puts a per-port tag and a line
// break before it, and the QS input's error tag differs from its name in other messages.
TEST_F(PortsTest, PortErrorsShowTheTagAndThePlatformText) {
  openAll();
  std::vector<std::string> raised;
  link.PortError = [&](PortRole, const std::string& text) { raised.push_back(text); };
  ports.inputError(0, "overrun");
  ports.inputError(1, "unplugged");
  ports.outputError("write failed");
  EXPECT_EQ(messages,
            (std::vector<std::string>{"MIDI IN QS. - \r\noverrun", "Midi IN - External Controller\r\nunplugged",
                                      "Midi Out - QS Sysex\r\nwrite failed"}));
  EXPECT_EQ(raised, (std::vector<std::string>{"overrun", "unplugged", "write failed"}));
}

// Clock, tick and active sensing are filtered on both inputs, so nothing is queued, handed off or
// echoed.
TEST_F(PortsTest, ClockTickAndActiveSensingNeverReachTheHandlersOfEitherInput) {
  openAll();
  for (const Byte status : {TimingClock, TimingTick, ActiveSensing}) {
    ports.receive(0, {status});
    ports.receive(1, {status});
  }
  EXPECT_EQ(link.QsInput().PendingCount(), 0u);
  EXPECT_EQ(link.ExternalInput().PendingCount(), 0u);
  EXPECT_TRUE(handoffs.empty());
  EXPECT_TRUE(ports.sent.empty());
}

// Filters set on opening are removed by Close_Ports on both inputs.
TEST_F(PortsTest, ClosingAnInputClearsItsFilters) {
  openAll();
  EXPECT_TRUE(link.ExternalInput().IsFiltered(ActiveSensing));
  link.Close_Ports();
  EXPECT_FALSE(link.ExternalInput().IsFiltered(ActiveSensing));
  EXPECT_FALSE(link.QsInput().IsFiltered(TimingClock));
}

}  // namespace
}  // namespace pw::test
