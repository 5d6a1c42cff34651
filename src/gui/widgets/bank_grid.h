#pragma once
// The grid of a bank or library window: rows of slot and name over a BankGridModel, whole rows selected (one or a
// range), items dragged out and dropped in with their keys, a double click told with the item's key. Rows have
// one fixed height, so the view never measures them: tens of thousands of rows scroll at once.

#include <QList>
#include <QTableView>

#include "gui/widgets/bank_grid_model.h"

namespace pw::gui {

class BankGrid final : public QTableView {
  Q_OBJECT
 public:
  explicit BankGrid(QWidget* parent = nullptr);

  BankGridModel* rows() const { return model_; }
  // The grid's name travels with its drags, so a drop knows where the items came from.
  void setGridName(const QString& name);
  // Header clicks sort by slot or name (off for bank windows, whose rows are the instrument's slots).
  void setSortable(bool sortable);

  int currentItem() const;           // -1 for none
  QList<int> selectedItems() const;  // in the order shown
  // Makes the item current and selects its row, scrolled into view; false when it is not shown.
  bool selectItem(int item);
  // Selects the rows of the items from `first` to `last` as shown, `first` current.
  void selectRange(int first, int last);
  // Narrows the rows by name (see BankGridModel::setFilter); the current item stays current while it is shown.
  void setFilter(const QString& text);

 Q_SIGNALS:
  void currentItemChanged(int item);
  // Double click (or Enter) on an item's cell.
  void itemActivated(int item, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BankGridModel* model_;
};

}  // namespace pw::gui
