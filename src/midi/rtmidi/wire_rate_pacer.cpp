/*
 * Counts the bytes handed to the sequencer that a MIDI cable cannot yet have carried, and makes
 * the writer wait until a new piece fits in the window. backlog() drains that count at the cable's
 * rate for the time since its last call. reserve() sleeps until the drained backlog leaves room,
 * then adds the piece to it.
 */
#include "midi/rtmidi/wire_rate_pacer.h"

#include <algorithm>
#include <thread>

namespace pw {

namespace {

// Long waits are cut into naps, so that an abandoned writer stops soon.
constexpr std::chrono::microseconds LongestNap{20'000};

}  // namespace

WireRatePacer::WireRatePacer(Clock now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {
  if (!now_) {
    now_ = [] {
      return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
    };
  }
  if (!sleep_) {
    sleep_ = [](std::chrono::microseconds time) { std::this_thread::sleep_for(time); };
  }
  at_ = now_();
}

double WireRatePacer::backlog() {
  const std::chrono::microseconds now = now_();
  const double carried = std::chrono::duration<double>(now - at_).count() * BytesPerSecond;
  backlog_ = std::max(0.0, backlog_ - carried);
  at_ = now;
  return backlog_;
}

void WireRatePacer::reserve(std::size_t bytes, const std::atomic<bool>& abandon) {
  // A piece counts as at most PieceBytes here, so room never drops below 2048 - 256 = 1792 and
  // even a longer handover can get through once the backlog drains.
  const double room = static_cast<double>(WindowBytes) - static_cast<double>(std::min(bytes, PieceBytes));
  for (double ahead = backlog(); ahead > room && !abandon; ahead = backlog()) {
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>((ahead - room) / BytesPerSecond));
    // Example: a backlog of 2000 against room 1792 asks for 208 / 3125 s, about 66 ms, which is
    // cut to a 20 ms nap before the backlog is looked at again.
    sleep_(std::clamp(wait, std::chrono::microseconds{1}, LongestNap));
  }
  backlog_ += static_cast<double>(bytes);
}

}  // namespace pw
