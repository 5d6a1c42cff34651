#pragma once
// Two arrow buttons beside a control (down/up for vertical sliders, left/right elsewhere). Pressing one steps the
// control's field and repeats every 100 ms while it is held; the field becomes the one the window's arrow keys
// move. The buttons take no keyboard focus: the control they serve has it.

#include <QWidget>

#include "gui/widgets/step_repeat.h"

class QToolButton;

namespace pw::gui {

class FieldControl;

// Whether a slider or drag label has its arrow pair.
enum class Arrows { None, Shown };

class ArrowPair final : public QWidget {
  Q_OBJECT
 public:
  ArrowPair(FieldControl& target, Qt::Orientation orientation, Scheduler& scheduler, QWidget* parent);

  QToolButton* decrease() const { return decrease_; }
  QToolButton* increase() const { return increase_; }
  bool repeating() const { return repeat_.running(); }
  // `<name>_down` and `<name>_up`.
  void nameAfter(const QString& controlName);

 protected:
  // A held arrow that disappears (its window hides) stops repeating: its release never comes.
  void hideEvent(QHideEvent* event) override;

 private:
  QToolButton* makeButton(Qt::ArrowType arrow, int direction, const QString& what);

  FieldControl& target_;
  StepRepeat repeat_;
  QToolButton* decrease_;
  QToolButton* increase_;
};

}  // namespace pw::gui
