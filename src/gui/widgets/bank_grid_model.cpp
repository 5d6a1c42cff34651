/*
 * Keeps the grid's rows split into shown rows (rows_) and filtered-out rows (hidden_), each row
 * tagged with its place in slot order, plus a hash from item key to shown row. Setting rows or the
 * filter rebuilds that split inside a model reset, in the last sort order. sort reorders only the
 * shown rows, inside a layout change that carries persistent indexes along. Every change to rows_
 * ends in indexItems, so rowOfItem stays in step. Drags carry the objectName and item keys, and
 * drops become itemsDropped or filesDropped with a target key.
 */
#include "gui/widgets/bank_grid_model.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <algorithm>
#include <numeric>

namespace pw::gui {

BankGridModel::BankGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void BankGridModel::setRows(std::vector<SlotRow> rows) {
  beginResetModel();
  rows_.clear();
  hidden_.clear();
  rows_.reserve(rows.size());
  // order is the row's given position, e.g. the third row gets 2; the slot column sorts by it.
  for (SlotRow& row : rows) rows_.push_back({std::move(row), static_cast<int>(rows_.size())});
  // Sorting goes back to slot ascending, so the rows keep the order they were given.
  sortColumn_ = SlotColumn;
  sortOrder_ = Qt::AscendingOrder;
  // With no filter every row is shown in the given order, so only the index needs building.
  if (filter_.isEmpty()) {
    indexItems();
  } else {
    applyFilter();
  }
  endResetModel();
}

void BankGridModel::setHeaders(const QString& slot, const QString& name, const QStringList& details) {
  // A different number of detail headers changes columnCount and needs a reset; with the same
  // number, headerDataChanged is enough.
  const bool reshaped = details.size() != detailHeaders_.size();
  if (reshaped) beginResetModel();
  slotHeader_ = slot;
  nameHeader_ = name;
  detailHeaders_ = details;
  if (reshaped) {
    endResetModel();
  } else {
    Q_EMIT headerDataChanged(Qt::Horizontal, SlotColumn, columnCount() - 1);
  }
}

void BankGridModel::setFilter(const QString& text) {
  // The same text returns early, without a reset, so views keep their selection and scroll
  // position.
  if (text == filter_) return;
  beginResetModel();
  filter_ = text;
  applyFilter();
  endResetModel();
}

void BankGridModel::setFilterColumns(const QList<int>& columns) {
  beginResetModel();
  filterColumns_ = columns;
  applyFilter();
  endResetModel();
}

bool BankGridModel::matchesFilter(const SlotRow& row) const {
  if (filter_.isEmpty()) return true;
  // A row matches when the text of any filter column contains the filter. With no filter columns,
  // a nonempty filter hides every row.
  return std::any_of(filterColumns_.begin(), filterColumns_.end(),
                     [this, &row](int column) { return textOf(row, column).contains(filter_, Qt::CaseInsensitive); });
}

void BankGridModel::applyFilter() {
  // Shown and hidden rows are merged and stable-sorted in the last sort order, so a row that comes
  // back into view lands where a sort would put it.
  std::vector<Shown> all = std::move(rows_);
  all.reserve(all.size() + hidden_.size());
  for (Shown& shown : hidden_) all.push_back(std::move(shown));
  rows_.clear();
  hidden_.clear();
  std::stable_sort(all.begin(), all.end(), [this](const Shown& x, const Shown& y) {
    return sortOrder_ == Qt::AscendingOrder ? before(x, y, sortColumn_) : before(y, x, sortColumn_);
  });
  // Going through them in sorted order keeps both rows_ and hidden_ in that order.
  for (Shown& shown : all) (matchesFilter(shown.row) ? rows_ : hidden_).push_back(std::move(shown));
  indexItems();
}

bool BankGridModel::setName(int item, const QString& name) {
  const int row = rowOfItem(item);
  // A row that is not shown is renamed in place, with no signal, since it has no cell.
  if (row < 0) {
    const auto hidden =
        std::find_if(hidden_.begin(), hidden_.end(), [item](const Shown& shown) { return shown.row.item == item; });
    if (hidden == hidden_.end()) return false;
    hidden->row.name = name;
    return true;
  }
  rows_[static_cast<std::size_t>(row)].row.name = name;
  const QModelIndex cell = index(row, NameColumn);
  Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
  return true;
}

QString BankGridModel::textOf(const SlotRow& row, int column) {
  if (column == SlotColumn) return row.slot;
  if (column == NameColumn) return row.name;
  // Detail columns start at 2, so column 2 reads details[0]. value() gives an empty string past
  // the end.
  return row.details.value(column - NameColumn - 1);
}

void BankGridModel::indexItems() {
  rowOfItem_.clear();
  rowOfItem_.reserve(static_cast<qsizetype>(rows_.size()));
  for (std::size_t row = 0; row < rows_.size(); ++row) rowOfItem_.insert(rows_[row].row.item, static_cast<int>(row));
}

int BankGridModel::itemAt(int row) const {
  return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].row.item : -1;
}

int BankGridModel::rowOfItem(int item) const { return rowOfItem_.value(item, -1); }

int BankGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BankGridModel::columnCount(const QModelIndex& parent) const {
  // Slot, name and one column per detail header, e.g. three headers give 2 + 3 = 5 columns.
  return parent.isValid() ? 0 : NameColumn + 1 + static_cast<int>(detailHeaders_.size());
}

