#pragma once
// A picture of the amplifier's velocity curve: loudness over key velocity for each of the thirteen curves (linear,
// the crossfade zones, inverted, maximum, minimum). A click (or Space) opens the list of curves.

#include "gui/sound_editing/picture_button.h"

namespace pw::gui {

class VelocityCurvePicture final : public PictureButton {
  Q_OBJECT
 public:
  explicit VelocityCurvePicture(QWidget* parent = nullptr);

  void setCurve(int curve);
  int curve() const { return curve_; }
  // Loudness 0..1 of the curve at velocity 0..1.
  static double loudness(int curve, double velocity);

  QSize sizeHint() const override { return {64, 40}; }

 protected:
  void drawPicture(QPainter& painter) override;

 private:
  int curve_ = 0;
};

}  // namespace pw::gui
