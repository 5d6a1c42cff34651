// The in-process backend with a tiny fake instrument, and the combination of port services.
#include <gtest/gtest.h>

#include "core/sysex/catalogue.h"
#include "fake_port_service.h"
#include "midi/composite_port_service.h"
#include "midi/in_process_port_service.h"
#include "midi/midi_link.h"

namespace pw::test {
namespace {

// Answers a global request with a global dump and echoes notes; remembers what it received.
class TinyInstrument final : public InProcessDevice {
 public:
  // Every message is recorded before anything else, even while no transmit callback is connected.
  // After that, only an exact match of the global request is answered, with the default global
  // dump. A note-on is echoed back unchanged, and anything else is only recorded.
  void receive(ByteView message) override {
    received.emplace_back(message.begin(), message.end());
    // Until connect() has been called, transmit_ is an empty std::function, and calling it would
    // throw std::bad_function_call; returning here keeps the recording without a reply.
    if (!transmit_) {
      return;
    }
    if (Bytes(message.begin(), message.end()) == globalRequest()) {
      transmit_(DefaultGlobalDump());
    } else if (!message.empty() && isNoteOn(message[0])) {
      transmit_(message);
    }
  }
  void connect(Transmit toEditor) override { transmit_ = std::move(toEditor); }
  // Pushes a message to the editor side unprompted; like receive, it needs connect() to have
  // supplied transmit_ first.
  void send(const Bytes& message) { transmit_(message); }

  std::vector<Bytes> received;

 private:
  Transmit transmit_;
};

// Members are initialised in declaration order, so clock and instrument already exist when service
// is constructed with references to them.
class InProcessTest : public ::testing::Test {
 protected:
  ManualClock clock;
  TinyInstrument instrument;
  InProcessPortService service{instrument, clock};
};

// The outputs are numbered 0 (the default alias) and 1, and the inputs only 0. Input 1 and output
// 2 are therefore past the end and must throw PortFailure.
TEST_F(InProcessTest, VirtualQsIsListedAsInputAndBehindTheDefaultOutput) {
  EXPECT_EQ(service.inputNames(), (std::vector<std::string>{"Virtual QS"}));
  EXPECT_EQ(service.outputNames(), (std::vector<std::string>{"Default (Virtual QS)", "Virtual QS"}));
  EXPECT_THROW(service.openInput(1, {}), PortFailure);
  EXPECT_THROW(service.openOutput(2, {}), PortFailure);
}

// The reply is scheduled on the clock instead of being delivered inside send(). Right after send
// the instrument holds the request but the input has seen nothing, and only runDue() brings the
// dump.
TEST_F(InProcessTest, RepliesArriveAfterTheSendingCallHasReturned) {
  std::vector<MidiMessage> arrived;
  auto input = service.openInput(0, {[&](MidiMessage m) { arrived.push_back(std::move(m)); }, {}});
  auto output = service.openOutput(1, {});
  output->send(globalRequest());
  EXPECT_EQ(instrument.received, (std::vector<Bytes>{globalRequest()}));
  EXPECT_TRUE(arrived.empty());
  clock.runDue();
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0].sysex, DefaultGlobalDump());
}

// The note is queued on the clock while the input is still open; destroying the input before
// runDue() must drop that queued delivery.
TEST_F(InProcessTest, AClosedInputHearsNothingMore) {
  int arrived = 0;
  auto input = service.openInput(0, {[&](MidiMessage) { ++arrived; }, {}});
  instrument.send({0x90, 60, 1});
  input.reset();
  clock.runDue();
  EXPECT_EQ(arrived, 0);
}

