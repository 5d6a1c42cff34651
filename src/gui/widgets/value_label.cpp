/*
 * Sets up the sunken, centred value panel and turns left-button presses and releases into its
 * signals; other buttons go on to QLabel.
 */
#include "gui/widgets/value_label.h"

#include <QMouseEvent>

namespace pw::gui {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The panel is wide enough for a minus sign and three digits, plus 8 pixels for the frame.
  setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 8);
}

void ValueLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Q_EMIT pressed();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

void ValueLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // A release that ends outside the label emits no clicked, but the event is still taken here.
    if (rect().contains(event->position().toPoint())) Q_EMIT clicked();
    event->accept();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace pw::gui
