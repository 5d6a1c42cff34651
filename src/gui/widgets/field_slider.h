#pragma once
// A slider with its value panel, and on request its arrow pair. Pressing the track puts the thumb where the mouse
// is (top or right is the maximum) and dragging follows the pointer, clamped at both ends; each movement is sent. A
// click on the value panel moves the slider as Cycle_SliderValue does, sent as the user's change. The panel shows
// the field's text (the number, a drum form, or the window's text).

#include "gui/widgets/arrow_pair.h"
#include "gui/widgets/field_control.h"

class QSlider;

namespace pw::gui {

class ValueLabel;

class FieldSlider final : public FieldControl {
  Q_OBJECT
 public:
  FieldSlider(const ControlContext& context, const FieldRow& row, FieldSetter setter, Qt::Orientation orientation,
              Arrows arrows = Arrows::None, QWidget* parent = nullptr);

  QSlider* slider() const { return slider_; }
  ValueLabel* valueLabel() const { return label_; }
  ArrowPair* arrows() const { return arrows_; }  // nullptr without arrows
  bool takesArrowKeys() const override { return true; }
  // Puts the value panel before the slider (left of a horizontal one, above a vertical one).
  void putValueFirst();

 protected:
  void show(int value) override;
  void nameParts(const QString& name) override;

 private:
  QSlider* slider_;
  ValueLabel* label_;
  ArrowPair* arrows_ = nullptr;
};

}  // namespace pw::gui
