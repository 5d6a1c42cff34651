#include "gui/widgets/grid_filter_box.h"

#include <QKeyEvent>

#include "gui/widgets/bank_grid.h"

namespace pw::gui {

GridFilterBox::GridFilterBox(BankGrid* grid, QWidget* parent) : QLineEdit(parent) {
  setObjectName(grid->objectName() + QStringLiteral("_filter"));
  setPlaceholderText(QStringLiteral("Filter by name"));
  setAccessibleName(QStringLiteral("Filter by name"));
  setToolTip(QStringLiteral("Shows only the rows whose name holds this text"));
  setClearButtonEnabled(true);
  connect(this, &QLineEdit::textChanged, grid, &BankGrid::setFilter);
}

void GridFilterBox::keyPressEvent(QKeyEvent* event) {
  // With text, Esc empties the box; an empty box lets the window have it (and close).
  if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
    clear();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace pw::gui
