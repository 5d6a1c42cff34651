#pragma once
// A queue of byte strings between exactly one producer thread and one consumer thread, without locks: a MIDI
// driver's real-time thread must never wait for the user-interface thread, or a busy machine turns every such wait
// into a missed cycle and lost messages.

#include <atomic>
#include <cstddef>
#include <vector>

#include "core/util/bytes.h"

namespace pw {

class ByteRing {
 public:
  // Room for `capacity` bytes (rounded up to a power of two), each message taking 4 more.
  explicit ByteRing(std::size_t capacity);

  // Producer: false when the message does not fit; nothing is written then.
  bool push(ByteView message);
  // Consumer: the oldest message, false when there is none.
  bool pop(Bytes& message);

 private:
  void write(std::size_t at, const Byte* from, std::size_t count);
  void read(std::size_t at, Byte* to, std::size_t count) const;

  std::vector<Byte> buffer_;
  std::size_t mask_;
  std::atomic<std::size_t> written_{0};  // bytes ever written, moved by the producer
  std::atomic<std::size_t> read_{0};     // bytes ever read, moved by the consumer
};

}  // namespace pw
