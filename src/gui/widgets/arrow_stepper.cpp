/*
 * A FieldControl made of a ValueLabel and an ArrowPair, laid out along the given orientation. The
 * label holds the focus and the arrow-key stepping, and show writes the field's text into the
 * label.
 */
#include "gui/widgets/arrow_stepper.h"

#include "gui/widgets/value_label.h"

namespace pw::gui {

ArrowStepper::ArrowStepper(const ControlContext& context, const FieldRow& row, FieldSetter setter,
                           Qt::Orientation orientation, QWidget* parent)
    : FieldControl(context, row, std::move(setter), parent) {
  label_ = new ValueLabel(this);
  arrows_ = new ArrowPair(*this, orientation, context.scheduler, this);
  setFocusPart(label_, ArrowKeys::Step);
  QBoxLayout* layout = body(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  layout->addWidget(label_, 1);
  layout->addWidget(arrows_, 0, Qt::AlignCenter);
  connect(label_, &ValueLabel::pressed, this, &FieldControl::pressed);
  // Fills the label with the control's current value, so it has text before the first change.
  fill(value());
}

void ArrowStepper::show(int value) { label_->setText(text(value)); }

void ArrowStepper::nameParts(const QString& name) {
  label_->setObjectName(name + QStringLiteral("_value"));
  arrows_->nameAfter(name);
}

}  // namespace pw::gui
