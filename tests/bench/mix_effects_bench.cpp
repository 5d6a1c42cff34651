// Decode and pack rates of mixes and effects, beside a plain copy of the same bytes for scale.

#include <benchmark/benchmark.h>

#include <cstring>

#include "core/effects/effects_record.h"
#include "core/mix/mix_record.h"
#include "core/sysex/catalogue.h"

namespace pw {
namespace {

// Times Decode_Mix on the default mix dump into one MixRecord reused across iterations. Items
// count one decode per iteration and bytes count the dump's length, so the byte rate reads
// directly against the mix case of BM_Memcpy.
void BM_MixUnpack(benchmark::State& state) {
  const Bytes& dump = DefaultMixDump();
  MixRecord mix;
  for (auto _ : state) {
    Decode_Mix(dump, mix);
    benchmark::DoNotOptimize(mix);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dump.size()));
}
BENCHMARK(BM_MixUnpack);

// The record is decoded once before the loop, so only Pack_Mix is timed, and it builds a fresh
// Bytes on every iteration. Bytes are counted with MixDumpLength rather than the size of the
// packed result.
void BM_MixPack(benchmark::State& state) {
  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  for (auto _ : state) {
    Bytes dump = Pack_Mix(mix);
    benchmark::DoNotOptimize(dump.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(MixDumpLength));
}
BENCHMARK(BM_MixPack);

// Decode_Effects returns a new record on every iteration, so this timing includes building and
// returning it, unlike the mix case, which reuses one record.
void BM_EffectsDecode(benchmark::State& state) {
  const Bytes& dump = DefaultEffectsDump();
  for (auto _ : state) {
    EffectsRecord r = Decode_Effects(dump);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dump.size()));
}
BENCHMARK(BM_EffectsDecode);

// dump is a mutable copy of the default effects dump. The value cycles through 0..99 so that each
// iteration writes a different value into the same parameter. Only items are counted here, not
// bytes.
void BM_EffectsPutParam(benchmark::State& state) {
  Bytes dump = DefaultEffectsDump();
  int value = 0;
  for (auto _ : state) {
    Put_EffectsParam(dump, 0, 35, value);
    value = (value + 1) % 100;
    benchmark::DoNotOptimize(dump.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EffectsPutParam);

// The floor: copying a dump's bytes without looking at them.
void BM_Memcpy(benchmark::State& state) {
  // Argument 0 selects the mix dump and any other argument selects the effects dump. The label set
  // after the loop names which one was copied.
  const Bytes& dump = state.range(0) == 0 ? DefaultMixDump() : DefaultEffectsDump();
  Bytes copy(dump.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), dump.data(), dump.size());
    // copy is never read afterwards, so ClobberMemory keeps the compiler from treating the memcpy
    // as dead and removing it.
    benchmark::ClobberMemory();
  }
  state.SetLabel(state.range(0) == 0 ? "mix dump" : "effects dump");
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dump.size()));
}
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1);

}  // namespace
}  // namespace pw

BENCHMARK_MAIN();
