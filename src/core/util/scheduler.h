#pragma once
// Timers of the user-interface thread, injected wherever something must happen later: the delayed send, the
// pacing of bank receives, the send queue, the communication check. The window application implements the
// interface with its toolkit's timers; tests use ManualClock and move time by hand, so nothing ever sleeps.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace pw {

using Milliseconds = std::chrono::milliseconds;

class Scheduler {
 public:
  using TimerId = std::uint64_t;  // 0 never names a timer
  using Callback = std::function<void()>;

  virtual ~Scheduler() = default;

  // The callback runs once, `interval` after now (0: as soon as the current event has been handled).
  virtual TimerId startOneShot(Milliseconds interval, Callback callback) = 0;
  // The callback runs every `interval` (at least 1 ms) until the timer is cancelled.
  virtual TimerId startRepeating(Milliseconds interval, Callback callback) = 0;
  // Stops a timer; a timer that has already fired, was cancelled or never existed is ignored.
  virtual void cancel(TimerId id) = 0;
  // Monotonic time since an arbitrary origin.
  virtual Milliseconds now() const = 0;
};

// One named timer owned by its user, like a timer control on a window: starting it again replaces the pending
// run, and it stops by itself when its owner goes away.
class SingleTimer {
 public:
  explicit SingleTimer(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~SingleTimer() { stop(); }
  SingleTimer(const SingleTimer&) = delete;
  SingleTimer& operator=(const SingleTimer&) = delete;

  void startOneShot(Milliseconds interval, Scheduler::Callback callback);
  void startRepeating(Milliseconds interval, Scheduler::Callback callback);
  void stop();
  bool isActive() const { return id_ != 0; }

 private:
  Scheduler& scheduler_;
  Scheduler::TimerId id_ = 0;
};

// A scheduler whose time moves only when a test says so. Timers fire in the order of their due times (timers due
// at the same moment in the order they were started), each with now() set to its due time; callbacks may start
// and cancel timers, and a timer started for the past or present by a callback still fires within the same advance.
class ManualClock final : public Scheduler {
 public:
  TimerId startOneShot(Milliseconds interval, Callback callback) override;
  TimerId startRepeating(Milliseconds interval, Callback callback) override;
  void cancel(TimerId id) override;
  Milliseconds now() const override { return now_; }

  // Moves time forward by `step`, firing every timer that falls due on the way.
  void advance(Milliseconds step);
  // Fires what is due now (the zero-interval timers) without moving time.
  void runDue() { advance(Milliseconds{0}); }
  std::size_t activeTimers() const { return timers_.size(); }
  std::optional<Milliseconds> nextDue() const;

 private:
  struct Timer {
    Milliseconds due;
    Milliseconds interval;
    bool repeating;
    Callback callback;
  };
  TimerId add(Milliseconds interval, bool repeating, Callback callback);

  Milliseconds now_{0};
  TimerId nextId_ = 1;
  std::map<TimerId, Timer> timers_;
};

}  // namespace pw
