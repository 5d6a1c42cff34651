/*
 * Runs timers and posted work on the thread that calls run(); one mutex guards the posted queue,
 * the timers and the quit flag, and each change wakes a waiting run(). Posted work goes before due
 * timers, and work runs with the lock released.
 */
#include "core/util/event_loop.h"

#include <algorithm>
#include <optional>

namespace pw {

EventLoop::EventLoop() : origin_(Clock::now()) {}

Scheduler::TimerId EventLoop::add(Milliseconds interval, bool repeating, Callback callback) {
  std::lock_guard lock(mutex_);
  const TimerId id = nextId_++;
  timers_.emplace(id, Timer{Clock::now() + interval, interval, repeating, std::move(callback)});
  woken_.notify_one();
  return id;
}

Scheduler::TimerId EventLoop::startOneShot(Milliseconds interval, Callback callback) {
  return add(std::max(interval, Milliseconds{0}), false, std::move(callback));
}

Scheduler::TimerId EventLoop::startRepeating(Milliseconds interval, Callback callback) {
  return add(std::max(interval, Milliseconds{1}), true, std::move(callback));
}

void EventLoop::cancel(TimerId id) {
  std::lock_guard lock(mutex_);
  timers_.erase(id);
}

Milliseconds EventLoop::now() const { return std::chrono::duration_cast<Milliseconds>(Clock::now() - origin_); }

void EventLoop::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(work));
  woken_.notify_one();
}

void EventLoop::quit() {
  std::lock_guard lock(mutex_);
  quit_ = true;
  woken_.notify_one();
}

void EventLoop::run(const std::function<bool()>& keepGoing, Milliseconds poll) {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      const auto earliest = [&] {
        std::optional<std::pair<Clock::time_point, TimerId>> first;
        for (const auto& [id, t] : timers_)
          if (!first || t.due < first->first) first = std::make_pair(t.due, id);
        return first;
      };
      for (;;) {
        if (quit_) return;
        if (!posted_.empty()) {
          work = std::move(posted_.front());
          posted_.pop_front();
          break;
        }
        const auto first = earliest();
        const Clock::time_point now = Clock::now();
        if (first && first->first <= now) {
          Timer& t = timers_.at(first->second);
          // The callback is copied, since a one-shot is erased next and a repeating one may be
          // cancelled while it runs.
          work = t.callback;
          if (t.repeating) {
            // The next due time counts from the old one, not from now: a 10 ms timer run 35 ms
            // late fires three more times at once before it waits again.
            t.due += t.interval;
          } else {
            timers_.erase(first->second);
          }
          break;
        }
        Clock::time_point wakeAt = now + poll;
        if (first) wakeAt = std::min(wakeAt, first->first);
        woken_.wait_until(lock, wakeAt);
        if (keepGoing) {
          // keepGoing runs unlocked so it may itself post or quit.
          lock.unlock();
          const bool go = keepGoing();
          lock.lock();
          if (!go) return;
        }
      }
    }
    work();
  }
}

}  // namespace pw
