/*
 * A waker thread blocks on a counting semaphore and runs the current wake-up function once per
 * release. notify releases only when no wake is pending. draining() clears that flag, so a burst
 * of notifies between two drains costs a single wake.
 */
#include "midi/rtmidi/port_inbox.h"

#include <utility>

namespace pw {

PortInbox::PortInbox() : waker_([this] { runWaker(); }) {}

PortInbox::~PortInbox() {
  stopping_.store(true);
  signal_.release();
  waker_.join();
}

void PortInbox::setWakeUp(std::function<void()> wakeUp) {
  {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
  }
  signal_.release();  // whatever already waits is drained too
}

void PortInbox::notify() {
  if (!wakePending_.exchange(true)) {
    signal_.release();
  }
}

void PortInbox::postError(int port, std::string text) {
  {
    std::lock_guard lock(mutex_);
    errors_.push_back({port, std::move(text)});
  }
  notify();
}

std::optional<PortInbox::Error> PortInbox::takeError() {
  std::lock_guard lock(mutex_);
  if (errors_.empty()) {
    return std::nullopt;
  }
  Error error = std::move(errors_.front());
  errors_.pop_front();
  return error;
}

void PortInbox::runWaker() {
  for (;;) {
    signal_.acquire();
    if (stopping_.load()) {
      return;
    }
    std::function<void()> wakeUp;
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock and then run without it, so setWakeUp may replace the function in
      // the meantime.
      wakeUp = wakeUp_;
    }
    if (wakeUp) {
      wakeUp();
    }
  }
}

}  // namespace pw
