// Decode and encode rates of the records against a plain copy of a dump of the same length, which is the floor
// any decoder is measured against. Each record kind adds a copy, an unpack and a pack case below.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/program/program_record.h"
#include "core/sysex/catalogue.h"
#include "support/test_paths.h"

namespace pw {
namespace {

// A real program when the shared captures are there, so every field carries something; else the default one.
const Bytes& programDump() {
  static const Bytes dump = [] {
    for (const auto& path : test::realProgramCaptures()) {
      std::ifstream in(path, std::ios::binary);
      Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (bytes.size() == ProgramDumpLength) return bytes;
    }
    return DefaultProgramDump();
  }();
  return dump;
}

// The common shapes: every case handles one dump (or one record) per iteration.
void copyDump(benchmark::State& state, const Bytes& dump) {
  Bytes target(dump.size());
  for (auto _ : state) {
    std::memcpy(target.data(), dump.data(), dump.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dump.size()));
}

template <typename Record, typename Unpack>
void unpackDump(benchmark::State& state, const Bytes& dump, Unpack unpack) {
  Record record;
  for (auto _ : state) {
    unpack(dump, record);
    benchmark::DoNotOptimize(&record);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(dump.size()));
}

template <typename Record, typename Pack>
void packRecord(benchmark::State& state, const Record& record, Pack pack) {
  std::size_t length = 0;
  for (auto _ : state) {
    Bytes dump = pack(record);
    length = dump.size();
    benchmark::DoNotOptimize(dump.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(length));
}

// Program (408 bytes).
void BM_ProgramCopy(benchmark::State& state) { copyDump(state, programDump()); }
void BM_ProgramUnpack(benchmark::State& state) {
  unpackDump<ProgramRecord>(state, programDump(), [](const Bytes& d, ProgramRecord& r) { Unpack_Program(d, r); });
}
void BM_ProgramPack(benchmark::State& state) {
  ProgramRecord record;
  Unpack_Program(programDump(), record);
  packRecord(state, record, [](const ProgramRecord& r) { return Pack_Program(r, 0); });
}
BENCHMARK(BM_ProgramCopy);
BENCHMARK(BM_ProgramUnpack);
BENCHMARK(BM_ProgramPack);

}  // namespace
}  // namespace pw

BENCHMARK_MAIN();
