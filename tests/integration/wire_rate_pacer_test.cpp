// The pacing of ALSA output on a simulated clock: a burst as long as a dump-all never gets further ahead of the
// cable than the window, in pieces one sequencer event each, and no slower than the cable itself; a closing port
// never leaves the writer waiting.
#include <gtest/gtest.h>

#include "midi/rtmidi/wire_rate_pacer.h"
#include "midi/sysex_reassembler.h"

namespace pw::test {
namespace {

struct SimulatedTime {
  std::chrono::microseconds now{5'000'000};
  std::chrono::microseconds slept{0};
  WireRatePacer pacer{[this] { return now; },
                      [this](std::chrono::microseconds t) {
                        now += t;
                        slept += t;
                      }};
};

TEST(WireRatePacerTest, ADumpAllNeverGetsFurtherAheadOfTheCableThanTheWindow) {
  SimulatedTime time;
  const std::atomic<bool> abandon{false};
  const Bytes dump(408, 0x11);
  std::size_t handedOver = 0;
  for (int item = 0; item < 356; ++item) {
    for (const ByteView piece : splitMessage(dump, time.pacer.pieceBytes())) {
      EXPECT_LE(piece.size(), WireRatePacer::PieceBytes);
      time.pacer.reserve(piece.size(), abandon);
      handedOver += piece.size();
      EXPECT_LE(time.pacer.backlog(), static_cast<double>(WireRatePacer::WindowBytes)) << "item " << item;
    }
  }
  // As fast as the cable carries it, less what the window lets go ahead.
  const double cable = static_cast<double>(handedOver) / WireRatePacer::BytesPerSecond;
  const double window = static_cast<double>(WireRatePacer::WindowBytes) / WireRatePacer::BytesPerSecond;
  const double taken = std::chrono::duration<double>(time.slept).count();
  EXPECT_GE(taken, cable - window);
  EXPECT_LE(taken, cable);
}

TEST(WireRatePacerTest, AFewShortMessagesGoOutWithoutWaiting) {
  SimulatedTime time;
  const std::atomic<bool> abandon{false};
  for (int i = 0; i < 100; ++i) time.pacer.reserve(11, abandon);
  EXPECT_EQ(time.slept, std::chrono::microseconds{0});
}

TEST(WireRatePacerTest, TheCableCatchesUpWhileNothingIsSent) {
  SimulatedTime time;
  const std::atomic<bool> abandon{false};
  for (int i = 0; i < 8; ++i) time.pacer.reserve(256, abandon);
  time.now += std::chrono::seconds(1);
  EXPECT_EQ(time.pacer.backlog(), 0.0);
}

TEST(WireRatePacerTest, AnAbandonedWriterStopsWaitingAtOnce) {
  SimulatedTime time;
  const std::atomic<bool> abandon{true};
  for (int i = 0; i < 100; ++i) time.pacer.reserve(256, abandon);
  EXPECT_EQ(time.slept, std::chrono::microseconds{0});
}

}  // namespace
}  // namespace pw::test
