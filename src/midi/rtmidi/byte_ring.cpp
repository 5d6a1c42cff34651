/*
 * Passes whole messages through a power-of-two byte buffer, each stored as a 4-byte length
 * followed by its bytes. written_ and read_ only grow; masking maps them to buffer positions, and
 * their difference is the number of bytes in use. push copies the bytes in first and then
 * publishes the new written_ with a release store. pop reads the bytes after an acquire load and
 * then gives the room back with a release store of read_.
 */
#include "midi/rtmidi/byte_ring.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pw {

namespace {

constexpr std::size_t LengthBytes = sizeof(std::uint32_t);

// Never below 64; for example, 100 gives 128, and 1 << 20 stays as it is.
std::size_t powerOfTwoAtLeast(std::size_t n) {
  std::size_t size = 64;
  while (size < n) {
    size *= 2;
  }
  return size;
}

}  // namespace

ByteRing::ByteRing(std::size_t capacity) : buffer_(powerOfTwoAtLeast(capacity)), mask_(buffer_.size() - 1) {}

void ByteRing::write(std::size_t at, const Byte* from, std::size_t count) {
  // Copies in at most two parts: with a 64-byte buffer, at 60 and count 10 fill bytes 60–63 and
  // then 0–5; without a wrap the second copy is empty.
  const std::size_t start = at & mask_;
  const std::size_t first = std::min(count, buffer_.size() - start);
  std::memcpy(buffer_.data() + start, from, first);
  std::memcpy(buffer_.data(), from + first, count - first);
}

void ByteRing::read(std::size_t at, Byte* to, std::size_t count) const {
  const std::size_t start = at & mask_;
  const std::size_t first = std::min(count, buffer_.size() - start);
  std::memcpy(to, buffer_.data() + start, first);
  std::memcpy(to + first, buffer_.data(), count - first);
}

bool ByteRing::push(ByteView message) {
  const std::size_t need = LengthBytes + message.size();
  const std::size_t written = written_.load(std::memory_order_relaxed);
  const std::size_t read = read_.load(std::memory_order_acquire);
  // Unsigned subtraction gives the bytes in use even after the counters wrap.
  if (message.size() > UINT32_MAX || buffer_.size() - (written - read) < need) {
    return false;
  }
  const auto length = static_cast<std::uint32_t>(message.size());
  write(written, reinterpret_cast<const Byte*>(&length), LengthBytes);
  write(written + LengthBytes, message.data(), message.size());
  written_.store(written + need, std::memory_order_release);
  return true;
}

bool ByteRing::pop(Bytes& message) {
  const std::size_t read = read_.load(std::memory_order_relaxed);
  const std::size_t written = written_.load(std::memory_order_acquire);
  if (written == read) {
    return false;
  }
  std::uint32_t length = 0;
  this->read(read, reinterpret_cast<Byte*>(&length), LengthBytes);
  message.resize(length);
  this->read(read + LengthBytes, message.data(), length);
  read_.store(read + LengthBytes + length, std::memory_order_release);
  return true;
}

}  // namespace pw
