#pragma once
// A value between its arrows: the arrows step it (held, every 100 ms), the arrow keys too while it has the focus.
// For fields moved only by steps; a field the mouse may also drag is a DragLabel with arrows.

#include "gui/widgets/arrow_pair.h"
#include "gui/widgets/field_control.h"

namespace pw::gui {

class ValueLabel;

class ArrowStepper final : public FieldControl {
  Q_OBJECT
 public:
  ArrowStepper(const ControlContext& context, const FieldRow& row, FieldSetter setter,
               Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

  ValueLabel* label() const { return label_; }
  ArrowPair* arrows() const { return arrows_; }
  bool takesArrowKeys() const override { return true; }

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;

 private:
  ValueLabel* label_;
  ArrowPair* arrows_;
};

}  // namespace pw::gui
