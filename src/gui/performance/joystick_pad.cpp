/*
 * Turns mouse presses and drags on the pad into 0..127 values and draws them as a crosshair.
 * follow maps the pointer through scaledX and scaledY, stores the result with the setters and then
 * signals it. paintEvent draws only from the two stored values. The setters clamp and repaint but
 * emit nothing, so a window that echoes a value back into the pad starts no loop.
 */
#include "gui/performance/joystick_pad.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pw::gui {

JoystickPad::JoystickPad(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("JoyPad"));
  setMinimumSize(128, 128);
  setAccessibleName(QStringLiteral("Joystick pad"));
  setCursor(Qt::CrossCursor);
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void JoystickPad::setHorizontal(int value) {
  x_ = std::clamp(value, 0, Maximum);
  update();
}

void JoystickPad::setVertical(int value) {
  y_ = std::clamp(value, 0, Maximum);
  update();
}

int JoystickPad::scaledX(double px) const {
  // Scales over the last pixel index: at width 200, x 199 gives 127 and x 99.5 gives lround(63.5)
  // = 64. max(1, …) keeps a one-pixel width from dividing by zero, and the clamp covers drags
  // outside the pad.
  return std::clamp(static_cast<int>(std::lround(px * Maximum / std::max(1, width() - 1))), 0, Maximum);
}

int JoystickPad::scaledY(double py) const {
  // The same scale flipped, so the top row (y 0) gives 127 and the bottom row gives 0.
  return std::clamp(Maximum - static_cast<int>(std::lround(py * Maximum / std::max(1, height() - 1))), 0, Maximum);
}

void JoystickPad::follow(const QMouseEvent& event) {
  const QPointF at = event.position();
  if (event.buttons() & Qt::LeftButton) {
    setVertical(scaledY(at.y()));
    Q_EMIT verticalMoved(y_);
  }
  if (event.buttons() & Qt::RightButton) {
    setHorizontal(scaledX(at.x()));
    Q_EMIT horizontalMoved(x_);
  }
}

void JoystickPad::mousePressEvent(QMouseEvent* event) { follow(*event); }

void JoystickPad::mouseMoveEvent(QMouseEvent* event) { follow(*event); }

void JoystickPad::mouseReleaseEvent(QMouseEvent* event) {
  // Only the button that came up is reported, so one release names one axis even while the other
  // button stays down.
  Q_EMIT released(event->button() == Qt::LeftButton, event->button() == Qt::RightButton);
}

void JoystickPad::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(24, 32, 40));
  p.setPen(QColor(60, 80, 96));
  for (int i = 1; i < 4; ++i) {
    p.drawLine(width() * i / 4, 0, width() * i / 4, height());
    p.drawLine(0, height() * i / 4, width(), height() * i / 4);
  }
  p.setPen(QPen(QColor(240, 200, 60), 2));
  // The horizontal line shows the vertical value and the vertical line the horizontal one.
  const int lineY = (height() - 1) - y_ * (height() - 1) / Maximum;
  const int lineX = x_ * (width() - 1) / Maximum;
  p.drawLine(0, lineY, width(), lineY);
  p.drawLine(lineX, 0, lineX, height());
}

}  // namespace pw::gui
