#pragma once
// The envelope drawn large, with its five handles: the line runs from the origin through the handles, and the
// left button drags the handle under the pointer. The graph only reports the drag (in graph units, see
// envelope_geometry.h); the window turns it into stage values and sends them.

#include <QWidget>

#include "gui/envelopes/envelope_geometry.h"

namespace pw::gui {

class EnvelopeGraph final : public QWidget {
  Q_OBJECT
 public:
  explicit EnvelopeGraph(QWidget* parent = nullptr);

  void setValues(const EnvelopeValues& values);
  const EnvelopeValues& values() const { return values_; }

  // Graph units to widget coordinates and back.
  QPointF toWidget(QPointF graph) const;
  QPointF toGraph(QPointF widget) const;
  // Handle k in widget coordinates.
  QPointF handleAt(int handle) const;
  int draggedHandle() const { return dragged_; }

  QSize sizeHint() const override { return {520, 220}; }
  QSize minimumSizeHint() const override { return {300, 140}; }

 Q_SIGNALS:
  // The left button went down on a handle.
  void handlePressed(int handle);
  // A pressed handle was moved to `to` (graph units).
  void handleDragged(int handle, QPointF to);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int handleNear(QPointF widget) const;
  QRectF plot() const;

  EnvelopeValues values_{};
  int dragged_ = -1;
};

}  // namespace pw::gui
