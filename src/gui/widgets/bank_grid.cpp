/*
 * A table view over its own BankGridModel that selects whole rows and converts rows to the model's
 * item keys for every signal and query. A change of current row and a double click are reported as
 * items, and Enter on the current cell is reported like a double click. Selecting goes through the
 * model's item-to-row lookup, so an item that is filtered out cannot be selected.
 */
#include "gui/widgets/bank_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace pw::gui {

BankGrid::BankGrid(QWidget* parent) : QTableView(parent), model_(new BankGridModel(this)) {
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setShowGrid(false);
  setAlternatingRowColors(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDragDropOverwriteMode(false);
  setDefaultDropAction(Qt::CopyAction);

  QHeaderView* rowsHeader = verticalHeader();
  rowsHeader->hide();
  rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
  // Every section is fixed at the font height plus 4 pixels.
  rowsHeader->setDefaultSectionSize(fontMetrics().height() + 4);
  QHeaderView* columns = horizontalHeader();
  columns->setStretchLastSection(true);
  columns->setHighlightSections(false);
  columns->setSectionResizeMode(BankGridModel::SlotColumn, QHeaderView::Fixed);
  // The slot column is sized to the text U:0000 plus 12 pixels of margin.
  columns->resizeSection(BankGridModel::SlotColumn, fontMetrics().horizontalAdvance(QStringLiteral("U:0000")) + 12);

  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { Q_EMIT currentItemChanged(model_->itemAt(current.row())); });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { Q_EMIT itemActivated(model_->itemAt(index.row()), index.column()); });
}

void BankGrid::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter is taken only when there is a current cell and no editor is open; otherwise the base
  // view handles the key.
  if (enter && currentIndex().isValid() && state() != QAbstractItemView::EditingState) {
    Q_EMIT itemActivated(currentItem(), currentIndex().column());
    return;
  }
  QTableView::keyPressEvent(event);
}

void BankGrid::setGridName(const QString& name) {
  setObjectName(name);
  // mimeData writes the model's objectName into each drag, so the model must carry the name too.
  model_->setObjectName(name);
}

void BankGrid::setSortable(bool sortable) {
  setSortingEnabled(sortable);
  horizontalHeader()->setSortIndicatorShown(sortable);
}

int BankGrid::currentItem() const { return model_->itemAt(currentIndex().row()); }

QList<int> BankGrid::selectedItems() const {
  QModelIndexList rows = selectionModel()->selectedRows();
  // selectedRows has no set order; sorting by row gives display order.
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QList<int> items;
  items.reserve(rows.size());
  for (const QModelIndex& index : rows) items.append(model_->itemAt(index.row()));
  return items;
}

bool BankGrid::selectItem(int item) {
  const int row = model_->rowOfItem(item);
  if (row < 0) return false;
  const QModelIndex index = model_->index(row, BankGridModel::NameColumn);
  // ClearAndSelect with Rows drops any earlier selection and selects the whole row.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(index);
  return true;
}

void BankGrid::selectRange(int first, int last) {
  const int from = model_->rowOfItem(first);
  const int to = model_->rowOfItem(last);
  if (from < 0 || to < 0) return;
  // The range runs from the lower row to the higher one across every column, whatever order first
  // and last come in. Then the current index moves to first without changing the selection.
  const QItemSelection range(model_->index(std::min(from, to), 0),
                             model_->index(std::max(from, to), model_->columnCount() - 1));
  selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  selectionModel()->setCurrentIndex(model_->index(from, BankGridModel::NameColumn), QItemSelectionModel::NoUpdate);
  scrollTo(model_->index(from, BankGridModel::NameColumn));
}

void BankGrid::setFilter(const QString& text) {
  // The current item is saved before the filter resets the model, since a reset loses the current
  // index. Reselecting keeps it when it is still shown.
  const int current = currentItem();
  model_->setFilter(text);
  if (current >= 0) selectItem(current);
}

}  // namespace pw::gui
