/*
 * Drives one field's arrow repeat: the first step happens inside start itself, and the scheduler's
 * timer steps again each Interval.
 */
#include "gui/widgets/step_repeat.h"

#include "gui/widgets/field_control.h"

namespace pw::gui {

void StepRepeat::start(FieldControl& target, int direction) {
  target_ = &target;
  direction_ = direction;
  target.step(direction);
  timer_.startRepeating(Interval, [this] {
    // The QPointer turns null when the control is destroyed, so a repeat that outlives its target
    // stops instead of stepping it.
    if (target_.isNull()) {
      stop();
      return;
    }
    target_->step(direction_);
  });
}

void StepRepeat::stop() {
  timer_.stop();
  direction_ = 0;
}

}  // namespace pw::gui
