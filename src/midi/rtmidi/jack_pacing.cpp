/*
 * Paces a writer against JACK's process cycles in windows. reserve adds bytes to the current
 * window, and a piece that would push the window past BytesPerCycle first waits until two cycle
 * starts have passed since the window opened. A new window then opens at the current cycle's
 * frame. Frame differences are taken in uint32_t, so the wrap of the frame counter does not
 * matter.
 */
#include "midi/rtmidi/jack_pacing.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace pw {

JackCyclePacer::JackCyclePacer(std::shared_ptr<const CycleClock> cycles, Sleep sleep)
    : cycles_(std::move(cycles)), sleep_(std::move(sleep)) {
  if (!sleep_) {
    sleep_ = [](std::chrono::microseconds time) { std::this_thread::sleep_for(time); };
  }
}

bool JackCyclePacer::windowOver() const {
  // Two cycle starts after the window opened: the cycle that took the window's bytes has finished.
  const std::uint32_t elapsed = cycles_->cycleStartFrame() - windowStart_;
  return elapsed >= 2 * cycles_->framesPerCycle();
}

void JackCyclePacer::waitForWindowEnd(const std::atomic<bool>& abandon) {
  using std::chrono::microseconds;
  // At 1024 frames and 48 kHz this gives a 21333 µs cycle and 5333 µs naps, and a stall is
  // declared after 500 ms, since 20 cycles are only about 427 ms; a zero rate is treated as 1.
  const microseconds cycle(1'000'000ull * cycles_->framesPerCycle() /
                           std::max<std::uint32_t>(cycles_->sampleRate(), 1));
  const microseconds nap = std::max(cycle / 4, microseconds(500));
  const microseconds stalledAfter = std::max<microseconds>(cycle * 20, std::chrono::milliseconds(500));
  std::uint32_t lastFrame = cycles_->cycleStartFrame();
  microseconds still{0};
  while (!windowOver() && !abandon) {
    sleep_(nap);
    const std::uint32_t frame = cycles_->cycleStartFrame();
    if (frame != lastFrame) {
      lastFrame = frame;
      still = microseconds{0};
    } else if ((still += nap) > stalledAfter) {
      return;  // the server has stopped; waiting longer changes nothing
    }
  }
}

std::chrono::milliseconds JackCyclePacer::timeFor(std::size_t bytes) const {
  // For 20000 bytes: 3 chunks, 6144 frames, 128 ms at 48 kHz.
  const std::uint64_t chunks = bytes / BytesPerCycle + 1;
  const std::uint64_t frames = 2 * chunks * cycles_->framesPerCycle();
  return std::chrono::milliseconds(1000 * frames / std::max<std::uint32_t>(cycles_->sampleRate(), 1));
}

void JackCyclePacer::reserve(std::size_t bytes, const std::atomic<bool>& abandon) {
  if (used_ > 0 && used_ + bytes > BytesPerCycle && !windowOver()) {
    waitForWindowEnd(abandon);
  }
  // Also taken after a wait that was abandoned or stalled, so the window restarts from the cycle
  // that is current now.
  if (used_ == 0 || used_ + bytes > BytesPerCycle || windowOver()) {
    used_ = 0;
    windowStart_ = cycles_->cycleStartFrame();
  }
  used_ += bytes;
}

}  // namespace pw
