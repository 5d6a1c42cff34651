/*
 * Turns one envelope's stage values into a six-corner line scaled to the widget, then fills the
 * area under that line and strokes it inside the PictureButton frame. `setStages` stores new
 * values and schedules a repaint; `outline` is recomputed on every paint from the current size.
 */
#include "gui/sound_editing/envelope_thumbnail.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace pw::gui {

namespace {

// Delay 100 plus four stages of 99: the longest envelope fills the width.
constexpr double LongestEnvelope = 100 + 4 * 99;
constexpr double HighestLevel = 99;

}  // namespace

EnvelopeThumbnail::EnvelopeThumbnail(QWidget* parent) : PictureButton(parent) {}

void EnvelopeThumbnail::setStages(const EnvelopeStages& stages) {
  stages_ = stages;
  update();
}

QPolygonF EnvelopeThumbnail::outline() const {
  // Pixels per time unit: an inner width of 496 pixels gives exactly one pixel per unit, so stage
  // times summing to 496 reach the right margin.
  const double unit = (width() - 2 * Margin) / LongestEnvelope;
  const double base = height() - Margin;
  const double top = Margin;
  // Only sustain is clamped, to 0..99: 0 sits on the base line, 99 at the top.
  const double sustain = base - (base - top) * std::clamp(stages_.sustain, 0, 99) / HighestLevel;
  double x = Margin;
  QPolygonF line;
  line << QPointF(x, base);
  x += unit * stages_.delay;
  line << QPointF(x, base);
  x += unit * stages_.attack;
  line << QPointF(x, top);
  x += unit * stages_.decay;
  line << QPointF(x, sustain);
  x += unit * stages_.sustainDecay;
  line << QPointF(x, sustain);
  x += unit * stages_.release;
  line << QPointF(x, base);
  return line;
}

void EnvelopeThumbnail::drawPicture(QPainter& p) {
  const QPolygonF line = outline();
  QPainterPath area;
  area.addPolygon(line);
  // Closing joins the last corner, on the base line, back to the first, so the fill covers the
  // area under the line.
  area.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3c, 0xb0, 0x4a, 70));
  p.drawPath(area);
  p.setPen(QPen(QColor(0x8f, 0xe3, 0x88), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(line);
}

}  // namespace pw::gui
