/*
 * Holds the slots of one bank-against-file comparison and a parallel vector of ticks, and presents
 * them as a table whose slot column carries the tick as a check box. Set_Slots replaces both and
 * ticks the differing slots. Select_Differing, Select_None and setData change only the ticks, and
 * each emits choiceChanged so the window can re-read chosen(). The free functions turn a slot's
 * field changes into the short summary and the full tooltip list.
 */
#include "gui/banks/bank_compare_model.h"

#include "gui/widgets/qt_text.h"

namespace pw::gui {

namespace {

// How many field names the summary spells out before it counts the rest.
constexpr int SummaryFields = 2;

QString changeLine(const FieldChange& change) {
  // A change with neither value set is listed by its name alone.
  if (change.before.empty() && change.after.empty()) return qText(placedFieldName(change));
  return QStringLiteral("%1: %2 \u2192 %3")
      .arg(qText(placedFieldName(change)), qText(change.before), qText(change.after));
}

}  // namespace

QString differencesSummary(const SlotComparison& slot) {
  QStringList names;
  // e.g. three changes give shown = 2 and "A, B (+1 more)". No changes give an empty string.
  const int shown = std::min<int>(SummaryFields, static_cast<int>(slot.changes.size()));
  for (int i = 0; i < shown; ++i) names << qText(placedFieldName(slot.changes[static_cast<std::size_t>(i)]));
  QString text = names.join(QStringLiteral(", "));
  if (static_cast<int>(slot.changes.size()) > shown)
    text += QStringLiteral(" (+%1 more)").arg(static_cast<int>(slot.changes.size()) - shown);
  return text;
}

QString differencesList(const SlotComparison& slot) {
  QStringList lines;
  for (const FieldChange& change : slot.changes) lines << changeLine(change);
  return lines.join(QLatin1Char('\n'));
}

BankCompareModel::BankCompareModel(QObject* parent) : QAbstractTableModel(parent) {}

void BankCompareModel::Set_Slots(std::vector<SlotComparison> slots) {
  beginResetModel();
  slots_ = std::move(slots);
  // chosen_ is kept the same length as slots_, because the other members index both with the same
  // row.
  chosen_.assign(slots_.size(), false);
  tickDiffering();
  endResetModel();
  // Emitted after endResetModel so that listeners read the new ticks.
  Q_EMIT choiceChanged();
}

void BankCompareModel::tickDiffering() {
  for (std::size_t row = 0; row < slots_.size(); ++row) chosen_[row] = slots_[row].differs();
}

void BankCompareModel::Select_Differing() {
  tickDiffering();
  // Only the check column changes, so one dataChanged over that column is enough. An empty model
  // has no valid indexes to name, so nothing is emitted.
  if (!slots_.empty()) Q_EMIT dataChanged(index(0, SlotColumn), index(rowCount() - 1, SlotColumn));
  Q_EMIT choiceChanged();
}

void BankCompareModel::Select_None() {
  chosen_.assign(slots_.size(), false);
  if (!slots_.empty()) Q_EMIT dataChanged(index(0, SlotColumn), index(rowCount() - 1, SlotColumn));
  Q_EMIT choiceChanged();
}

bool BankCompareModel::isChosen(int row) const {
  // Rows out of range read as unticked instead of indexing chosen_.
  return row >= 0 && row < rowCount() && chosen_[static_cast<std::size_t>(row)];
}

void BankCompareModel::Set_Chosen(int row, bool chosen) {
  (void)setData(index(row, SlotColumn), chosen ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

std::vector<int> BankCompareModel::chosen() const {
  std::vector<int> out;
  for (std::size_t row = 0; row < slots_.size(); ++row)
    if (chosen_[row]) out.push_back(slots_[row].slot);
  return out;
}

int BankCompareModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(slots_.size());
}

int BankCompareModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant BankCompareModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const SlotComparison& slot = slots_[static_cast<std::size_t>(index.row())];
  if (role == Qt::CheckStateRole && index.column() == SlotColumn)
    return chosen_[static_cast<std::size_t>(index.row())] ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::ToolTipRole && index.column() == DifferencesColumn && !slot.changes.empty())
    return differencesList(slot);
  // AccessibleTextRole gets the same text as the display, so screen readers hear the cell.
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  switch (index.column()) {
    // Slot numbers are padded to three digits: slot 7 shows as "007".
    case SlotColumn: return QStringLiteral("%1").arg(slot.slot, 3, 10, QLatin1Char('0'));
    case VerdictColumn: return qText(verdictText(slot.verdict));
    case InstrumentColumn: return qText(slot.instrumentName).trimmed();
    case FileColumn: return qText(slot.fileName).trimmed();
    case DifferencesColumn: return differencesSummary(slot);
    default: return {};
  }
}

bool BankCompareModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != SlotColumn || role != Qt::CheckStateRole) return false;
  const bool chosen = value.toInt() == Qt::Checked;
  // Setting a tick to the state it already has succeeds without emitting anything.
  if (chosen_[static_cast<std::size_t>(index.row())] == chosen) return true;
  chosen_[static_cast<std::size_t>(index.row())] = chosen;
  Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
  Q_EMIT choiceChanged();
  return true;
}

QVariant BankCompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case SlotColumn: return QStringLiteral("Slot");
    case VerdictColumn: return QStringLiteral("Verdict");
    case InstrumentColumn: return QStringLiteral("On Instrument");
    case FileColumn: return QStringLiteral("In File");
    case DifferencesColumn: return QStringLiteral("Differing Fields");
    default: return {};
  }
}

Qt::ItemFlags BankCompareModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only the slot column is checkable, and the other columns keep the default flags.
  if (index.isValid() && index.column() == SlotColumn) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

}  // namespace pw::gui
