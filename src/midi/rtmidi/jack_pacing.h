#pragma once
// JACK moves MIDI once per process cycle, and a port carries only about 32 KB per cycle: what does not fit is
// dropped without a word (RtMidi's own ring buffer in front of it holds 16 KB, and a message bigger than that is
// dropped too). Bursts are therefore paced: at most BytesPerCycle bytes are handed over, then the writer waits
// until the server has started two more cycles, so each chunk has surely gone out before the next one follows.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "midi/rtmidi/output_pacer.h"

namespace pw {

// What pacing needs to know of the server's process cycles.
class CycleClock {
 public:
  virtual ~CycleClock() = default;
  virtual std::uint32_t framesPerCycle() const = 0;
  virtual std::uint32_t sampleRate() const = 0;
  // The frame at which the current cycle started; wraps around at 2^32.
  virtual std::uint32_t cycleStartFrame() const = 0;
};

// Used by one output port's writer thread.
class JackCyclePacer final : public OutputPacer {
 public:
  static constexpr std::size_t BytesPerCycle = 8192;
  using Sleep = std::function<void(std::chrono::microseconds)>;

  explicit JackCyclePacer(std::shared_ptr<const CycleClock> cycles, Sleep sleep = {});
  std::size_t pieceBytes() const override { return BytesPerCycle; }
  // Waits, if need be, until `bytes` more (at most BytesPerCycle) can be handed to the port. Gives up waiting when
  // `abandon` turns true or the server's cycles have not moved for a while (the server has stopped).
  void reserve(std::size_t bytes, const std::atomic<bool>& abandon) override;
  // A chunk every two cycles, some 20 ms at the common 1024 frames and 48 kHz; what the server reports counts.
  std::chrono::milliseconds timeFor(std::size_t bytes) const override;

 private:
  bool windowOver() const;
  void waitForWindowEnd(const std::atomic<bool>& abandon);

  std::shared_ptr<const CycleClock> cycles_;
  Sleep sleep_;
  std::size_t used_ = 0;
  std::uint32_t windowStart_ = 0;
};

}  // namespace pw
