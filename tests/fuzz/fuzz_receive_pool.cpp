// A bank receive of any kind and bank, fed any messages as its replies (routed as the intake routes them: to the
// pool while it receives, else to the dispatcher), with questions answered OK and Cancel in turn, the window
// closed or the time moved on at any point. The pool's item states, progress and partial result stay within the
// bank, a bank it completes is in the bank tables, and the tables stay whole.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "core/files/file_kinds.h"
#include "fuzz_session.h"
#include "fuzzed_message.h"

namespace {

using namespace pw;
using pw::fuzz::check;

// An instrument that never answers: the fuzzer's messages are its replies.
class SilentDevice final : public InProcessDevice {
 public:
  void receive(ByteView) override {}
  void connect(Transmit) override {}
};

DumpKind kindOfPool(int poolKind) {
  return poolKind == PoolMixes ? DumpKind::Mix : poolKind == PoolEffects ? DumpKind::Effects : DumpKind::Program;
}

std::size_t itemsOfPool(int poolKind) {
  return poolKind == PoolMixWithPrograms ? 18 : bankSlotCount(kindOfPool(poolKind));
}

void checkBank(const BankTables& banks, Bank bank) {
  const BankSlots slots = banks.slots(bank);
  for (DumpKind kind : {DumpKind::Program, DumpKind::Mix, DumpKind::Effects})
    for (const Bytes& slot : slots.of(kind)) check(slot.empty() || !whyNotDumpOfKind(kind, slot));
}

void checkPool(const ReceivePool& pool, const AppState& state) {
  if (pool.PoolKind != PoolIdle) {
    const std::size_t items = itemsOfPool(pool.PoolKind);
    check(pool.itemStatus().empty() || pool.itemStatus().size() == items);
    check(pool.PoolIndex >= 0 && static_cast<std::size_t>(pool.PoolIndex) <= items);
    check(pool.progress() >= 0 && pool.progress() <= pool.progressMaximum());
  } else {
    check(!state.Link.ReceiveToPool && !state.Windows.BankReceiveOpen);
  }
  if (const auto& partial = pool.partialResult()) {
    check(partial->items.size() == bankSlotCount(kindOfPool(partial->kind)));
    for (const Bytes& item : partial->items)
      check(item.empty() || item.size() == dumpLength(kindOfPool(partial->kind)));
  }
}

// What the instrument answers to the request the pool has made last.
Bytes awaitedReply(const ReceivePool& pool, const AppState& state) {
  const Byte index = static_cast<Byte>(pool.PoolIndex);
  const bool user = pool.PoolBank == UserBank;
  switch (pool.PoolKind) {
    case PoolPrograms: return readdress(DefaultProgramDump(), user ? 0x00 : 0x02, user ? index : 0);
    case PoolMixes: return readdress(DefaultMixDump(), 0x0E, user ? index : MixEditBufferNumber);
    case PoolEffects: return readdress(DefaultEffectsDump(), user ? 0x06 : 0x08, user ? index : 0);
    case PoolMixWithPrograms:
      if (pool.PoolIndex == 0) return readdress(DefaultMixDump(), 0x0E, MixEditBufferNumber);
      if (pool.PoolIndex <= 16) return readdress(DefaultProgramDump(), 0x02, index);
      return readdress(DefaultEffectsDump(), 0x08, static_cast<Byte>(state.EditMode));
    default: return {};
  }
}

// The items a bank receive has taken so far, by the pool's own rule: a user-bank item of the exact length goes to
// the slot its byte 7 names, an item of another bank to the slot asked for.
struct AcceptedItems {
  int kind = PoolIdle;
  std::vector<Bytes> items;

  void take(const ReceivePool& pool, const Bytes& message) {
    if (pool.PoolKind < PoolPrograms || pool.PoolKind > PoolEffects) return;
    if (pool.PoolKind != kind) {  // the receive started, or went on to the next kind of a chain
      kind = pool.PoolKind;
      items.assign(bankSlotCount(kindOfPool(kind)), {});
    }
    if (!hasQsHeader(message) || message.size() != dumpLength(kindOfPool(kind))) return;
    const std::size_t slot = pool.PoolBank == UserBank ? message[6] : static_cast<std::size_t>(pool.PoolIndex);
    // A broken item is taken too, and then keeps what the tables held: no longer one to look for.
    if (slot < items.size()) items[slot] = whyNotDumpOfKind(kindOfPool(kind), message) ? Bytes{} : message;
  }

  // A bank the pool finished holds every item it took.
  void checkStored(const BankTables& banks, int poolKind, Bank bank) const {
    const BankSlots slots = banks.slots(bank);
    const auto& stored = slots.of(kindOfPool(poolKind));
    for (std::size_t s = 0; s < items.size(); ++s) check(items[s].empty() || stored[s] == items[s]);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  ManualClock clock;
  SilentDevice instrument;
  fuzz::FuzzSession world(clock, instrument);
  Session& session = world.session;
  AppState& state = session.state();
  ReceivePool& pool = session.pool();
  AcceptedItems accepted;

  constexpr std::array<int, 5> Whats{ReceivePrograms, ReceiveMixes, ReceiveEffects, ReceiveAllBanks, ReceiveCurrentMix};
  const int what = in.PickValueInArray(Whats);
  const Bank bank{in.ConsumeIntegralInRange(0, 20)};
  state.EditMode = in.ConsumeBool() ? QsMode::Mix : QsMode::Program;
  state.Windows.MixLoaderOpen = in.ConsumeBool();
  if (in.ConsumeBool()) {
    pool.Set_RequestTimeout(Milliseconds{in.ConsumeIntegralInRange(10, 1000)}, in.ConsumeIntegralInRange(0, 3));
  }
  session.Receive_Bank(what, bank);
  pool.Set_IntervalSlider(in.ConsumeIntegralInRange(1, 40));
  if (what != ReceiveCurrentMix) pool.Start();
  checkPool(pool, state);

  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 15)) {
      case 0: pool.Close(); break;
      case 1: clock.advance(Milliseconds{in.ConsumeIntegralInRange(0, 3000)}); break;
      default: {
        Bytes message;
        if (in.ConsumeBool()) {
          message = awaitedReply(pool, state);
          if (in.ConsumeBool()) fuzz::mutate(in, message);
        } else {
          message = fuzz::fuzzedMessage(in);
        }
        const int kindBefore = pool.PoolKind;
        const Bank bankBefore = pool.PoolBank;
        state.Link.LastReceived = message;  // as the intake hands it over
        if (state.Link.ReceiveToPool) {
          accepted.take(pool, message);
          pool.Pool_Receive(message);
        } else {
          session.Dispatch_Received(message);
        }
        const bool completed = kindBefore >= PoolPrograms && kindBefore <= PoolEffects && pool.PoolKind != kindBefore &&
                               (pool.PoolComplete || pool.PoolKind != PoolIdle);
        if (completed) accepted.checkStored(session.banks(), kindBefore, bankBefore);
        clock.runDue();
        break;
      }
    }
    checkPool(pool, state);
  }
  pool.Close();
  checkPool(pool, state);
  checkBank(session.banks(), bank);
  return 0;
}
