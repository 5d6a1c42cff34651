#pragma once
// A sunken label that shows a value and answers the mouse: `pressed` when the button goes down on it, `clicked`
// when it comes up again over the label. The value panels of sliders and the drag labels are made of it.

#include <QLabel>

namespace pw::gui {

class ValueLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ValueLabel(QWidget* parent = nullptr);

 Q_SIGNALS:
  void pressed();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace pw::gui
