// MidiLink over real JACK MIDI: bank-sized bursts arrive whole and in order in both directions, and a machine
// without a JACK server gets one explanation instead of a crash.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/sysex/catalogue.h"
#include "core/util/scheduler.h"
#include "jack_fixture.h"
#include "midi/midi_link.h"
#include "midi/rtmidi/jack_pacing.h"

namespace pw::test {
namespace {

// `count` dumps of one kind, each addressed to its own slot and with data bytes of its own, so that a lost, cut
// or swapped message cannot go unnoticed.
std::vector<Bytes> bankOf(const Bytes& defaultDump, Byte opcode, int count) {
  std::vector<Bytes> bank;
  for (int slot = 0; slot < count; ++slot) {
    // readdress sets the opcode and the slot. The two bytes written next make each dump unique:
    // for slot 5, the byte after the frame is 5 and the third byte from the end is 122.
    Bytes dump = readdress(defaultDump, opcode, static_cast<Byte>(slot));
    dump[FrameLength + 1] = static_cast<Byte>(slot);
    dump[dump.size() - 3] = static_cast<Byte>(127 - slot);
    bank.push_back(std::move(dump));
  }
  return bank;
}

// One user program bank: 128 dumps of 408 bytes, 52 KB, more than JACK carries in one cycle.
std::vector<Bytes> programBank() { return bankOf(DefaultProgramDump(), 0x00, 128); }

// What a dump-all transmit sends: 128 programs, 100 mixes and 128 effects back to back, 79 KB.
std::vector<Bytes> dumpAll() {
  // 128 programs, then 100 mixes, then 128 effects: 356 dumps in this order.
  std::vector<Bytes> all = programBank();
  for (Bytes& mix : bankOf(DefaultMixDump(), 0x0E, 100)) {
    all.push_back(std::move(mix));
  }
  for (Bytes& effects : bankOf(DefaultEffectsDump(), 0x06, 128)) {
    all.push_back(std::move(effects));
  }
  return all;
}

class JackMidiLinkTest : public JackFixture {
 protected:
  ManualClock clock;
  MidiLinkState state;
  std::vector<std::string> shown;

