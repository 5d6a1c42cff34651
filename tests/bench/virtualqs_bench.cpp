// Round trip of a program request answered by the virtual QS: the instrument's own work in real time, directly
// and through the in-process port service, and, at wire speed on a manual clock, the simulated time beside the
// wire time of the bytes moved (8 bytes in, 408 out, 320 microseconds each).

#include <benchmark/benchmark.h>

#include <chrono>

#include "core/program/sound_fields.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "midi/in_process_port_service.h"
#include "virtualqs/virtual_qs.h"

namespace pw {
namespace {

const Bytes& request() {
  static const Bytes r = editProgramRequest(0);
  return r;
}

constexpr double kWireMs = static_cast<double>(wireTime(8 + ProgramDumpLength).count()) / 1000.0;

void reportBytes(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(request().size() + ProgramDumpLength));
  state.counters["wire_ms"] = kWireMs;
}

// Request in, dump out, both inside the call: the instrument's work and nothing else.
void ProgramRequest_Direct(benchmark::State& state) {
  ManualClock clock;
  VirtualQs qs(clock, {.logLimit = 0});
  std::size_t got = 0;
  qs.connect([&](ByteView m) { got += m.size(); });
  for (auto _ : state) {
    qs.receive(request());
    benchmark::DoNotOptimize(got);
  }
  reportBytes(state);
}
BENCHMARK(ProgramRequest_Direct);

// As the editor sees it: through the in-process port service, the reply delivered as an event of its own.
void ProgramRequest_InProcessPorts(benchmark::State& state) {
  ManualClock clock;
  VirtualQs qs(clock, {.logLimit = 0});
  InProcessPortService service(qs, clock);
  std::size_t got = 0;
  auto input = service.openInput(0, {.message = [&](MidiMessage m) { got += m.sysex.size(); }, .error = {}});
  auto output = service.openOutput(1, {});
  for (auto _ : state) {
    output->send(request());
    clock.runDue();
    benchmark::DoNotOptimize(got);
  }
  reportBytes(state);
}
BENCHMARK(ProgramRequest_InProcessPorts);

// At wire speed: the manual clock moves until the reply is out. Real time is still the instrument's own work;
// simulated_ms is when the reply's last byte left, counted from the request; clock_ms what the clock showed
// then (it counts whole milliseconds).
void ProgramRequest_WireSpeed(benchmark::State& state) {
  ManualClock clock;
  VirtualQs qs(clock, {.wireSpeed = true, .logLimit = 0});
  bool answered = false;
  qs.connect([&](ByteView) { answered = true; });
  double simulatedMs = 0;
  double clockMs = 0;
  for (auto _ : state) {
    answered = false;
    const Milliseconds start = clock.now();
    qs.receive(request());
    while (!answered) {
      const auto due = clock.nextDue();
      clock.advance(due ? *due - clock.now() : Milliseconds{1});
    }
    simulatedMs =
        static_cast<double>((qs.lastReplyDone() - std::chrono::duration_cast<Microseconds>(start)).count()) / 1000.0;
    clockMs = static_cast<double>((clock.now() - start).count());
  }
  reportBytes(state);
  state.counters["simulated_ms"] = simulatedMs;
  state.counters["clock_ms"] = clockMs;
}
BENCHMARK(ProgramRequest_WireSpeed);

// One Sound field edited and the buffer asked for: the unpack and pack an edit costs, then the request.
void SoundEditThenRequest(benchmark::State& state) {
  ManualClock clock;
  VirtualQs qs(clock, {.logLimit = 0});
  qs.connect([](ByteView) {});
  int value = 0;
  const PanelAddress at = *SoundField(18).address;
  for (auto _ : state) {
    qs.receive(Build_EditMessage(
        {.mode = PanelMode::Program, .function = at.function, .sound = 1, .page = at.page, .pot = at.pot}, value));
    value = (value + 1) % 100;
    qs.receive(request());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SoundEditThenRequest);

}  // namespace
}  // namespace pw

BENCHMARK_MAIN();
