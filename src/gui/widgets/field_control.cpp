/*
 * Shared behaviour of every field control. The constructor builds a grid frame whose body cell
 * holds the parts, with a caption cell above or to the left. It sets the accessible name and
 * tooltip from the row, and renames the caption and inner parts whenever objectName changes.
 * Subclasses fill body(), call setFocusPart and then fill(value()). fill shows a value under the
 * fill guard without sending. change clamps, shows under the guard, calls the setter and emits
 * changedByUser.
 */
#include "gui/widgets/field_control.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "gui/widgets/qt_text.h"

namespace pw::gui {

FieldControl::FieldControl(const ControlContext& context, const FieldRow& row, FieldSetter setter, QWidget* parent)
    : QWidget(parent),
      frame_(new QGridLayout(this)),
      context_(context),
      row_(row),
      setter_(std::move(setter)),
      value_(row.initial) {
  frame_->setContentsMargins(0, 0, 0, 0);
  frame_->setSpacing(2);
  setAccessibleName(qText(row_.name));
  if (!row_.help.empty()) setToolTip(qText(row_.help));
  if (context_.rangeInToolTip) {
    const QString what = row_.help.empty() ? qText(row_.name) : qText(row_.help);
    // This replaces the help tooltip set just above. It runs inside the base constructor, so
    // text() falls back to FieldControl::ownText, never a subclass override.
    setToolTip(what + QStringLiteral(": ") + text(row_.min) + QStringLiteral(" .. ") + text(row_.max));
  }
  connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
    // Fires when the form or window sets objectName, which usually happens after construction. The
    // caption and parts then take names such as `vsaa_0_caption` and `vsaa_0_slider`.
    if (caption_ != nullptr) caption_->setObjectName(name + QStringLiteral("_caption"));
    nameParts(name);
  });
}

QBoxLayout* FieldControl::body(QBoxLayout::Direction direction) {
  if (body_ == nullptr) {
    body_ = new QBoxLayout(direction);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(2);
    // The body goes in row 1, column 1, leaving row 0 for a caption above or column 0 for one on
    // the left. The stretches give the body all spare space. Later calls return this layout and
    // ignore `direction`.
    frame_->addLayout(body_, 1, 1);
    frame_->setRowStretch(1, 1);
    frame_->setColumnStretch(1, 1);
  }
  return body_;
}

void FieldControl::setCaption(const QString& caption, CaptionPlace place) {
  if (caption_ == nullptr) caption_ = new QLabel(this);
  // This falls back to the control itself when no focus part has been set yet.
  caption_->setBuddy(focusProxy() != nullptr ? focusProxy() : this);
  caption_->setText(caption);
  caption_->setObjectName(objectName() + QStringLiteral("_caption"));
  // Removing the label first lets a second setCaption move it to the new cell instead of placing
  // it twice.
  frame_->removeWidget(caption_);
  if (place == CaptionPlace::Left) {
    caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frame_->addWidget(caption_, 1, 0);
  } else {
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    frame_->addWidget(caption_, 0, 1);
  }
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
  // show() can make parts emit their own change signals, such as QSlider::valueChanged. Those
  // signals reach change(), which returns at once while the guard is active.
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
  // Any active fill, including an outer one held by FieldForm::fill, blocks user sends.
  if (context_.fill.active()) return;
  value = std::max(row_.min, std::min(value, row_.max));
  // With min 0 and max 127, a value of 200 becomes 127. If the control already holds 127, nothing
  // is sent unless Resend::Always is passed.
  if (value == value_ && resend == Resend::IfChanged) return;
  value_ = value;
  {
    // The parts follow the new value; their own change signals must not come back as a second change.
    const FillGuard showing(context_.fill);
    show(value);
  }
  // The setter may be empty; changedByUser is emitted either way.
  if (setter_) setter_(value);
  Q_EMIT changedByUser(value);
}

}  // namespace pw::gui
