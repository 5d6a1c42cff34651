#pragma once
// A value label the mouse drags: while the left button is held, the pointer's horizontal place sets the value,
// from the minimum at the label's left edge to the maximum at its right edge, clamped; each movement is sent. A
// press alone changes nothing (it picks the field for the arrow keys). On request the arrow pair sits beside it.

#include "gui/widgets/arrow_pair.h"
#include "gui/widgets/field_control.h"

namespace pw::gui {

class ValueLabel;

class DragLabel final : public FieldControl {
  Q_OBJECT
 public:
  DragLabel(const ControlContext& context, const FieldRow& row, FieldSetter setter, Arrows arrows = Arrows::None,
            QWidget* parent = nullptr);

  ValueLabel* label() const { return label_; }
  ArrowPair* arrows() const { return arrows_; }
  bool takesArrowKeys() const override { return true; }
  // The value at a horizontal place of the label.
  int valueAt(int x) const;

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ValueLabel* label_;
  ArrowPair* arrows_ = nullptr;
};

}  // namespace pw::gui
