// Bank receives at MIDI wire speed from the virtual instrument, on a manual clock: for the user program bank and
// for a whole dump-all (three user banks and the global data), the time the receive takes on the clock beside what
// the cable and the specified pacing alone need, and the program's own share (the real time spent handling it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "session/headless_user_interface.h"
#include "session/session.h"
#include "midi/in_process_port_service.h"
#include "support/test_paths.h"
#include "virtualqs/midi_wire.h"
#include "virtualqs/virtual_qs.h"

namespace {

using namespace pw;

class QuietUi final : public HeadlessUserInterface {};

struct Figures {
  double clockMs = 0;   // start to last item stored, on the manual clock
  double wireMs = 0;    // every byte both ways at 320 µs
  double pacingMs = 0;  // the pacing intervals and first-request delays the receive is specified to wait
  double ownMs = 0;     // real time the program spent
  std::size_t bytes = 0;
};

Figures receive(bool dumpAll) {
  ManualClock clock;
  VirtualQs qs(clock, VirtualQsOptions{.wireSpeed = true});
  InProcessPortService ports(qs, clock);
  QuietUi ui;
  const std::filesystem::path folder = test::freshTempDir("session_bench");
  Session session(ports, clock, ui,
                  SessionPaths{.settingsFile = folder / "patchwright.ini", .dataFolder = folder, .factoryData = {}});
  MidiLinkState& link = session.state().Link;
  link.MidiInQsEnabled = link.MidiOutQsEnabled = true;
  link.MidiOutQsDevice = 1;
  session.link().Fill_DeviceLists();
  (void)session.banks().Open_BankCache(UserBank);
  qs.clearLog();

  const auto started = std::chrono::steady_clock::now();
  const Milliseconds begin = clock.now();
  session.Receive_Bank(dumpAll ? ReceiveAllBanks : ReceivePrograms, UserBank);
  session.pool().Start();
  while (session.pool().PoolKind != PoolIdle) {
    const std::optional<Milliseconds> next = clock.nextDue();
    if (!next) break;
    clock.advance(*next - clock.now());
  }
  if (dumpAll) {
    session.state().GlobalBuffer.clear();
    session.Request_Dump(RequestGlobal);
    while (session.state().GlobalBuffer.size() != GlobalDumpLength && clock.nextDue()) {
      clock.advance(*clock.nextDue() - clock.now());
    }
  }
  const auto ended = std::chrono::steady_clock::now();

  Figures f;
  f.clockMs = static_cast<double>((clock.now() - begin).count());
  for (const VirtualQsLogEntry& entry : qs.log()) f.bytes += entry.message.size();
  f.wireMs = std::chrono::duration<double, std::milli>(wireTime(f.bytes)).count();
  const auto& interval = session.state().TransferInterval;
  f.pacingMs = 127.0 * interval[TransferUserPrograms];
  if (dumpAll) f.pacingMs += 99.0 * interval[TransferMixes] + 127.0 * interval[TransferEffects];
  f.ownMs = std::chrono::duration<double, std::milli>(ended - started).count();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return f;
}

void report(benchmark::State& state, bool dumpAll) {
  Figures last;
  for (auto _ : state) {
    last = receive(dumpAll);
  }
  state.counters["clock_ms"] = last.clockMs;
  state.counters["wire_ms"] = last.wireMs;
  state.counters["pacing_ms"] = last.pacingMs;
  state.counters["wire+pacing_ms"] = last.wireMs + last.pacingMs;
  state.counters["own_ms"] = last.ownMs;
  state.counters["bytes"] = static_cast<double>(last.bytes);
  std::printf("%-22s clock %8.1f ms | wire %8.1f ms + pacing %7.1f ms = %8.1f ms | program's own %6.2f ms (%.2f%%)\n",
              dumpAll ? "dump-all (3 banks+glb)" : "user program bank", last.clockMs, last.wireMs, last.pacingMs,
              last.wireMs + last.pacingMs, last.ownMs, 100.0 * last.ownMs / last.clockMs);
}

void BM_ReceiveUserProgramBank(benchmark::State& state) { report(state, false); }
void BM_ReceiveDumpAll(benchmark::State& state) { report(state, true); }

BENCHMARK(BM_ReceiveUserProgramBank)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveDumpAll)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
