#pragma once
// The arrows' repeat: while an arrow button or arrow key is held, the field moves one step every 100 ms. The
// first step comes at once, so a short click or tap moves it once. The timer is the injected scheduler's, so tests
// move time by hand.

#include <QPointer>

#include "core/util/scheduler.h"

namespace pw::gui {

class FieldControl;

class StepRepeat {
 public:
  static constexpr Milliseconds Interval{100};

  explicit StepRepeat(Scheduler& scheduler) : timer_(scheduler) {}

  // Steps `target` now and then every Interval, until stop(); replaces a repeat already running.
  void start(FieldControl& target, int direction);
  void stop();
  bool running() const { return timer_.isActive(); }
  int direction() const { return direction_; }

 private:
  SingleTimer timer_;
  QPointer<FieldControl> target_;
  int direction_ = 0;
};

}  // namespace pw::gui
