#pragma once
// A small picture drawn from values that works as a button: a dark frame, the picture, a focus ring. A click (or
// Space) opens whatever the picture stands for. The envelope thumbnails, the generator bars and the velocity
// curve are ones.

#include <QAbstractButton>

namespace pw::gui {

class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent = nullptr);

 protected:
  static constexpr double Margin = 3.0;
  void paintEvent(QPaintEvent* event) final;
  // Draws the picture inside the frame (antialiased).
  virtual void drawPicture(QPainter& painter) = 0;
};

}  // namespace pw::gui
