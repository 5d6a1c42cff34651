// The single-message dispatcher with any received messages, between the operations that route the next reply
// (write windows, save, copy, global settings, mode switch, device inquiry), against the virtual instrument on a
// manual clock. Whatever arrives, the buffers hold whole items or nothing, a routed dump clears its routing, the
// bank tables stay whole, and the hooks get whole items.
#include <fuzzer/FuzzedDataProvider.h>

#include "core/files/file_kinds.h"
#include "fuzz_session.h"
#include "fuzzed_message.h"
#include "virtualqs/virtual_qs.h"

namespace {

using namespace pw;
using pw::fuzz::check;

void checkWhole(const Bytes& item, std::size_t length) { check(item.empty() || item.size() == length); }

void checkBuffers(const AppState& state) {
  for (const Bytes& program : state.ProgramBuffer) checkWhole(program, ProgramDumpLength);
  checkWhole(state.MixBuffer, MixDumpLength);
  checkWhole(state.EffectsBuffer, EffectsDumpLength);
  checkWhole(state.GlobalBuffer, GlobalDumpLength);
}

void checkUserBank(const BankTables& banks) {
  for (int s = 0; s < 128; ++s) {
    const Bytes& program = banks.BankPrograms(s, UserBank);
    check(program.empty() || !whyNotDumpOfKind(DumpKind::Program, program));
    const Bytes& effects = banks.BankEffects(s, UserBank);
    check(effects.empty() || !whyNotDumpOfKind(DumpKind::Effects, effects));
  }
  for (int s = 0; s < 100; ++s) {
    const Bytes& mix = banks.BankMixes(s, UserBank);
    check(mix.empty() || !whyNotDumpOfKind(DumpKind::Mix, mix));
  }
}

// One of the things a window does that decides where the next reply goes.
void route(FuzzedDataProvider& in, Session& session) {
  AppState& state = session.state();
  switch (in.ConsumeIntegralInRange(0, 12)) {
    case 0: session.ProgramWrite_Ok(in.ConsumeIntegralInRange(0, 127), "Fuzzed"); break;
    case 1: session.MixWrite_Ok(in.ConsumeIntegralInRange(0, 99), "Fuzzed"); break;
    case 2: session.EffectsWrite_Ok(in.ConsumeIntegralInRange(0, 127)); break;
    case 3: session.Write_Cancel(static_cast<DumpKind>(in.ConsumeIntegralInRange(0, 2))); break;
    case 4: session.Copy_Current(static_cast<DumpKind>(in.ConsumeIntegralInRange(0, 2))); break;
    case 5: session.Save_GlobalSettings(); break;
    case 6:
      // The main window's save of the current program or effects: the file dialog is cancelled.
      (in.ConsumeBool() ? state.SaveProgramOnReceive : state.SaveEffectsOnReceive) = true;
      session.Receive_Current(in.ConsumeBool() ? DumpKind::Program : DumpKind::Effects);
      break;
    case 7: state.LibraryAddEffectsOnReceive = true; break;
    case 8: session.Switch_Mode(in.ConsumeBool() ? QsMode::Mix : QsMode::Program); break;
    case 9:
      if (state.mixMode()) state.CurrentChannel = in.ConsumeIntegralInRange(0, ChannelCount - 1);
      break;
    case 10: session.Send_DeviceInquiry(in.ConsumeBool() ? InquiryTarget::Setup : InquiryTarget::Global); break;
    case 11: state.Windows.EffectsEditorOpen = in.ConsumeBool(); break;
    default: session.Toggle_OnLine(); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  ManualClock clock;
  VirtualQs instrument(clock);
  fuzz::FuzzSession world(clock, instrument);
  Session& session = world.session;
  AppState& state = session.state();
  session.hooks().LibraryAddEffects = [](const Bytes& effects) { check(effects.size() == EffectsDumpLength); };
  session.hooks().SaveGlobals = [](const Bytes& global) { check(global.size() == GlobalDumpLength); };

  while (in.remaining_bytes() > 0) {
    if (in.ConsumeBool()) route(in, session);
    const Bytes message = fuzz::fuzzedMessage(in);
    state.Link.LastReceived = message;  // as the intake hands it over
    session.Dispatch_Received(message);
    check(state.Link.LastReceived.empty());
    checkBuffers(state);
    if (message.size() == ProgramDumpLength && opcodeOf(message) == Byte{0x02}) {
      check(!state.SaveProgramOnReceive && !state.WriteProgramOnReceive);
    }
    if (message.size() == EffectsDumpLength && (opcodeOf(message) == Byte{0x06} || opcodeOf(message) == Byte{0x08})) {
      check(!state.SaveEffectsOnReceive && !state.WriteEffectsOnReceive && !state.CopyEffectsOnReceive &&
            !state.LibraryAddEffectsOnReceive);
    }
    // The replies the instrument gives meanwhile come in through the intake, to the dispatcher as well.
    constexpr Milliseconds Steps[] = {Milliseconds{0}, Milliseconds{60}, Milliseconds{250}, Milliseconds{2500}};
    clock.advance(in.PickValueInArray(Steps));
    checkBuffers(state);
  }
  clock.advance(Milliseconds{5000});
  checkBuffers(state);
  checkUserBank(session.banks());
  return 0;
}
