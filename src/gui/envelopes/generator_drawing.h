#pragma once
// The tracking generator's eleven points as bars that the left button draws:
// the bar under the pointer takes the height of the pointer (100 at the top and
// above, 0 at the bottom and below) and is shown at once; releasing the button
// hands the drawn points over to be sent.

#include <QWidget>
#include <array>

namespace pw::gui {

class GeneratorDrawing final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int PointCount = 11;
  static constexpr int Maximum = 100;
  using Points = std::array<int, PointCount>;

  explicit GeneratorDrawing(QWidget* parent = nullptr);

  void setPoints(const Points& points);
  const Points& points() const { return points_; }
  bool drawing() const { return drawing_; }
  // Column k and the value a point at `at` (widget coordinates) draws.
  int columnAt(double x) const;
  int valueAt(double y) const;
  // The middle of bar k's column, at the height of `value`.
  QPointF pointFor(int k, int value) const;

  QSize sizeHint() const override { return {330, 160}; }

 Q_SIGNALS:
  // The left button went down: a drawing begins.
  void drawingStarted();
  // The button was released over the drawing: these are the points drawn.
  void pointsDrawn(const Points& points);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void drawAt(QPointF at);

  Points points_{};
  bool drawing_ = false;
};

}  // namespace pw::gui
