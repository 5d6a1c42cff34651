/*
 * Draws a zone as a thick line across a bar of KeySpan keys and turns mouse input into key
 * positions for the bar's owner. xOfKey and keysAt are inverse linear maps between key and pixel,
 * inset by Margin on each side. A press emits pressed, a move emits dragged for each held button
 * (left for the low end, right for the high end), and a release emits released for the button let
 * go.
 */
#include "gui/keyboard_zones/zone_bar.h"

#include <QMouseEvent>
#include <QPainter>

namespace pw::gui {

namespace {
constexpr double Margin = 4.0;
constexpr int KeySpan = ZoneKeyMax + 1;
}  // namespace

ZoneBar::ZoneBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::SizeHorCursor);
  // Suppressing the context menu leaves the right button free to drag the high end.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void ZoneBar::setRange(int low, int high) {
  low_ = low;
  high_ = high;
  update();
}

void ZoneBar::setLineColor(const QColor& color) {
  color_ = color;
  update();
}

// Key 0 falls at x = Margin and key KeySpan-1 at width - Margin, with equal steps in between.
double ZoneBar::xOfKey(double key) const { return Margin + key * (width() - 2 * Margin) / (KeySpan - 1); }

// Not clamped: points left of the margin give negative keys, and points past the right margin give
// keys above the last one. The owner rounds and limits them.
double ZoneBar::keysAt(double x) const { return (x - Margin) * (KeySpan - 1) / (width() - 2 * Margin); }

void ZoneBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // A tick at every C.
  for (int key = 0; key < KeySpan; key += 12) {
    const double x = xOfKey(key);
    painter.drawLine(QPointF(x, height() - 3.0), QPointF(x, height() - 1.0));
  }
  // A disabled bar draws in the palette's disabled text colour, whatever setLineColor set.
  QPen line(isEnabled() ? color_ : palette().color(QPalette::Disabled, QPalette::WindowText));
  // The line is half the bar's height thick, but never under 3 px.
  line.setWidth(std::max(3, height() / 2));
  line.setCapStyle(Qt::FlatCap);
  painter.setPen(line);
  const double y = height() / 2.0;
  const double from = xOfKey(low_);
  const double to = std::max(xOfKey(high_), from + 2.0);  // a one-key range still shows
  painter.drawLine(QPointF(from, y), QPointF(to, y));
}

void ZoneBar::mousePressEvent(QMouseEvent* event) {
  Q_EMIT pressed();
  event->accept();
}

void ZoneBar::mouseMoveEvent(QMouseEvent* event) {
  const double keys = keysAt(event->position().x());
  // With both buttons held, one move emits dragged for both ends.
  if (event->buttons() & Qt::LeftButton) Q_EMIT dragged(ZoneEnd::Low, keys);
  if (event->buttons() & Qt::RightButton) Q_EMIT dragged(ZoneEnd::High, keys);
  event->accept();
}

void ZoneBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT released(ZoneEnd::Low);
  if (event->button() == Qt::RightButton) Q_EMIT released(ZoneEnd::High);
  event->accept();
}

}  // namespace pw::gui
