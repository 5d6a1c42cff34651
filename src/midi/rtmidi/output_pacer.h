#pragma once
// How an output port's writer thread keeps a burst of messages from overrunning the port: messages are handed
// over in pieces of at most pieceBytes(), and before each piece the writer waits as long as the pacer says.

#include <atomic>
#include <chrono>
#include <cstddef>

namespace pw {

class OutputPacer {
 public:
  virtual ~OutputPacer() = default;
  // The largest piece the port takes at once.
  virtual std::size_t pieceBytes() const = 0;
  // Waits, if need be, until `bytes` more (at most pieceBytes()) can be handed to the port. Gives up waiting when
  // `abandon` turns true.
  virtual void reserve(std::size_t bytes, const std::atomic<bool>& abandon) = 0;
  // How long `bytes` take to leave at the pace kept.
  virtual std::chrono::milliseconds timeFor(std::size_t bytes) const = 0;
};

}  // namespace pw
