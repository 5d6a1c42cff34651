#pragma once
// The bar of one keyboard zone: keys 0..127 side by side, a thick line from the low to the high key. The left
// button drags the low end, the right button the high end; the bar only tells where the pointer is, in keys from
// key 0, and leaves the rounding and the record to its owner.

#include <QColor>
#include <QWidget>

#include "session/keyboard_zones.h"

namespace pw::gui {

class ZoneBar final : public QWidget {
  Q_OBJECT
 public:
  explicit ZoneBar(QWidget* parent = nullptr);

  void setRange(int low, int high);
  void setLineColor(const QColor& color);
  int low() const { return low_; }
  int high() const { return high_; }
  // The place of a key on the bar, and a place on the bar in keys (fractions between keys).
  double xOfKey(double key) const;
  double keysAt(double x) const;

  QSize sizeHint() const override { return {520, 14}; }
  QSize minimumSizeHint() const override { return {260, 10}; }

 Q_SIGNALS:
  void pressed();
  void dragged(pw::ZoneEnd end, double keys);
  void released(pw::ZoneEnd end);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int low_ = 0;
  int high_ = ZoneKeyMax;
  QColor color_{Qt::blue};
};

}  // namespace pw::gui
