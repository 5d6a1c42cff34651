/*
 * Builds the switch control as a checkable tool button that is either text-only or shows an off/on
 * icon pair, with a lamp drawn here by QPainter as the default pair. A click works out the next
 * value from showsOn. show() writes the check state, and in the text face the text, back from each
 * value.
 */
#include "gui/widgets/toggle_picture.h"

#include <QPainter>
#include <QToolButton>

namespace pw::gui {

namespace {

QPixmap lamp(bool on) {
  // The pixmap is 36 by 20 pixels, the same size the constructor gives the icon, on a transparent
  // ground so only the rounded track and the knob show.
  QPixmap pixmap(36, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x33, 0x3b, 0x47), 1.2));
  p.setBrush(on ? QColor(0x3c, 0xb0, 0x4a) : QColor(0x4a, 0x50, 0x58));
  p.drawRoundedRect(QRectF(1.5, 2.5, 33, 15), 7.5, 7.5);
  p.setBrush(on ? QColor(0xd8, 0xff, 0xd0) : QColor(0x8a, 0x90, 0x98));
  // The knob sits at the right when on and at the left when off: 21 + 11 reaches 32, inside the
  // track's right edge at 34.5.
  const double knob = on ? 21.0 : 4.0;
  p.drawEllipse(QRectF(knob, 4.5, 11, 11));
  return pixmap;
}

}  // namespace

QIcon TogglePicture::lampPictures() {
  QIcon icon;
  icon.addPixmap(lamp(false), QIcon::Normal, QIcon::Off);
  icon.addPixmap(lamp(true), QIcon::Normal, QIcon::On);
  return icon;
}

TogglePicture::TogglePicture(const ControlContext& context, const FieldRow& row, FieldSetter setter,
                             const QIcon& pictures, QWidget* parent, Face face)
    : FieldControl(context, row, std::move(setter), parent), face_(face) {
  button_ = new QToolButton(this);
  button_->setCheckable(true);
  if (face_ == Face::Text) {
    button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button_->setMinimumWidth(64);
  } else {
    button_->setAutoRaise(true);
    // A null icon means none was given, so the kit's lamp pair is used.
    button_->setIcon(pictures.isNull() ? lampPictures() : pictures);
    button_->setIconSize(QSize(36, 20));
  }
  button_->setFocusPolicy(Qt::StrongFocus);
  setFocusPart(button_);
  body(QBoxLayout::LeftToRight)->addWidget(button_);
  connect(button_, &QToolButton::pressed, this, &FieldControl::pressed);
  connect(button_, &QToolButton::clicked, this,
          [this] { change(showsOn(value()) ? this->row().min : this->row().max); });
  fill(value());
}

// Reads the button's check state, which show() sets from each value.
bool TogglePicture::isOn() const { return button_->isChecked(); }

// A switch the instrument reads as on only at 1 shows any other value as off, and a click turns it on.
bool TogglePicture::showsOn(int value) const {
  return row().labels.display == ValueDisplay::OnIfOne ? value == 1 : value != row().min;
}

void TogglePicture::show(int value) {
  button_->setChecked(showsOn(value));
  // The picture face carries no text; only the text face shows the value's text.
  if (face_ == Face::Text) button_->setText(text(value));
}

void TogglePicture::nameParts(const QString& name) { button_->setObjectName(name + QStringLiteral("_button")); }

}  // namespace pw::gui
