#pragma once
// The rows of a bank or library grid: a slot label and a name per item, one row each. The model is all the grid
// keeps: no widget per cell, so a library of tens of thousands of items scrolls and sorts at once.
//
// Every row carries the caller's key of its item (its place in the bank or library list), which stays with the
// row through sorting: selections, double clicks and drops speak of items by that key. Drags carry the keys and
// the grid's objectName as mime data; what a drop does (swap, copy, write) is the window's to decide.

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <vector>

namespace pw::gui {

struct SlotRow {
  int item = 0;  // the caller's key of the item
  QString slot;  // "000", "U:012", "7", ...
  QString name;
  QStringList details;  // the texts of the columns after the name, as many as the grid has detail headers
};

class BankGridModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { SlotColumn = 0, NameColumn = 1 };
  static constexpr int ItemRole = Qt::UserRole + 1;  // data(): the row's item key
  static inline const QString MimeType = QStringLiteral("application/x-patchwright-slots");

  explicit BankGridModel(QObject* parent = nullptr);

  // Replaces every row; the order given is the slot order the slot column sorts back to. The filter stays.
  void setRows(std::vector<SlotRow> rows);
  // One column per detail header follows the name column.
  void setHeaders(const QString& slot, const QString& name, const QStringList& details = {});
  // Shows only the rows whose name (or the text of another of `columns`) holds the text, ignoring case; an empty
  // text shows every row. Hidden rows keep their place in the order.
  void setFilter(const QString& text);
  const QString& filter() const { return filter_; }
  void setFilterColumns(const QList<int>& columns);
  int hiddenCount() const { return static_cast<int>(hidden_.size()); }
  // Renames the item, shown or filtered out (false: no such item).
  bool setName(int item, const QString& name);

  int itemAt(int row) const;      // -1 off the rows
  int rowOfItem(int item) const;  // -1 when not shown
  const SlotRow& rowAt(int row) const { return rows_[static_cast<std::size_t>(row)].row; }

  // Reads the keys and the grid name out of dragged mime data; false when it is not a grid's drag.
  static bool readDrag(const QMimeData& data, QString* source, QList<int>* items);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Slot column: back to slot order; name and detail columns: by their text, ignoring case, equal texts in slot
  // order.
  void sort(int column, Qt::SortOrder order) override;

  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override;
  Qt::DropActions supportedDragActions() const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 Q_SIGNALS:
  // Items of the grid `source` were dropped before the item `target` (-1: after the last row).
  void itemsDropped(const QString& source, const QList<int>& items, int target);
  // Files from the desktop were dropped before the item `target` (-1: after the last row).
  void filesDropped(const QList<QUrl>& files, int target);

 private:
  struct Shown {
    SlotRow row;
    int order = 0;  // place in slot order
  };
  void indexItems();
  int dropTarget(int row, const QModelIndex& parent) const;
  static QString textOf(const SlotRow& row, int column);
  bool before(const Shown& x, const Shown& y, int column) const;
  bool matchesFilter(const SlotRow& row) const;
  // Puts every row, shown or hidden, in the last sort order and splits them by the filter again.
  void applyFilter();

  std::vector<Shown> rows_;    // shown
  std::vector<Shown> hidden_;  // filtered out
  QStringList detailHeaders_;
  QString filter_;
  QList<int> filterColumns_{NameColumn};
  int sortColumn_ = SlotColumn;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  QHash<int, int> rowOfItem_;
  QString slotHeader_;
  QString nameHeader_;
};

}  // namespace pw::gui
