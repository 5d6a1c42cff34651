/*
 * Builds two arrow buttons for a FieldControl and drives a StepRepeat with them. Pressing a button
 * starts repeated steps in that button's direction; releasing it, or hiding the widget, stops
 * them.
 */
#include "gui/widgets/arrow_pair.h"

#include <QBoxLayout>
#include <QToolButton>

#include "gui/widgets/field_control.h"

namespace pw::gui {

ArrowPair::ArrowPair(FieldControl& target, Qt::Orientation orientation, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), target_(target), repeat_(scheduler) {
  const bool vertical = orientation == Qt::Vertical;
  decrease_ = makeButton(vertical ? Qt::DownArrow : Qt::LeftArrow, -1, tr("Decrease"));
  increase_ = makeButton(vertical ? Qt::UpArrow : Qt::RightArrow, +1, tr("Increase"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(decrease_);
  layout->addWidget(increase_);
}

QToolButton* ArrowPair::makeButton(Qt::ArrowType arrow, int direction, const QString& what) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  // The accessible name joins the action and the target's name, e.g. "Increase" plus a space plus
  // the control's accessible name.
  button->setAccessibleName(what + QLatin1Char(' ') + target_.accessibleName());
  button->setFixedSize(16, 16);
  connect(button, &QToolButton::pressed, this, [this, direction] {
    // The target's pressed signal goes out before repeating starts, so listeners see the press
    // before the first step.
    Q_EMIT target_.pressed();
    repeat_.start(target_, direction);
  });
  connect(button, &QToolButton::released, this, [this] { repeat_.stop(); });
  return button;
}

void ArrowPair::hideEvent(QHideEvent* event) {
  repeat_.stop();
  QWidget::hideEvent(event);
}

void ArrowPair::nameAfter(const QString& controlName) {
  // The suffixes distinguish the two buttons under one control name.
  decrease_->setObjectName(controlName + QStringLiteral("_down"));
  increase_->setObjectName(controlName + QStringLiteral("_up"));
}

}  // namespace pw::gui
