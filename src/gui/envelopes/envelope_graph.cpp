/*
 * Paints the envelope and turns left-button drags of its handles into signals. Graph units map
 * linearly onto the widget inside an 8-pixel margin, Width across and Height down. handleAt()
 * places the handles, and toGraph() maps the pointer back. A press takes the nearest handle within
 * GrabDistance and emits handlePressed. Each move with the button held, and the release, emit
 * handleDragged in graph units; the release then ends the drag.
 */
#include "gui/envelopes/envelope_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pw::gui {

namespace {

constexpr double Margin = 8.0;
constexpr double HandleRadius = 4.5;
// How far from a handle a press still takes it.
constexpr double GrabDistance = 9.0;

}  // namespace

EnvelopeGraph::EnvelopeGraph(QWidget* parent) : QWidget(parent) {
  // paintEvent fills the whole rectangle, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  // The envelope window listens for the context-menu request to offer another Sound.
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void EnvelopeGraph::setValues(const EnvelopeValues& values) {
  // Equal values skip the repaint.
  if (values == values_) return;
  values_ = values;
  update();
}

QRectF EnvelopeGraph::plot() const { return QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin); }

QPointF EnvelopeGraph::toWidget(QPointF graph) const {
  const QRectF area = plot();
  // With a 520-pixel widget the plot is 504 wide, so the widest x (4950) lands at area.left() +
  // 504.
  return {area.left() + graph.x() * area.width() / envelope_geometry::Width,
          area.top() + graph.y() * area.height() / envelope_geometry::Height};
}

QPointF EnvelopeGraph::toGraph(QPointF widget) const {
  const QRectF area = plot();
  return {(widget.x() - area.left()) * envelope_geometry::Width / area.width(),
          (widget.y() - area.top()) * envelope_geometry::Height / area.height()};
}

QPointF EnvelopeGraph::handleAt(int handle) const {
  return toWidget(envelope_geometry::handles(values_)[static_cast<std::size_t>(handle)]);
}

int EnvelopeGraph::handleNear(QPointF widget) const {
  // Handles that sit on each other give the later one, so a stage of 0 can still be pulled open to the right.
  int nearest = -1;
  double best = GrabDistance;
  for (int k = 0; k < envelope_geometry::HandleCount; ++k) {
    const double distance = std::hypot(handleAt(k).x() - widget.x(), handleAt(k).y() - widget.y());
    if (distance <= best) {
      best = distance;
      nearest = k;
    }
  }
  return nearest;
}

void EnvelopeGraph::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0x12, 0x1c, 0x14));
  const QRectF area = plot();
  p.setPen(QPen(QColor(0x2f, 0x4a, 0x33), 1, Qt::DotLine));
  // Four dotted lines split the height into fifths; the base line is drawn solid below.
  for (int k = 1; k < 5; ++k) {
    const double y = area.top() + area.height() * k / 5;
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  p.drawLine(area.bottomLeft(), area.bottomRight());

  QPolygonF line;
  // The line starts at the origin on the base line, before handle 0.
  line << toWidget({0.0, envelope_geometry::Height});
  for (int k = 0; k < envelope_geometry::HandleCount; ++k) line << handleAt(k);
  QPainterPath fill;
  fill.addPolygon(line);
  // Closing the path runs back along the base line, so the fill covers the area under the
  // envelope.
  fill.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3c, 0xb0, 0x4a, 60));
  p.drawPath(fill);
  p.setPen(QPen(QColor(0x8f, 0xe3, 0x88), 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(line);

  for (int k = 0; k < envelope_geometry::HandleCount; ++k) {
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xd8), 1.2));
    // The handle being dragged is drawn in the highlight colour.
    p.setBrush(k == dragged_ ? QColor(0xff, 0xc8, 0x40) : QColor(0x26, 0x60, 0x2c));
    p.drawEllipse(handleAt(k), HandleRadius, HandleRadius);
  }
}

void EnvelopeGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // A press away from every handle leaves dragged_ at -1, so no signal is sent and moves are
  // ignored.
  dragged_ = handleNear(event->position());
  if (dragged_ >= 0) {
    Q_EMIT handlePressed(dragged_);
    update();
  }
}

void EnvelopeGraph::mouseMoveEvent(QMouseEvent* event) {
  // Moves without the left button held are ignored, even while a handle is set.
  if (dragged_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
  Q_EMIT handleDragged(dragged_, toGraph(event->position()));
}

void EnvelopeGraph::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragged_ >= 0) {
    // The release point is reported once more before the drag ends, so the final value matches the
    // drop point.
    Q_EMIT handleDragged(dragged_, toGraph(event->position()));
    dragged_ = -1;
    update();
  }
}

}  // namespace pw::gui
