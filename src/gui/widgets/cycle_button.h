#pragma once
// A button that shows a field's value and moves it on by one at each click (or Space while it has the focus), from
// the maximum round to the minimum: an output that goes L/R, AUX, OFF, L/R, a bus that goes B 1 .. B 4, B 1.

#include "gui/widgets/field_control.h"

class QToolButton;

namespace pw::gui {

class CycleButton final : public FieldControl {
  Q_OBJECT
 public:
  CycleButton(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent = nullptr);

  QToolButton* button() const { return button_; }
  // The value a click moves to from `value`.
  int nextValue(int value) const;

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;

 private:
  QToolButton* button_;
};

}  // namespace pw::gui
