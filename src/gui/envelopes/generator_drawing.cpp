/*
 * Draws the tracking generator's eleven points as vertical bars over a dotted grid and lets the
 * left button redraw them. A press starts a drawing and emits drawingStarted, each move sets the
 * bar under the pointer to the pointer's height, and the release emits pointsDrawn with the
 * result. While a drawing is under way, setPoints ignores values from outside, so a refill cannot
 * overwrite the stroke in progress.
 */
#include "gui/envelopes/generator_drawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pw::gui {

GeneratorDrawing::GeneratorDrawing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setCursor(Qt::CrossCursor);
}

void GeneratorDrawing::setPoints(const Points& points) {
  if (drawing_ || points == points_) return;
  points_ = points;
  update();
}

// Each column is width/11 wide: on a 330-pixel width, x = 100 gives floor(100 / 30) = 3, and any x
// left or right of the widget clamps to column 0 or 10.
int GeneratorDrawing::columnAt(double x) const {
  const double column = static_cast<double>(width()) / PointCount;
  return std::clamp(static_cast<int>(std::floor(x / column)), 0, PointCount - 1);
}

// Inverse of pointFor's height: on a 160-pixel height, y = 40 gives 100 * (1 - 0.25) = 75; a y
// above the top or below the bottom clamps to 100 or 0.
int GeneratorDrawing::valueAt(double y) const {
  const double value = Maximum * (1.0 - y / height());
  return std::clamp(static_cast<int>(std::lround(value)), 0, Maximum);
}

QPointF GeneratorDrawing::pointFor(int k, int value) const {
  const double column = static_cast<double>(width()) / PointCount;
  return {column * (k + 0.5), height() * (1.0 - static_cast<double>(value) / Maximum)};
}

void GeneratorDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x12, 0x1c, 0x14));
  p.setPen(QPen(QColor(0x2f, 0x4a, 0x33), 1, Qt::DotLine));
  // Nine dotted lines split the height into tenths, one per 10 of value.
  for (int k = 1; k < 10; ++k) {
    const double y = height() * k / 10.0;
    p.drawLine(QPointF(0, y), QPointF(width(), y));
  }
  const double column = static_cast<double>(width()) / PointCount;
  p.setPen(QPen(QColor(0x8f, 0xe3, 0x88), 1));
  p.setBrush(QColor(0x3c, 0xb0, 0x4a, 150));
  for (int k = 0; k < PointCount; ++k) {
    const double top = pointFor(k, points_[static_cast<std::size_t>(k)]).y();
    // Each bar leaves 2 pixels on both sides of its column and reaches from its value's height
    // down to the bottom.
    p.drawRect(QRectF(column * k + 2, top, column - 4, height() - top));
  }
}

void GeneratorDrawing::drawAt(QPointF at) {
  // A reference into points_, so the stored point changes in place and only a changed value
  // repaints.
  int& point = points_[static_cast<std::size_t>(columnAt(at.x()))];
  const int value = valueAt(at.y());
  if (point == value) return;
  point = value;
  update();
}

void GeneratorDrawing::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  drawing_ = true;
  Q_EMIT drawingStarted();
  drawAt(event->position());
}

void GeneratorDrawing::mouseMoveEvent(QMouseEvent* event) {
  if (drawing_ && (event->buttons() & Qt::LeftButton)) drawAt(event->position());
}

void GeneratorDrawing::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !drawing_) return;
  drawing_ = false;
  Q_EMIT pointsDrawn(points_);
}

}  // namespace pw::gui
