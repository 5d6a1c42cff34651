// The MIDI monitor's record: a ring of fixed size that a window reads by sequence number, fed by the MIDI link
// with every message that really goes out or comes in on one of its ports.
#include <gtest/gtest.h>

#include <numeric>

#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "link_fixture.h"

namespace pw::test {
namespace {

std::vector<std::uint64_t> sequencesSince(const MidiMonitor& monitor, std::uint64_t after) {
  std::vector<std::uint64_t> seen;
  monitor.forEachSince(after, [&](const MonitorEntry& entry) { seen.push_back(entry.sequence); });
  return seen;
}

TEST(MidiMonitorTest, TheRingKeepsTheNewestMessagesWithinItsCountAndItsBytes) {
  ManualClock clock;
  MidiMonitor byCount(clock, 3);
  for (Byte note = 60; note < 65; ++note) {
    byCount.record(MonitorDirection::Out, PortRole::QsOutput, "Cable A", Bytes{0x90, note, 100});
  }
  EXPECT_EQ(byCount.size(), 3u);
  EXPECT_EQ(sequencesSince(byCount, 0), (std::vector<std::uint64_t>{3, 4, 5}));
  EXPECT_EQ(sequencesSince(byCount, 4), (std::vector<std::uint64_t>{5}));
  EXPECT_TRUE(sequencesSince(byCount, 5).empty());

  MidiMonitor byBytes(clock, 100, 1000);
  for (int i = 0; i < 4; ++i) {
    byBytes.record(MonitorDirection::In, PortRole::QsInput, "Cable A", DefaultProgramDump());
  }
  EXPECT_EQ(byBytes.size(), 2u);
  EXPECT_EQ(byBytes.bytesHeld(), 2 * ProgramDumpLength);
  EXPECT_EQ(byBytes.lastSequence(), 4u);

  // The ring takes its room as messages come; room added after the oldest has moved keeps the order.
  MidiMonitor growing(clock, 40, 1000);
  for (int i = 0; i < 3; ++i) {
    growing.record(MonitorDirection::In, PortRole::QsInput, "Cable A", DefaultProgramDump());
  }
  for (Byte n = 0; n < 50; ++n) growing.record(MonitorDirection::Out, PortRole::QsOutput, "Cable A", Bytes{0x90, n, 1});
  std::vector<std::uint64_t> newest(40);
  std::iota(newest.begin(), newest.end(), std::uint64_t{14});
  EXPECT_EQ(sequencesSince(growing, 0), newest);
}

TEST(MidiMonitorTest, EntriesCarryTimeDirectionPortAndBytesAndEditsTheirContext) {
  ManualClock clock;
  MidiMonitor monitor(clock);
  monitor.EditContextNow = [] { return EditContext{.drumKit = {false, true, false, false}, .effectsConfig = 2}; };
  clock.advance(Milliseconds{5});
  const Bytes edit = Build_EditMessage({.mode = PanelMode::Program, .function = 4}, 10);
  monitor.record(MonitorDirection::Out, PortRole::QsOutput, "Cable A", edit);
  monitor.record(MonitorDirection::In, PortRole::ExternalInput, "Keys", Bytes{0x90, 60, 1});
  monitor.setRecording(false);
  monitor.record(MonitorDirection::In, PortRole::ExternalInput, "Keys", Bytes{0x90, 61, 1});
  std::vector<MonitorEntry> seen;
  monitor.forEachSince(0, [&](const MonitorEntry& entry) { seen.push_back(entry); });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].time, Milliseconds{5});
  EXPECT_EQ(seen[0].direction, MonitorDirection::Out);
  EXPECT_EQ(monitor.portName(seen[0].port), "Cable A");
  EXPECT_EQ(seen[0].bytes, edit);
  EXPECT_EQ(seen[0].context.effectsConfig, 2);
  EXPECT_EQ(seen[1].role, PortRole::ExternalInput);
  EXPECT_EQ(monitor.portName(seen[1].port), "Keys");
  EXPECT_EQ(seen[1].context, EditContext{}) << "only edits need the context";
}

using LinkMonitorTest = LinkFixture;

TEST_F(LinkMonitorTest, TheLinkRecordsWhatLeavesAndArrivesOnItsPorts) {
  openAll();  // QS input Cable A, external input Cable B, output Cable A
  link.SendSysEx(globalRequest());
  state.OnLineState = LinkState::OffLine;
  link.SendSysEx(globalRequest());  // kept back: not on the cable, not in the monitor
  state.OnLineState = LinkState::OnLine;
  ports.receive(0, DefaultGlobalDump());
  ports.receive(0, Bytes{0xF8});           // clock, filtered out
  ports.receive(1, Bytes{0x90, 60, 100});  // a key of the external keyboard, echoed to the output
  clock.runDue();

  struct Seen {
    MonitorDirection direction;
    PortRole role;
    std::string port;
    Bytes bytes;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  const MidiMonitor& monitor = link.Monitor();
  monitor.forEachSince(0, [&](const MonitorEntry& e) {
    seen.push_back({e.direction, e.role, monitor.portName(e.port), e.bytes});
  });
  const std::vector<Seen> expected{
      {MonitorDirection::Out, PortRole::QsOutput, "Cable A", globalRequest()},
      {MonitorDirection::In, PortRole::QsInput, "Cable A", DefaultGlobalDump()},
      {MonitorDirection::In, PortRole::ExternalInput, "Cable B", Bytes{0x90, 60, 100}},
      {MonitorDirection::Out, PortRole::QsOutput, "Cable A", Bytes{0x90, 60, 100}},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(seen[i] == expected[i]) << "entry " << i << ": " << hexSpaced(seen[i].bytes);
  }
}

}  // namespace
}  // namespace pw::test
