// The pacing of JACK output on a simulated server clock: no cycle ever gets more than the port can carry, and a
// stopped server or a closing port never leaves the writer waiting for ever.
#include <gtest/gtest.h>

#include <map>

#include "midi/rtmidi/jack_pacing.h"

namespace pw::test {
namespace {

// 1024 frames at 48 kHz; time moves only while the pacer sleeps.
class SimulatedCycles final : public CycleClock {
 public:
  std::uint32_t framesPerCycle() const override { return 1024; }
  std::uint32_t sampleRate() const override { return 48000; }
  std::uint32_t cycleStartFrame() const override {
    return stopped ? 0 : static_cast<std::uint32_t>(frame - frame % framesPerCycle());
  }
  void sleep(std::chrono::microseconds time) {
    slept += time;
    frame += static_cast<std::uint64_t>(time.count()) * sampleRate() / 1'000'000;
  }
  std::uint64_t cycle() const { return frame / framesPerCycle(); }

  std::uint64_t frame = 1'000'000;  // anywhere
  bool stopped = false;
  std::chrono::microseconds slept{0};
};

TEST(JackPacingTest, NoCycleIsOfferedMoreThanThePortCarries) {
  auto cycles = std::make_shared<SimulatedCycles>();
  JackCyclePacer pacer(cycles, [&](std::chrono::microseconds t) { cycles->sleep(t); });
  std::atomic<bool> abandon{false};
  std::map<std::uint64_t, std::size_t> handedInCycle;
  for (int dump = 0; dump < 356; ++dump) {  // a dump-all transmit
    pacer.reserve(408, abandon);
    handedInCycle[cycles->cycle()] += 408;
  }
  // Bytes handed over in one cycle are taken by that cycle or the next, so a cycle takes at most what was handed
  // over in it and the one before: far below the 32 KB of a JACK MIDI port, and RtMidi's 16 KB ring buffer.
  for (const auto& [cycle, bytes] : handedInCycle) {
    const auto before = handedInCycle.find(cycle - 1);
    const std::size_t taken = bytes + (before == handedInCycle.end() ? 0 : before->second);
    EXPECT_LE(taken, 2 * JackCyclePacer::BytesPerCycle) << "cycle " << cycle;
  }
  // And it goes no slower than it must: about one chunk every two cycles.
  const std::uint64_t chunks = (356 * 408 + JackCyclePacer::BytesPerCycle - 1) / JackCyclePacer::BytesPerCycle;
  EXPECT_LE(handedInCycle.rbegin()->first - handedInCycle.begin()->first, 3 * chunks);
}

TEST(JackPacingTest, AStoppedServerEndsTheWaitInsteadOfHangingTheWriter) {
  auto cycles = std::make_shared<SimulatedCycles>();
  cycles->stopped = true;
  JackCyclePacer pacer(cycles, [&](std::chrono::microseconds t) { cycles->sleep(t); });
  std::atomic<bool> abandon{false};
  for (int dump = 0; dump < 40; ++dump) {
    pacer.reserve(408, abandon);
  }
  EXPECT_GT(cycles->slept, std::chrono::milliseconds(400));
  EXPECT_LT(cycles->slept, std::chrono::seconds(5));
}

TEST(JackPacingTest, AbandoningStopsTheWaitAtOnce) {
  auto cycles = std::make_shared<SimulatedCycles>();
  cycles->stopped = true;
  JackCyclePacer pacer(cycles, [&](std::chrono::microseconds t) { cycles->sleep(t); });
  std::atomic<bool> abandon{true};
  for (int dump = 0; dump < 40; ++dump) {
    pacer.reserve(408, abandon);
  }
  EXPECT_EQ(cycles->slept, std::chrono::microseconds(0));
}

}  // namespace
}  // namespace pw::test
