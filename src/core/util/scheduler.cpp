#include "core/util/scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pw {

void SingleTimer::startOneShot(Milliseconds interval, Scheduler::Callback callback) {
  stop();
  id_ = scheduler_.startOneShot(interval, [this, callback = std::move(callback)] {
    id_ = 0;  // inactive before the callback runs, so the callback may start the timer again
    callback();
  });
}

void SingleTimer::startRepeating(Milliseconds interval, Scheduler::Callback callback) {
  stop();
  id_ = scheduler_.startRepeating(interval, std::move(callback));
}

void SingleTimer::stop() {
  if (id_ != 0) {
    scheduler_.cancel(std::exchange(id_, 0));
  }
}

Scheduler::TimerId ManualClock::startOneShot(Milliseconds interval, Callback callback) {
  return add(std::max(interval, Milliseconds{0}), false, std::move(callback));
}

Scheduler::TimerId ManualClock::startRepeating(Milliseconds interval, Callback callback) {
  // A repeating timer of 0 ms would fire without end inside one advance.
  return add(std::max(interval, Milliseconds{1}), true, std::move(callback));
}

Scheduler::TimerId ManualClock::add(Milliseconds interval, bool repeating, Callback callback) {
  if (!callback) {
    throw std::invalid_argument("timer without a callback");
  }
  const TimerId id = nextId_++;
  timers_.emplace(id, Timer{now_ + interval, interval, repeating, std::move(callback)});
  return id;
}

void ManualClock::cancel(TimerId id) { timers_.erase(id); }

std::optional<Milliseconds> ManualClock::nextDue() const {
  std::optional<Milliseconds> earliest;
  for (const auto& [id, timer] : timers_) {
    if (!earliest || timer.due < *earliest) {
      earliest = timer.due;
    }
  }
  return earliest;
}

void ManualClock::advance(Milliseconds step) {
  const Milliseconds target = now_ + std::max(step, Milliseconds{0});
  for (;;) {
    // Earliest due time first; ids grow with start order, so the first id found at that time started first.
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) {
        next = it;
      }
    }
    if (next == timers_.end()) {
      break;
    }
    now_ = std::max(now_, next->second.due);
    Callback callback = next->second.callback;  // the callback may cancel its own timer
    if (next->second.repeating) {
      next->second.due += next->second.interval;
    } else {
      timers_.erase(next);
    }
    callback();
  }
  now_ = target;
}

}  // namespace pw
