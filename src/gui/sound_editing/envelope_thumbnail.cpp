#include "gui/sound_editing/envelope_thumbnail.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace pw::gui {

namespace {

constexpr double Margin = 3.0;
// Delay 100 plus four stages of 99: the longest envelope fills the width.
constexpr double LongestEnvelope = 100 + 4 * 99;
constexpr double HighestLevel = 99;

}  // namespace

EnvelopeThumbnail::EnvelopeThumbnail(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void EnvelopeThumbnail::setStages(const EnvelopeStages& stages) {
  stages_ = stages;
  update();
}

QPolygonF EnvelopeThumbnail::outline() const {
  const double unit = (width() - 2 * Margin) / LongestEnvelope;
  const double base = height() - Margin;
  const double top = Margin;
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

void EnvelopeThumbnail::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.setBrush(QColor(0x1d, 0x23, 0x2b));
  p.drawRoundedRect(frame, 3, 3);
  const QPolygonF line = outline();
  QPainterPath area;
  area.addPolygon(line);
  area.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3c, 0xb0, 0x4a, 70));
  p.drawPath(area);
  p.setPen(QPen(QColor(0x8f, 0xe3, 0x88), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(line);
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 3, 3);
  }
}

}  // namespace pw::gui
