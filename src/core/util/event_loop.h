#pragma once
// The event loop of a program without a window toolkit: one thread runs the timers of the Scheduler interface on
// the steady clock, and the work that other threads (MIDI driver callbacks) post to it.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

#include "core/util/scheduler.h"

namespace pw {

class EventLoop final : public Scheduler {
 public:
  EventLoop();

  // Scheduler, for the loop's own thread.
  TimerId startOneShot(Milliseconds interval, Callback callback) override;
  TimerId startRepeating(Milliseconds interval, Callback callback) override;
  void cancel(TimerId id) override;
  Milliseconds now() const override;

  // Any thread: `work` runs on the loop's thread, in posting order, between timers.
  void post(std::function<void()> work);
  // Any thread: run() returns once the work it is doing is done.
  void quit();

  // Runs timers and posted work until quit(), or until `keepGoing` (asked at least every `poll`) says no.
  void run(const std::function<bool()>& keepGoing = {}, Milliseconds poll = Milliseconds{100});

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    Clock::time_point due;
    Milliseconds interval;
    bool repeating;
    Callback callback;
  };

  TimerId add(Milliseconds interval, bool repeating, Callback callback);

  const Clock::time_point origin_;
  std::mutex mutex_;
  std::condition_variable woken_;
  std::deque<std::function<void()>> posted_;
  std::map<TimerId, Timer> timers_;
  TimerId nextId_ = 1;
  bool quit_ = false;
};

}  // namespace pw
