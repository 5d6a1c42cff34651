#pragma once
// The rows of the bank against file window: one per slot with its verdict, the two names, the differing fields
// (a summary; the whole list in the tooltip) and a tick saying whether the file's item is to be sent.

#include <QAbstractTableModel>
#include <vector>

#include "core/files/bank_file_comparison.h"

namespace pw::gui {

class BankCompareModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { SlotColumn, VerdictColumn, InstrumentColumn, FileColumn, DifferencesColumn, ColumnCount };

  explicit BankCompareModel(QObject* parent = nullptr);

  // Shows a new comparison; the slots a send would mend (renamed, changed, missing on the instrument) are ticked.
  void Set_Slots(std::vector<SlotComparison> slots);
  const std::vector<SlotComparison>& slots() const { return slots_; }

  void Select_Differing();
  void Select_None();
  bool isChosen(int row) const;
  void Set_Chosen(int row, bool chosen);
  // The ticked slots, in slot order.
  std::vector<int> chosen() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 Q_SIGNALS:
  void choiceChanged();

 private:
  void tickDiffering();

  std::vector<SlotComparison> slots_;
  std::vector<bool> chosen_;
};

// "Filter Frq, Volume (+3 more)": the first two differing fields of a slot.
QString differencesSummary(const SlotComparison& slot);
// One line per differing field: "Parameter: before -> after".
QString differencesList(const SlotComparison& slot);

}  // namespace pw::gui
