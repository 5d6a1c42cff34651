#pragma once
// The rows of the MIDI monitor window: what the link's monitor ring has recorded, taken from it in batches (the
// window asks a few times a second), read once into a line of meaning, and shown through a filter by direction,
// port and kind. The model keeps a bounded number of rows of its own, so the ring may go round meanwhile.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "midi/monitor/midi_monitor.h"

namespace pw::gui {

struct MonitorRow {
  std::uint64_t sequence = 0;
  Milliseconds time{0};
  MonitorDirection direction = MonitorDirection::In;
  QString port;
  MessageKind kind = MessageKind::OtherSysEx;
  QString meaning;
  Bytes bytes;
};

// Which rows are shown; an empty part lets everything through.
struct MonitorFilter {
  std::optional<MonitorDirection> direction;
  QString port;
  std::optional<MessageKind> kind;
  bool accepts(const MonitorRow& row) const;
};

class MonitorTableModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { TimeColumn, DirectionColumn, PortColumn, KindColumn, MeaningColumn, BytesColumn, ColumnCount };
  static constexpr std::size_t RowLimit = 20000;
  static constexpr int BytesShown = 24;  // the bytes column shows this many, the rest as a count

  explicit MonitorTableModel(const MidiMonitor& monitor, QObject* parent = nullptr);

  // Takes what the ring has recorded since the last time; returns the number of new rows (shown or not).
  std::size_t Take_New();
  // Forgets every row (the ring is left as it is).
  void Clear();
  void Set_Filter(const MonitorFilter& filter);
  const MonitorFilter& filter() const { return filter_; }

  // The rows the filter lets through, and all rows.
  int shownCount() const { return static_cast<int>(shown_.size()); }
  std::size_t rowCount() const { return rows_.size(); }
  const MonitorRow& shownRow(int row) const { return rows_[shown_[static_cast<std::size_t>(row)]]; }
  // Every port a row has named, in the order first seen.
  const QStringList& ports() const { return ports_; }

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 Q_SIGNALS:
  void portsChanged();

 private:
  void fillShown();
  void dropOldest(std::size_t count);

  const MidiMonitor& monitor_;
  std::uint64_t taken_ = 0;  // last sequence taken from the ring
  std::vector<MonitorRow> rows_;
  std::vector<std::size_t> shown_;  // indices into rows_
  MonitorFilter filter_;
  QStringList ports_;
};

// "12:34.567" from the monitor's clock.
QString monitorTimeText(Milliseconds time);
// "F0 00 00 0E 0E 00 0C ... (408 bytes)"
QString monitorBytesText(const Bytes& bytes, int shown);

}  // namespace pw::gui
