// The MIDI intake with any bytes, in any pieces, on the QS input and the external controller input: the SysEx
// reassembler, the input queues with their filters and modal holds, and MidiLink's two intakes behind a fake
// port service. Every message the reassembler makes is well formed, SysEx comes out the same however the bytes
// were cut, a split message reassembles to itself, every SysEx from the QS input reaches the dispatcher or the
// receive pool exactly once and in order (however often input was held back meanwhile), and every note or
// controller from the external keyboard is echoed to the QS output once, on the chosen channel.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "harness.h"
#include "midi/fake_port_service.h"
#include "midi/midi_link.h"
#include "midi/sysex_reassembler.h"

namespace {

using namespace pw;
using pw::fuzz::check;

constexpr int QsInputEntry = 0;
constexpr int ExternalInputEntry = 1;
constexpr std::size_t ShortestHandedSysEx = 6;

void checkShape(const Bytes& m) {
  check(!m.empty());
  if (m[0] == SysExStart) {
    check(m.size() <= SysExReassembler::MaxMessageLength + 1);
    for (std::size_t i = 1; i < m.size(); ++i) check(m[i] < 0x80 || (i + 1 == m.size() && m[i] == SysExEnd));
    return;
  }
  check(m[0] >= 0x80 && m[0] != SysExEnd);
  check(m.size() <= static_cast<std::size_t>(shortMessageLength(m[0])));
  for (std::size_t i = 1; i < m.size(); ++i) check(m[i] < 0x80);
}

std::vector<Bytes> sysExOnly(const std::vector<Bytes>& messages) {
  std::vector<Bytes> out;
  for (const Bytes& m : messages)
    if (m[0] == SysExStart) out.push_back(m);
  return out;
}

bool filteredByLink(Byte status) { return status == TimingClock || status == TimingTick || status == ActiveSensing; }

// A complete SysEx message cut into pieces of any size comes back whole and alone.
void checkSplitRoundTrip(const Bytes& m, std::size_t piece) {
  if (m.size() < 2 || m.back() != SysExEnd) return;
  SysExReassembler again;
  std::vector<Bytes> out;
  for (ByteView p : splitMessage(m, piece)) {
    check(!p.empty() && p.size() <= std::max<std::size_t>(piece, 1));
    for (Bytes& done : again.feed(p)) out.push_back(std::move(done));
  }
  check(out.size() == 1 && out[0] == m && !again.assembling());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  ManualClock clock;
  test::FakePortService ports;
  MidiLinkState state;
  state.MidiInQsEnabled = true;
  state.MidiInQsDevice = QsInputEntry;
  state.ExternalInEnabled = true;
  state.ExternalInDevice = ExternalInputEntry;
  state.MidiOutQsEnabled = true;
  state.MidiOutQsDevice = 1;
  // How notes from the keyboard are routed stays as chosen for the whole input.
  state.KeepExternalChannel = in.ConsumeBool();
  state.PlayChannelSelect = in.ConsumeIntegralInRange(0, 2);
  for (int& channel : state.PlayChannel) channel = in.ConsumeIntegralInRange(0, 15);

  MidiLink link(ports, clock, state);
  std::vector<Bytes> handed;
  link.Intake.dispatchReceived = [&](const Bytes& m) {
    handed.push_back(m);
    // The question box of a handler holds input back and lets it go again, as Session::Ask does.
    if (m.size() % 3 == 0) {
      link.SetInputEventsEnabled(false);
      link.SetInputEventsEnabled(true);
    }
  };
  link.Intake.poolReceive = [&](const Bytes& m) { handed.push_back(m); };
  link.Intake.showDeviceIdentity = [](const Bytes& reply) { check(isDeviceIdentityReply(reply)); };
  link.Intake.zoneKey = [](int window, int note, int velocity) {
    check((window == 1 || window == 2) && note >= 0 && note < 128 && velocity >= 0 && velocity < 128);
  };
  link.Intake.dmReceive = [](const Bytes& m) { check(!m.empty() && m[0] == SysExStart); };
  link.Intake.levelMeter = [](int level) { check(level >= 0 && level < 128); };
  link.Intake.calibrate = [](int note, int velocity) {
    check(note >= 0 && note < 128 && velocity >= 0 && velocity < 128);
  };
  link.Fill_DeviceLists();
  check(link.IsOpen(PortRole::QsInput) && link.IsOpen(PortRole::ExternalInput) && link.IsOpen(PortRole::QsOutput));

  SysExReassembler qsPieces;
  SysExReassembler externalPieces;
  Bytes qsStream;
  std::vector<Bytes> qsMessages;
  std::vector<Bytes> expectedHanded;
  std::vector<Bytes> expectedEchoes;
  while (in.remaining_bytes() > 0) {
    const Byte control = in.ConsumeIntegral<Byte>();
    const Bytes piece = in.ConsumeBytes<Byte>(in.ConsumeIntegralInRange<std::size_t>(0, 64));
    const bool toQs = (control & 1) != 0;
    if (toQs) qsStream.insert(qsStream.end(), piece.begin(), piece.end());
    for (const Bytes& m : (toQs ? qsPieces : externalPieces).feed(piece)) {
      checkShape(m);
      checkSplitRoundTrip(m, control >> 4);
      const MidiMessage message = MidiMessage::fromBytes(m);
      if (toQs) {
        qsMessages.push_back(m);
        if (message.sysex.size() >= ShortestHandedSysEx) expectedHanded.push_back(m);
      } else if (!message.isSysEx() && !filteredByLink(message.status)) {
        Byte status = message.status;
        if (!state.KeepExternalChannel && isChannelMessage(status))
          status =
              static_cast<Byte>((status & 0xF0) | state.PlayChannel[static_cast<std::size_t>(state.PlayChannelSelect)]);
        expectedEchoes.push_back(shortMessageBytes(status, message.data1, message.data2));
      }
      ports.receive(toQs ? QsInputEntry : ExternalInputEntry, m);
    }
    if (control & 2) state.ReceiveToPool = !state.ReceiveToPool;
    if (control & 4) link.SetInputEventsEnabled((control & 8) != 0);
    state.ZoneWindowOpen = (control >> 4) % 3;
    state.ExternalInputMode = -static_cast<int>((control >> 6) & 3);
    clock.runDue();
  }
  link.SetInputEventsEnabled(true);
  clock.runDue();

  check(handed == expectedHanded);
  check(ports.sent == expectedEchoes);
  // Cut anywhere, the QS input's bytes make the same SysEx messages as in one piece.
  SysExReassembler whole;
  std::vector<Bytes> fromWhole = whole.feed(qsStream);
  check(sysExOnly(fromWhole) == sysExOnly(qsMessages));
  return 0;
}
