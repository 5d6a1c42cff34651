#pragma once
// The joystick window's X/Y pad: a square scaled 0..127 on both axes with a crosshair. The left button sets the
// vertical value (127 at the top), the right button the horizontal one, both buttons both; each line of the
// crosshair shows one value. Releasing a button tells which axes were let go.

#include <QWidget>

namespace pw::gui {

class JoystickPad final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Maximum = 127;

  explicit JoystickPad(QWidget* parent = nullptr);

  // Moves the crosshair without telling anyone.
  void setHorizontal(int value);
  void setVertical(int value);
  int horizontal() const { return x_; }
  int vertical() const { return y_; }

  QSize sizeHint() const override { return {200, 200}; }

 Q_SIGNALS:
  void verticalMoved(int value);    // left button
  void horizontalMoved(int value);  // right button
  void released(bool vertical, bool horizontal);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void follow(const QMouseEvent& event);
  int scaledX(double px) const;
  int scaledY(double py) const;

  int x_ = 0;
  int y_ = 0;
};

}  // namespace pw::gui
