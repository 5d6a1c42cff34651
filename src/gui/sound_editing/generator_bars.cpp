/*
 * Draws eleven bars side by side in equal slots, each as high as its value clamped to 0..100,
 * inside the PictureButton frame.
 */
#include "gui/sound_editing/generator_bars.h"

#include <QPainter>
#include <algorithm>

namespace pw::gui {

namespace {

constexpr double HighestPoint = 100.0;

}  // namespace

GeneratorBars::GeneratorBars(QWidget* parent) : PictureButton(parent) {}

void GeneratorBars::setPoints(const Points& points) {
  points_ = points;
  update();
}

QRectF GeneratorBars::bar(int k) const {
  const double slot = (width() - 2 * Margin) / PointCount;
  const double floor = height() - Margin;
  // The height is a share of the inner height: with 50 pixels, a value of 40 gives 20; values
  // above 100 draw full and values below 0 draw nothing.
  const double height = (floor - Margin) * std::clamp(points_[static_cast<std::size_t>(k)], 0, 100) / HighestPoint;
  // The one-pixel inset on each side leaves a two-pixel gap between neighbouring bars.
  return {Margin + slot * k + 1, floor - height, slot - 2, height};
}

void GeneratorBars::drawPicture(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xe0, 0xa4, 0x3a));
  for (int k = 0; k < PointCount; ++k) p.drawRect(bar(k));
}

}  // namespace pw::gui