QVariant BankGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const SlotRow& row = rows_[static_cast<std::size_t>(index.row())].row;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return textOf(row, index.column());
    case Qt::TextAlignmentRole:
      return index.column() == SlotColumn ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case ItemRole: return row.item;
    default: return {};
  }
}

QVariant BankGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == SlotColumn) return slotHeader_;
  if (section == NameColumn) return nameHeader_;
  return detailHeaders_.value(section - NameColumn - 1);
}

Qt::ItemFlags BankGridModel::flags(const QModelIndex& index) const {
  // An invalid index is the empty space after the rows; it accepts drops so items can go to the
  // end.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;  // after the last row
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

bool BankGridModel::before(const Shown& x, const Shown& y, int column) const {
  // The slot column compares only order. Other columns compare their text ignoring case and fall
  // back to order, so equal texts stay in slot order.
  if (column != SlotColumn) {
    const int byText = textOf(x.row, column).compare(textOf(y.row, column), Qt::CaseInsensitive);
    if (byText != 0) return byText < 0;
  }
  return x.order < y.order;
}

void BankGridModel::sort(int column, Qt::SortOrder order) {
  sortColumn_ = column;
  sortOrder_ = order;
  // sorted lists old row numbers in their new order, e.g. [2, 0, 1] puts old row 2 first.
  std::vector<int> sorted(rows_.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  const auto before = [this, column](int a, int b) {
    return this->before(rows_[static_cast<std::size_t>(a)], rows_[static_cast<std::size_t>(b)], column);
  };
  if (order == Qt::AscendingOrder) {
    std::sort(sorted.begin(), sorted.end(), before);
  } else {
    std::sort(sorted.begin(), sorted.end(), [&before](int a, int b) { return before(b, a); });
  }

  Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> newRowOf(rows_.size());
  // newRowOf is the inverse of that: for [2, 0, 1] it is [1, 2, 0], each old row's new place.
  for (std::size_t to = 0; to < sorted.size(); ++to) newRowOf[static_cast<std::size_t>(sorted[to])] = int(to);
  // Persistent indexes, such as the selection and the current cell, move to their rows' new places
  // before layoutChanged, so the selection follows the items.
  const QModelIndexList persistent = persistentIndexList();
  QModelIndexList moved;
  moved.reserve(persistent.size());
  for (const QModelIndex& index : persistent) {
    moved.append(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
  }
  std::vector<Shown> reordered;
  reordered.reserve(rows_.size());
  for (const int from : sorted) reordered.push_back(std::move(rows_[static_cast<std::size_t>(from)]));
  rows_ = std::move(reordered);
  indexItems();
  changePersistentIndexList(persistent, moved);
  Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QStringList BankGridModel::mimeTypes() const { return {MimeType, QStringLiteral("text/uri-list")}; }

QMimeData* BankGridModel::mimeData(const QModelIndexList& indexes) const {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(indexes.size()));
  for (const QModelIndex& index : indexes) {
    if (index.isValid()) rows.push_back(index.row());
  }
  // Indexes come one per cell, so a row with five selected cells appears five times. Sort and
  // unique leave each row once, in display order.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QList<int> items;
  items.reserve(static_cast<qsizetype>(rows.size()));
  for (const int row : rows) items.append(itemAt(row));

  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // readDrag reads these same two values back in the same order.
  out << objectName() << items;
  auto* data = new QMimeData;
  data->setData(MimeType, bytes);
  return data;
}

bool BankGridModel::readDrag(const QMimeData& data, QString* source, QList<int>* items) {
  if (!data.hasFormat(MimeType)) return false;
  QDataStream in(data.data(MimeType));
  QString name;
  QList<int> keys;
  in >> name >> keys;
  // A stream that fails to read both values is treated as not being a grid's drag.
  if (in.status() != QDataStream::Ok) return false;
  if (source != nullptr) *source = name;
  if (items != nullptr) *items = keys;
  return true;
}

Qt::DropActions BankGridModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::DropActions BankGridModel::supportedDragActions() const { return Qt::CopyAction | Qt::MoveAction; }

bool BankGridModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent) const {
  Q_UNUSED(action);
  Q_UNUSED(row);
  Q_UNUSED(column);
  Q_UNUSED(parent);
  // Grid drags and URL drags are accepted anywhere; dropTarget decides the position.
  return data != nullptr && (data->hasFormat(MimeType) || data->hasUrls());
}

int BankGridModel::dropTarget(int row, const QModelIndex& parent) const {
  // Dropped on an item: before it. Between rows: before the row below. Past the end: -1.
  if (parent.isValid()) return itemAt(parent.row());
  // Past the end, row is -1 or rowCount, and itemAt turns either into -1.
  return itemAt(row);
}

bool BankGridModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
  // dropTarget only reads rows, so the target key is worked out before any signal is sent.
  if (action == Qt::IgnoreAction || !canDropMimeData(data, action, row, column, parent)) return false;
  const int target = dropTarget(row, parent);
  QString source;
  QList<int> items;
  if (readDrag(*data, &source, &items)) {
    Q_EMIT itemsDropped(source, items, target);
    return true;
  }
  // Anything that readDrag rejects is reported as files, from its URLs.
  Q_EMIT filesDropped(data->urls(), target);
  return true;
}

}  // namespace pw::gui
