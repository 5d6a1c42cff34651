#pragma once
// A thread that sends for the owner: messages are queued at once and leave one after the other in call order, so a
// bank transmit of a hundred dumps never blocks the user interface, whatever the port does.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "core/util/bytes.h"

namespace pw {

class OrderedWriter {
 public:
  // Runs on the writer thread, one message at a time. `abandon` turns true when the owner has stopped waiting for
  // the rest: a transmit that waits (pacing) should give up then.
  using Transmit = std::function<void(const Bytes& message, const std::atomic<bool>& abandon)>;

  static constexpr std::chrono::milliseconds DefaultFlushTime{2000};

  explicit OrderedWriter(Transmit transmit);
  ~OrderedWriter();  // finish(DefaultFlushTime)
  OrderedWriter(const OrderedWriter&) = delete;
  OrderedWriter& operator=(const OrderedWriter&) = delete;

  void enqueue(Bytes message);
  // Lets what is queued go out, for at most `limit`; what is still queued then is dropped. Idempotent.
  void finish(std::chrono::milliseconds limit);
  // True once every message enqueued so far has been transmitted.
  bool idle() const;
  // The bytes of the messages still waiting.
  std::size_t queuedBytes() const;

 private:
  void run();

  Transmit transmit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Bytes> queue_;
  bool busy_ = false;
  bool finishing_ = false;
  bool finished_ = false;
  std::atomic<bool> abandon_{false};
  std::thread thread_;
};

}  // namespace pw
