#pragma once
// The core's timers as timers of the Qt event loop: every callback runs on the user-interface thread, between
// events, never inside the call that started it.

#include <QElapsedTimer>
#include <QObject>
#include <map>

#include "core/util/scheduler.h"

class QTimer;

namespace pw::gui {

class QtScheduler final : public QObject, public Scheduler {
  Q_OBJECT
 public:
  explicit QtScheduler(QObject* parent = nullptr);
  ~QtScheduler() override;

  TimerId startOneShot(Milliseconds interval, Callback callback) override;
  TimerId startRepeating(Milliseconds interval, Callback callback) override;
  void cancel(TimerId id) override;
  Milliseconds now() const override;

  std::size_t activeTimers() const { return timers_.size(); }

 private:
  TimerId start(Milliseconds interval, bool repeating, Callback callback);
  void fire(TimerId id);

  QElapsedTimer clock_;
  TimerId nextId_ = 1;
  struct Entry {
    QTimer* timer;
    bool repeating;
    Callback callback;
  };
  std::map<TimerId, Entry> timers_;
};

}  // namespace pw::gui
