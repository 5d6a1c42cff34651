/*
 * A FieldControl built around a ValueLabel. Its event filter turns left-button mouse moves into
 * values through valueAt() and hands each to change(). The arrow keys come through the base class
 * filter, which setFocusPart installs with ArrowKeys::Step. The optional arrow pair steps this
 * control and is named along with it in nameParts().
 */
#include "gui/widgets/drag_label.h"

#include <QMouseEvent>
#include <cmath>

#include "gui/widgets/value_label.h"

namespace pw::gui {

DragLabel::DragLabel(const ControlContext& context, const FieldRow& row, FieldSetter setter, Arrows arrows,
                     QWidget* parent)
    : FieldControl(context, row, std::move(setter), parent) {
  label_ = new ValueLabel(this);
  label_->setCursor(Qt::SizeHorCursor);
  label_->installEventFilter(this);
  // Step makes the label focusable, which a plain label is not, and lets FieldControl::eventFilter
  // step the value on arrow presses.
  setFocusPart(label_, ArrowKeys::Step);
  QBoxLayout* layout = body(QBoxLayout::LeftToRight);
  layout->addWidget(label_, 1);
  if (arrows == Arrows::Shown) {
    arrows_ = new ArrowPair(*this, Qt::Horizontal, context.scheduler, this);
    layout->addWidget(arrows_);
  }
  connect(label_, &ValueLabel::pressed, this, &FieldControl::pressed);
  fill(value());
}

int DragLabel::valueAt(int x) const {
  // Dividing by width - 1 makes the rightmost pixel give share 1. The max(1, …) keeps a label 0 or
  // 1 pixel wide from dividing by zero. With width 101, min 0 and max 99, x = 50 gives share 0.5
  // and lround(49.5) = 50.
  const int span = std::max(1, label_->width() - 1);
  const double share = std::clamp(double(x) / span, 0.0, 1.0);
  return row().min + static_cast<int>(std::lround(share * (row().max - row().min)));
}

void DragLabel::show(int value) { label_->setText(text(value)); }

void DragLabel::nameParts(const QString& name) {
  label_->setObjectName(name + QStringLiteral("_value"));
  if (arrows_ != nullptr) arrows_->nameAfter(name);
}

bool DragLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label_ && event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons().testFlag(Qt::LeftButton)) {
      change(valueAt(qRound(move->position().x())));
      // The drag move is consumed here. Every other event, including key presses, falls through to
      // the base filter.
      return true;
    }
  }
  return FieldControl::eventFilter(watched, event);
}

}  // namespace pw::gui
