#pragma once
// The tracking generator's eleven points as bars, each as high as its value (0..100). A click (or Space) opens the
// tracking generator window.

#include <array>
#include "gui/sound_editing/picture_button.h"

namespace pw::gui {

class GeneratorBars final : public PictureButton {
  Q_OBJECT
 public:
  static constexpr int PointCount = 11;
  using Points = std::array<int, PointCount>;

  explicit GeneratorBars(QWidget* parent = nullptr);

  void setPoints(const Points& points);
  const Points& points() const { return points_; }
  // Bar k as drawn, in widget coordinates.
  QRectF bar(int k) const;

  QSize sizeHint() const override { return {180, 70}; }

 protected:
  void drawPicture(QPainter& painter) override;

 private:
  Points points_{};
};

}  // namespace pw::gui
