#pragma once
// How driver threads tell the owner thread that received data waits. The messages themselves wait in each input
// port's ByteRing; the inbox only wakes the owner, through a thread of its own, so that a real-time driver thread
// never runs (or waits for) the application's wake-up function. Errors, which never come from a time-critical
// place, queue here under a lock.

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>

namespace pw {

class PortInbox {
 public:
  struct Error {
    int port = 0;
    std::string text;
  };

  PortInbox();
  ~PortInbox();
  PortInbox(const PortInbox&) = delete;
  PortInbox& operator=(const PortInbox&) = delete;

  // Called on the inbox's own thread whenever something waits; it should make the owner drain soon.
  void setWakeUp(std::function<void()> wakeUp);
  // Any thread, never blocks.
  void notify();
  void postError(int port, std::string text);

  // Owner thread: before looking for what waits, so that anything arriving afterwards wakes it again.
  void draining() { wakePending_.store(false); }
  std::optional<Error> takeError();

 private:
  void runWaker();

  std::mutex mutex_;
  std::deque<Error> errors_;
  std::function<void()> wakeUp_;
  std::atomic<bool> wakePending_{false};
  std::atomic<bool> stopping_{false};
  std::counting_semaphore<> signal_{0};
  std::thread waker_;
};

}  // namespace pw
