/*
 * A clickable picture base: it paints a dark rounded frame and lets the subclass draw inside it
 * through `drawPicture`. When focused, a dotted focus ring is drawn on top.
 */
#include "gui/sound_editing/picture_button.h"

#include <QPainter>

namespace pw::gui {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  // Strong focus lets both Tab and a click give it keyboard focus.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(palette().color(QPalette::Mid), 1));
  p.setBrush(QColor(0x1d, 0x23, 0x2b));
  p.drawRoundedRect(frame, 3, 3);
  // Saving and restoring keeps the pen and brush changes the subclass makes away from the focus
  // ring drawn afterwards.
  p.save();
  drawPicture(p);
  p.restore();
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 3, 3);
  }
}

}  // namespace pw::gui
