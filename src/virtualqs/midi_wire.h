#pragma once
// The time bytes take on a MIDI cable: 31 250 baud, ten bits a byte, so 320 microseconds each. One line per
// direction; a message starts when the line is free and the previous message has left it.

#include <chrono>
#include <cstddef>

namespace pw {

using Microseconds = std::chrono::microseconds;

inline constexpr Microseconds MidiByteTime{320};

constexpr Microseconds wireTime(std::size_t bytes) { return MidiByteTime * static_cast<long long>(bytes); }

class MidiLine {
 public:
  // A message of `bytes` bytes offered at `at`: when its last byte has crossed the line.
  Microseconds carry(Microseconds at, std::size_t bytes);
  // When the line is free again.
  Microseconds freeAt() const { return freeAt_; }

 private:
  Microseconds freeAt_{0};
};

}  // namespace pw