// Only the enable flags are set, so the device choices keep MidiLinkState's own defaults. With
// those defaults the request must reach the virtual instrument, the dump must come back through
// dispatchReceived and LastReceived, and no message may be shown.
TEST_F(InProcessTest, MidiLinkTalksToTheVirtualInstrumentWithDefaultChoices) {
  MidiLinkState state;
  state.MidiInQsEnabled = state.MidiOutQsEnabled = true;
  MidiLink link(service, clock, state);
  std::vector<std::string> shown;
  std::vector<Bytes> dispatched;
  link.ShowMessage = [&](const std::string& text) { shown.push_back(text); };
  link.Intake.dispatchReceived = [&](const Bytes& m) { dispatched.push_back(m); };
  link.Fill_DeviceLists();
  link.SendSysEx(globalRequest());
  clock.runDue();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(dispatched, (std::vector<Bytes>{DefaultGlobalDump()}));
  EXPECT_EQ(state.LastReceived, DefaultGlobalDump());
}

// The composite lists its parts' entries one after another. Only the first part's default entry
// survives, so "Default (Cable A)" from the cables disappears.
TEST(CompositePortServiceTest, PartsFollowEachOtherAndTheFirstPartsDefaultLeadsTheOutputs) {
  ManualClock clock;
  TinyInstrument instrument;
  InProcessPortService virtualQs(instrument, clock);
  FakePortService cables;
  CompositePortService all({&virtualQs, &cables});
  EXPECT_EQ(all.outputNames(), (std::vector<std::string>{"Default (Virtual QS)", "Virtual QS", "Cable A", "Cable B"}));
  EXPECT_EQ(all.inputNames(), (std::vector<std::string>{"Virtual QS", "Cable A", "Cable B", "Cable C"}));

  // Composite output 3 is "Cable B". In the cables' own list that is entry 2, because their own
  // default takes entry 0, so the journal shows "open out 2".
  auto toCableB = all.openOutput(3, {});
  toCableB->send(Bytes{0xC0, 1});
  EXPECT_EQ(cables.journal, (std::vector<std::string>{"open out 2"}));
  EXPECT_EQ(cables.sent, (std::vector<Bytes>{{0xC0, 1}}));
  auto toDefault = all.openOutput(0, {});
  toDefault->send(Bytes{0xC0, 2});
  EXPECT_EQ(instrument.received, (std::vector<Bytes>{{0xC0, 2}}));

  // Inputs have no default entry: composite 3 minus the virtual part's one input gives cables
  // entry 2 ("Cable C"), and composite 4 is past all four inputs.
  auto fromCableC = all.openInput(3, {});
  EXPECT_TRUE(cables.inputOpen(2));
  EXPECT_THROW(all.openInput(4, {}), PortFailure);
}

// A part with no outputs contributes no default, so the cables' default leads and composite
// numbers equal the cables' own. Entry 0 therefore opens cables entry 0, and the empty part's
// problem text is still reported.
TEST(CompositePortServiceTest, APartWithoutDevicesLeavesTheDefaultToTheNextAndItsProblemIsTold) {
  FakePortService none;
  none.outputs.clear();
  none.inputs.clear();
  none.problemText = "No MIDI system found.";
  FakePortService cables;
  CompositePortService all({&none, &cables});
  EXPECT_EQ(all.outputNames(), cables.outputs);
  EXPECT_EQ(all.inputNames(), cables.inputs);
  EXPECT_EQ(all.problem(), "No MIDI system found.");
  auto out = all.openOutput(0, {});
  EXPECT_EQ(cables.journal, (std::vector<std::string>{"open out 0"}));
}

// An empty composite lists nothing and fails every open. A part appended with add() then takes
// entries from 0 onward, so entry 1 maps straight to its entry 1.
TEST(CompositePortServiceTest, APartAddedLaterListsItsDevicesAfterTheOthers) {
  CompositePortService all;
  EXPECT_TRUE(all.outputNames().empty());
  EXPECT_THROW(all.openOutput(0, {}), PortFailure);
  FakePortService cables;
  all.add(cables);
  auto out = all.openOutput(1, {});
  EXPECT_EQ(cables.journal, (std::vector<std::string>{"open out 1"}));
  EXPECT_EQ(all.inputNames(), cables.inputs);
}

}  // namespace
}  // namespace pw::test