  // Messages meant for the user are collected so each test can require that none was shown.
  void watch(MidiLink& link) {
    link.ShowMessage = [this](const std::string& text) { shown.push_back(text); };
  }
};

// The parameter is a function that builds the bank, so each instantiation builds its own data.
class JackBurstTest : public JackMidiLinkTest, public ::testing::WithParamInterface<std::vector<Bytes> (*)()> {};

TEST_P(JackBurstTest, ABurstFromTheQsOutputArrivesWholeAndInOrder) {
  RtMidiPortService& instrumentSide = service("instrument");
  std::vector<Bytes> arrived;
  // The returned port must stay alive for the test's length; its handler keeps only the SysEx
  // bytes of each message.
  auto instrumentIn =
      instrumentSide.openVirtualInput("qs-in", {[&](MidiMessage m) { arrived.push_back(m.sysex); }, {}});

  RtMidiPortService& editorSide = service("editor");
  MidiLink link(editorSide, clock, state);
  watch(link);
  link.Fill_DeviceLists();
  // The output index must be at least 1 to count as an instrument port here, while the input check
  // below accepts 0.
  state.MidiOutQsDevice = entryOf(link.OutputDevices(), "instrument", "qs-in");
  ASSERT_GE(state.MidiOutQsDevice, 1) << "the instrument's port is not in the output list";
  state.MidiOutQsEnabled = true;
  link.Open_Ports();
  ASSERT_TRUE(link.IsOpen(PortRole::QsOutput));

  const std::vector<Bytes> bank = GetParam()();
  for (const Bytes& dump : bank) {
    // Nothing is pumped between sends, so the whole burst rides on the output's pacing alone.
    link.SendSysEx(dump);  // back to back, as a bank transmit does
  }
  // Waits up to the default 30 s; the size check then catches extra messages, and the comparison
  // catches lost, cut or reordered ones.
  EXPECT_TRUE(pumpUntil([&] { return arrived.size() >= bank.size(); }));
  EXPECT_EQ(arrived.size(), bank.size());
  EXPECT_TRUE(arrived == bank) << "dumps lost, cut or out of order";
  EXPECT_TRUE(shown.empty()) << shown.front();
}

// Names the instances after the index: 0 is ProgramBank, 1 is DumpAll.
INSTANTIATE_TEST_SUITE_P(Jack, JackBurstTest, ::testing::Values(&programBank, &dumpAll),
                         [](const auto& info) { return info.index == 0 ? "ProgramBank" : "DumpAll"; });

TEST_F(JackMidiLinkTest, ABankBurstIntoTheQsInputIsDispatchedWholeAndInOrder) {
  RtMidiPortService& instrumentSide = service("instrument");
  // No handlers are given because this port only sends.
  auto instrumentOut = instrumentSide.openVirtualOutput("qs-out", {});

  RtMidiPortService& editorSide = service("editor");
  MidiLink link(editorSide, clock, state);
  watch(link);
  std::vector<Bytes> dispatched;
  std::vector<std::string> zone;
  // The intake callbacks are set before the ports open, so nothing that arrives can miss them.
  link.Intake.dispatchReceived = [&](const Bytes& m) { dispatched.push_back(m); };
  link.Intake.zoneKey = [&](int window, int note, int velocity) {
    zone.push_back(std::to_string(window) + " " + std::to_string(note) + " " + std::to_string(velocity));
  };
  link.Fill_DeviceLists();
  state.MidiInQsDevice = entryOf(link.InputDevices(), "instrument", "qs-out");
  ASSERT_GE(state.MidiInQsDevice, 0) << "the instrument's port is not in the input list";
  state.MidiInQsEnabled = true;
  // With a zone window open, an incoming note-on is reported through zoneKey with that window
  // number.
  state.ZoneWindowOpen = 1;
  link.Open_Ports();
  ASSERT_TRUE(link.IsOpen(PortRole::QsInput));

  const std::vector<Bytes> bank = programBank();
  // Active sensing goes out first; since the dispatched list must equal the bank exactly, it must
  // not be passed on as a dump.
  instrumentOut->send(Bytes{ActiveSensing});
  for (const Bytes& dump : bank) {
    instrumentOut->send(dump);
  }
  // A note-on on channel 1, note 60 at velocity 99, expected back as "1 60 99" after the last
  // dump.
  instrumentOut->send(Bytes{0x90, 60, 99});
  EXPECT_TRUE(pumpUntil([&] { return dispatched.size() >= bank.size() && !zone.empty(); }));
  EXPECT_EQ(dispatched.size(), bank.size());
  EXPECT_TRUE(dispatched == bank) << "dumps lost, cut or out of order";
  EXPECT_EQ(zone, (std::vector<std::string>{"1 60 99"}));
  EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(JackMidiLinkTest, ASysExLongerThanACycleCarriesArrivesWhole) {
  RtMidiPortService& instrumentSide = service("instrument");
  std::vector<Bytes> arrived;
  auto instrumentIn =
      instrumentSide.openVirtualInput("qs-in", {[&](MidiMessage m) { arrived.push_back(m.sysex); }, {}});
  RtMidiPortService& editorSide = service("editor");
  // Opened directly on the port service, without MidiLink, so only the service's own output path
  // is exercised.
  auto out = editorSide.openOutput(entryOf(editorSide.outputNames(), "instrument", "qs-in"), {});

  // Three full cycles' worth plus 100 bytes, so the message cannot fit into three cycles.
  Bytes huge(3 * JackCyclePacer::BytesPerCycle + 100, 0x55);
  huge.front() = SysExStart;
  huge.back() = SysExEnd;
  out->send(huge);
  // A short request sent right after the long message arriving second and whole shows the long
  // message ended cleanly.
  out->send(globalRequest());
  EXPECT_TRUE(pumpUntil([&] { return arrived.size() >= 2; }));
  EXPECT_EQ(arrived, (std::vector<Bytes>{huge, globalRequest()}));
}

// Needs no server: it points the JACK library at one that does not exist.
TEST(JackAbsentTest, NoServerIsOneExplainedMessageNeverACrash) {
  // The value is saved so it can be restored afterward, for later tests in the same process.
  const char* before = std::getenv("JACK_DEFAULT_SERVER");
  const std::string saved = before ? before : "";
  setenv("JACK_DEFAULT_SERVER", "patchwright-no-such-server", 1);
  {
    RtMidiPortService::Options options;
    options.api = RtMidiPortService::Api::Jack;
    options.clientName = "pw-test-absent";
    RtMidiPortService ports(options);
    EXPECT_EQ(ports.activeApi(), RtMidiPortService::Api::None);
    EXPECT_EQ(ports.problem(), "No MIDI ports: no JACK server is running.");
    EXPECT_TRUE(ports.outputNames().empty());
    EXPECT_TRUE(ports.inputNames().empty());
    // Opening a port without a server throws PortFailure.
    EXPECT_THROW(ports.openVirtualInput("in", {}), PortFailure);

    ManualClock clock;
    MidiLinkState state;
    state.MidiInQsEnabled = state.MidiOutQsEnabled = state.ExternalInEnabled = true;
    // Every role is enabled and an external device is chosen, so each one has a reason to try a
    // port.
    state.ExternalInDevice = 1;
    MidiLink link(ports, clock, state);
    std::vector<std::string> shown;
    link.ShowMessage = [&](const std::string& text) { shown.push_back(text); };
    link.Fill_DeviceLists();
    // Filling the lists and sending together must show the one explanation exactly once.
    link.SendSysEx(globalRequest());
    EXPECT_EQ(shown, (std::vector<std::string>{"No MIDI ports: no JACK server is running."}));
    EXPECT_FALSE(link.IsOpen(PortRole::QsOutput));
    EXPECT_FALSE(link.IsOpen(PortRole::QsInput));
  }
  // Restores the variable as it was, or removes it when it had not been set.
  if (before) {
    setenv("JACK_DEFAULT_SERVER", saved.c_str(), 1);
  } else {
    unsetenv("JACK_DEFAULT_SERVER");
  }
}

}  // namespace
}  // namespace pw::test
