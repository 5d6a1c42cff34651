#pragma once
// The ALSA sequencer hands MIDI for a hardware port to the port's small buffer (4 KB) at once, without waiting for
// the cable to carry it at 3125 bytes a second, and drops what does not fit; a single SysEx event of more than a
// few KB it refuses outright. Output to ALSA is therefore handed over in pieces of PieceBytes (one sequencer event
// each) and paced at the cable's rate: no more than WindowBytes are ever ahead of what the cable can have carried.

#include <chrono>
#include <functional>

#include "midi/rtmidi/output_pacer.h"

namespace pw {

class WireRatePacer final : public OutputPacer {
 public:
  // RtMidi's ALSA output encodes SysEx in events of its buffer's size, which grows to the largest message given to
  // it: pieces of one size keep every event that size.
  static constexpr std::size_t PieceBytes = 256;
  static constexpr std::size_t WindowBytes = 2048;  // half of a port's buffer
  static constexpr double BytesPerSecond = 3125.0;  // 31 250 baud, ten bits a byte

  using Clock = std::function<std::chrono::microseconds()>;
  using Sleep = std::function<void(std::chrono::microseconds)>;

  // Without a clock and a sleep: the steady clock and a real sleep.
  explicit WireRatePacer(Clock now = {}, Sleep sleep = {});

  std::size_t pieceBytes() const override { return PieceBytes; }
  void reserve(std::size_t bytes, const std::atomic<bool>& abandon) override;
  std::chrono::milliseconds timeFor(std::size_t bytes) const override {
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(bytes) * 1000.0 / BytesPerSecond));
  }

  // The bytes handed over that the cable cannot have carried yet.
  double backlog();

 private:
  Clock now_;
  Sleep sleep_;
  double backlog_ = 0;
  std::chrono::microseconds at_{0};  // when backlog_ was last brought up to date
};

}  // namespace pw
