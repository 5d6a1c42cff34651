// The command line's listing work on a file of 10 000 dumps of every kind, beside the time it takes just to read
// the same bytes from disk: how much `show` (text and JSON) and `names` add to the read.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <streambuf>

#include "cli/message_listing.h"
#include "core/sysex/catalogue.h"
#include "core/util/atomic_file.h"
#include "support/test_paths.h"

namespace pw {
namespace {

constexpr std::size_t DumpCount = 10000;

// Takes every character and keeps none, so the figures are the listing's and not a terminal's.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Programs, effects and mixes in the proportions of a dump-all image, a global dump now and then, each with random
// data so that drum kits and every effects configuration occur.
const Bytes& mixedDumps() {
  static const Bytes bytes = [] {
    std::mt19937 rng(10000);
    const DumpKind cycle[] = {DumpKind::Program, DumpKind::Program, DumpKind::Effects, DumpKind::Mix,
                              DumpKind::Program, DumpKind::Effects, DumpKind::Mix,     DumpKind::Program};
    Bytes all;
    for (std::size_t i = 0; i < DumpCount; ++i) {
      const DumpKind kind = i % 997 == 0 ? DumpKind::Global : cycle[i % std::size(cycle)];
      Bytes dump = readdress(defaultDump(kind), defaultDump(kind)[5], static_cast<Byte>(i % 100));
      for (std::size_t b = FrameLength; b + 1 < dump.size(); ++b) dump[b] = static_cast<Byte>(rng() & 0x7F);
      append(all, dump);
    }
    return all;
  }();
  return bytes;
}

const std::filesystem::path& mixedDumpsFile() {
  static const std::filesystem::path path = [] {
    const auto file = test::freshTempDir("cli-bench") / "mixed.syx";
    if (!writeFileAtomically(file, mixedDumps())) std::abort();
    return file;
  }();
  return path;
}

void report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DumpCount));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(mixedDumps().size()));
}

void BM_ReadFile(benchmark::State& state) {
  const auto& path = mixedDumpsFile();
  for (auto _ : state) {
    auto bytes = readWholeFile(path);
    benchmark::DoNotOptimize(bytes->data());
  }
  report(state);
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_Show(benchmark::State& state, cli::ShowFormat format) {
  const Bytes& bytes = mixedDumps();
  Discard discard;
  std::ostream out(&discard);
  for (auto _ : state) benchmark::DoNotOptimize(cli::Show_Messages(bytes, "mixed.syx", format, out, out));
  report(state);
}
BENCHMARK_CAPTURE(BM_Show, Text, cli::ShowFormat::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Show, Json, cli::ShowFormat::Json)->Unit(benchmark::kMillisecond);

void BM_Names(benchmark::State& state) {
  const Bytes& bytes = mixedDumps();
  Discard discard;
  std::ostream out(&discard);
  for (auto _ : state) benchmark::DoNotOptimize(cli::List_Names(bytes, "mixed.syx", out));
  report(state);
}
BENCHMARK(BM_Names)->Unit(benchmark::kMillisecond);

// The whole of `show FILE`: the read and the listing together.
void BM_ReadAndShowText(benchmark::State& state) {
  const auto& path = mixedDumpsFile();
  Discard discard;
  std::ostream out(&discard);
  for (auto _ : state) {
    const auto bytes = readWholeFile(path);
    benchmark::DoNotOptimize(cli::Show_Messages(*bytes, path, cli::ShowFormat::Text, out, out));
  }
  report(state);
}
BENCHMARK(BM_ReadAndShowText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw

BENCHMARK_MAIN();
