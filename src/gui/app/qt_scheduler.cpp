/*
 * Runs the core's one-shot and repeating timers as QTimers owned by this object, each kept in
 * timers_ under an id taken from an increasing counter. start creates and starts the timer and
 * connects its timeout to fire. fire looks the id up again, so a timeout for an id already
 * cancelled does nothing. One-shot entries are erased before their callback runs, while repeating
 * ones stay until cancel. now reads the elapsed clock started in the constructor.
 */
#include "gui/app/qt_scheduler.h"

#include <QTimer>
#include <algorithm>

namespace pw::gui {

QtScheduler::QtScheduler(QObject* parent) : QObject(parent) { clock_.start(); }

QtScheduler::~QtScheduler() {
  for (auto& [id, entry] : timers_) {
    delete entry.timer;
  }
}

Scheduler::TimerId QtScheduler::startOneShot(Milliseconds interval, Callback callback) {
  return start(interval, false, std::move(callback));
}

Scheduler::TimerId QtScheduler::startRepeating(Milliseconds interval, Callback callback) {
  // A repeating interval of zero would fire on every pass of the event loop, so it is raised to at
  // least 1 ms.
  return start(std::max(interval, Milliseconds{1}), true, std::move(callback));
}

Scheduler::TimerId QtScheduler::start(Milliseconds interval, bool repeating, Callback callback) {
  const TimerId id = nextId_++;
  auto* timer = new QTimer(this);
  // Pacing intervals of 10..400 ms must not be rounded to the coarse timer's 5 % slack.
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(!repeating);
  // Negative intervals are clamped to 0 before the narrowing cast.
  timer->setInterval(static_cast<int>(std::max<Milliseconds::rep>(interval.count(), 0)));
  connect(timer, &QTimer::timeout, this, [this, id] { fire(id); });
  timers_.emplace(id, Entry{timer, repeating, std::move(callback)});
  timer->start();
  return id;
}

void QtScheduler::fire(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) {
    return;
  }
  if (it->second.repeating) {
    // A copy: the callback may cancel its own timer.
    Callback callback = it->second.callback;
    callback();
    return;
  }
  Callback callback = std::move(it->second.callback);
  // deleteLater and not delete, because fire runs inside this timer's own timeout emission.
  it->second.timer->deleteLater();
  timers_.erase(it);
  callback();
}

void QtScheduler::cancel(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) {
    return;
  }
  it->second.timer->stop();
  it->second.timer->deleteLater();
  timers_.erase(it);
}

Milliseconds QtScheduler::now() const { return Milliseconds{clock_.elapsed()}; }

}  // namespace pw::gui
