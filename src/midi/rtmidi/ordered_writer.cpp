/*
 * One worker thread sends queued messages in order. enqueue appends under mutex_ and wakes the
 * thread; run takes the front message, unlocks while transmitting, and sets busy_ so idle() sees
 * the message in flight. finish sets finishing_ and lets run empty the queue for up to the limit.
 * Past the limit it raises abandon_ and drops the rest, and in both cases it then joins.
 */
#include "midi/rtmidi/ordered_writer.h"

#include <utility>

namespace pw {

// thread_ is declared last, so everything run() touches is built before the thread starts.
OrderedWriter::OrderedWriter(Transmit transmit) : transmit_(std::move(transmit)), thread_([this] { run(); }) {}

OrderedWriter::~OrderedWriter() { finish(DefaultFlushTime); }

void OrderedWriter::enqueue(Bytes message) {
  {
    std::lock_guard lock(mutex_);
    if (finishing_) {
      return;
    }
    queue_.push_back(std::move(message));
  }
  wake_.notify_one();
}

bool OrderedWriter::idle() const {
  std::lock_guard lock(mutex_);
  return queue_.empty() && !busy_;
}

std::size_t OrderedWriter::queuedBytes() const {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const Bytes& message : queue_) bytes += message.size();
  return bytes;
}

void OrderedWriter::finish(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(mutex_);
    // Once an earlier finish has joined, the thread is no longer joinable, so repeat calls return
    // here.
    if (!thread_.joinable()) {
      return;
    }
    finishing_ = true;
    wake_.notify_one();
    if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
      abandon_ = true;
      queue_.clear();
    }
  }
  thread_.join();
}

void OrderedWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !queue_.empty() || finishing_; });
    // Reached only once finishing_ is set, so messages already queued still go out unless finish
    // has cleared them.
    if (queue_.empty()) {
      break;  // finishing and nothing left
    }
    Bytes message = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    if (!abandon_) {
      try {
        transmit_(message, abandon_);
      } catch (...) {
        // The transmit reports its own failures; one bad message must not stop the ones behind it.
      }
    }
    lock.lock();
    busy_ = false;
  }
  finished_ = true;
  done_.notify_all();
}

}  // namespace pw
