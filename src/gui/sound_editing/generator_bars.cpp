#include "gui/sound_editing/generator_bars.h"

#include <QPainter>
#include <algorithm>

namespace pw::gui {

namespace {

constexpr double Margin = 3.0;
constexpr double HighestPoint = 100.0;

}  // namespace

GeneratorBars::GeneratorBars(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void GeneratorBars::setPoints(const Points& points) {
  points_ = points;
  update();
}

QRectF GeneratorBars::bar(int k) const {
  const double slot = (width() - 2 * Margin) / PointCount;
  const double floor = height() - Margin;
  const double height = (floor - Margin) * std::clamp(points_[static_cast<std::size_t>(k)], 0, 100) / HighestPoint;
  return {Margin + slot * k + 1, floor - height, slot - 2, height};
}

void GeneratorBars::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.setBrush(QColor(0x1d, 0x23, 0x2b));
  p.drawRoundedRect(frame, 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe0, 0xa4, 0x3a));
  for (int k = 0; k < PointCount; ++k) p.drawRect(bar(k));
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 3, 3);
  }
}

}  // namespace pw::gui
