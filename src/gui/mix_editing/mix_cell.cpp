/*
 * A sunken, focusable label used as a cell. When selected it swaps to the highlight palette roles.
 * Mouse and key input become clicked, doubleClicked and rightClicked signals for whoever owns the
 * cell.
 */
#include "gui/mix_editing/mix_cell.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace pw::gui {

MixCell::MixCell(QWidget* parent) : QLabel(parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setForegroundRole(QPalette::Text);
  setMargin(1);
}

void MixCell::setSelected(bool selected) {
  selected_ = selected;
  setBackgroundRole(selected ? QPalette::Highlight : QPalette::Base);
  setForegroundRole(selected ? QPalette::HighlightedText : QPalette::Text);
}

void MixCell::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Q_EMIT clicked();
  } else if (event->button() == Qt::RightButton) {
    Q_EMIT rightClicked(event->globalPosition().toPoint());
  }
  // Every button press is accepted, so presses on the cell never reach its parent.
  event->accept();
}

void MixCell::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
  event->accept();
}

void MixCell::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    // Space, Return and Enter act as a left click.
    case Qt::Key_Enter: Q_EMIT clicked(); return;
    // The Menu key reports the cell's centre in global coordinates, the same kind of point a right
    // click reports.
    case Qt::Key_Menu: Q_EMIT rightClicked(mapToGlobal(rect().center())); return;
    default: QLabel::keyPressEvent(event);
  }
}

}  // namespace pw::gui
