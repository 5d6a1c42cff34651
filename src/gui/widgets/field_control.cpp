#include "gui/widgets/field_control.h"

#include <QKeyEvent>
#include <algorithm>

#include "gui/widgets/qt_text.h"

namespace pw::gui {

FieldControl::FieldControl(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent)
    : QWidget(parent), context_(context), row_(row), setter_(std::move(setter)), value_(row.initial) {
  setAccessibleName(qText(row_.name));
  if (!row_.help.empty()) setToolTip(qText(row_.help));
  connect(this, &QObject::objectNameChanged, this, [this](const QString& name) { nameParts(name); });
}

void FieldControl::setFocusPart(QWidget* part, ArrowKeys keys) {
  setFocusProxy(part);
  if (keys == ArrowKeys::Step) {
    part->setFocusPolicy(Qt::StrongFocus);
    part->installEventFilter(this);
  }
  part->setAccessibleName(accessibleName());
  part->setToolTip(toolTip());
  if (!row_.help.empty()) part->setAccessibleDescription(qText(row_.help));
}

bool FieldControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == focusProxy() && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Down: step(-1); return true;
      case Qt::Key_Right:
      case Qt::Key_Up: step(+1); return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FieldControl::fill(int value) {
  const FillGuard filling(context_.fill);
  value_ = value;
  show(value);
}

void FieldControl::step(int direction) {
  if (direction > 0 && value_ < row_.max) {
    change(value_ + 1);
  } else if (direction < 0 && value_ > row_.min) {
    change(value_ - 1);
  }
}

QString FieldControl::text(int value) const {
  if (context_.texts) {
    if (std::optional<QString> own = context_.texts(row_, value)) return *own;
  }
  return ownText(value);
}

void FieldControl::change(int value, Resend resend) {
  if (context_.fill.active()) return;
  value = std::max(row_.min, std::min(value, row_.max));
  if (value == value_ && resend == Resend::IfChanged) return;
  value_ = value;
  {
    // The parts follow the new value; their own change signals must not come back as a second change.
    const FillGuard showing(context_.fill);
    show(value);
  }
  if (setter_) setter_(value);
  Q_EMIT changedByUser(value);
}

}  // namespace pw::gui
