#include "gui/sound_editing/velocity_curve_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pw::gui {

namespace {

constexpr int Steps = 48;

// Curves 1..9 are the crossfades: zone `zone` of `zones` ("2of3XFD" is zone 2 of 3), loud in its own part of the
// velocity range and fading into its neighbours.
struct Crossfade {
  int zone = 0;
  int zones = 0;
};
constexpr Crossfade crossfades[] = {{1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};

}  // namespace

VelocityCurvePicture::VelocityCurvePicture(QWidget* parent) : PictureButton(parent) {}

void VelocityCurvePicture::setCurve(int curve) {
  curve_ = curve;
  update();
}

double VelocityCurvePicture::loudness(int curve, double velocity) {
  switch (curve) {
    case 0: return velocity;
    case 10: return 1.0 - velocity;
    case 11: return 1.0;
    case 12: return 0.15;
    default: break;
  }
  if (curve < 1 || curve > 9) return velocity;
  const Crossfade fade = crossfades[curve - 1];
  const double width = 1.0 / fade.zones;
  const double centre = (fade.zone - 0.5) * width;
  // Flat in the middle of the zone, fading over half a zone on each side; the outer zones stay loud to the end.
  const double distance = std::abs(velocity - centre) - width / 4;
  const bool outerEdge = (fade.zone == 1 && velocity < centre) || (fade.zone == fade.zones && velocity > centre);
  if (distance <= 0 || outerEdge) return 1.0;
  return std::max(0.0, 1.0 - distance / (width / 2));
}

void VelocityCurvePicture::drawPicture(QPainter& p) {
  const double left = Margin;
  const double right = width() - Margin;
  const double top = Margin;
  const double bottom = height() - Margin;
  QPolygonF line;
  for (int i = 0; i <= Steps; ++i) {
    const double velocity = double(i) / Steps;
    line << QPointF(left + (right - left) * velocity, bottom - (bottom - top) * loudness(curve_, velocity));
  }
  p.setPen(QPen(QColor(0x7f, 0xc8, 0xf8), 1.6));
  p.drawPolyline(line);
}

}  // namespace pw::gui
