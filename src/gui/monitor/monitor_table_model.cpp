/*
 * Turns the entries the link's monitor records into table rows and serves them to a view through a
 * filter. Take_New reads every entry after the last sequence taken, describes each once into kind
 * and meaning text, appends them to rows_, and appends the indices of those that pass the filter
 * to shown_. The view sees only shown_; because its indices point into rows_, fillShown rebuilds
 * it whenever rows are dropped or the filter changes. Port names seen for the first time are
 * collected in ports_ and announced with portsChanged.
 */
#include "gui/monitor/monitor_table_model.h"

#include <algorithm>

namespace pw::gui {

// An unset part passes every row: a filter of Out, empty port and no kind accepts every Out row
// from any port, of any kind.
bool MonitorFilter::accepts(const MonitorRow& row) const {
  return (!direction || row.direction == *direction) && (port.isEmpty() || row.port == port) &&
         (!kind || row.kind == *kind);
}

// Worked: 754567 ms gives 754567/60000 = 12 minutes, 754 % 60 = 34 seconds and 567 ms, so
// "12:34.567"; minutes do not wrap, 3600000 ms gives "60:00.000".
QString monitorTimeText(Milliseconds time) {
  const long long ms = time.count();
  return QStringLiteral("%1:%2.%3")
      .arg(ms / 60000, 2, 10, QLatin1Char('0'))
      .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
      .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// With 408 bytes and shown 24, the first 24 bytes are followed by " ... (408 bytes)"; a message of
// 24 bytes or fewer is shown whole with no suffix.
QString monitorBytesText(const Bytes& bytes, int shown) {
  const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(shown));
  QString text = QString::fromStdString(hexSpaced(ByteView(bytes.data(), count)));
  if (count < bytes.size()) {
    text += QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
  }
  return text;
}

MonitorTableModel::MonitorTableModel(const MidiMonitor& monitor, QObject* parent)
    : QAbstractTableModel(parent), monitor_(monitor) {}

// taken_ is moved to the monitor's last sequence even when nothing came, so the next call starts
// after it. Old rows are dropped before the new ones are appended: with 19990 kept and 30 fresh,
// the 20 oldest go; min keeps the count within what rows_ holds. dropOldest must run before the
// passing indices are taken, because it shifts every index. Each passing index is rows_.size()
// before the push, the index that row gets.
std::size_t MonitorTableModel::Take_New() {
  std::vector<MonitorRow> fresh;
  bool newPort = false;
  monitor_.forEachSince(taken_, [&](const MonitorEntry& entry) {
    MessageDescription described = Describe_Message(entry.bytes, entry.context);
    MonitorRow row{.sequence = entry.sequence,
                   .time = entry.time,
                   .direction = entry.direction,
                   .port = QString::fromStdString(monitor_.portName(entry.port)),
                   .kind = described.kind,
                   .meaning = QString::fromStdString(described.text),
                   .bytes = entry.bytes};
    if (!ports_.contains(row.port)) {
      ports_.append(row.port);
      newPort = true;
    }
    fresh.push_back(std::move(row));
  });
  taken_ = monitor_.lastSequence();
  if (fresh.empty()) {
    return 0;
  }
  if (rows_.size() + fresh.size() > RowLimit) {
    dropOldest(std::min(rows_.size(), rows_.size() + fresh.size() - RowLimit));
  }
  std::vector<std::size_t> passing;
  for (MonitorRow& row : fresh) {
    if (filter_.accepts(row)) {
      passing.push_back(rows_.size());
    }
    rows_.push_back(std::move(row));
  }
  // New rows are always the newest, so the passing ones are announced as inserted at the end of
  // the shown rows.
  if (!passing.empty()) {
    beginInsertRows({}, shownCount(), shownCount() + static_cast<int>(passing.size()) - 1);
    shown_.insert(shown_.end(), passing.begin(), passing.end());
    endInsertRows();
  }
  if (newPort) {
    Q_EMIT portsChanged();
  }
  // Counts every new row, shown or not.
  return fresh.size();
}

// Erasing from the front shifts every remaining index, so shown_ is rebuilt and the view gets a
// full reset rather than a removal.
void MonitorTableModel::dropOldest(std::size_t count) {
  beginResetModel();
  rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(count));
  fillShown();
  endResetModel();
}

// ports_ and taken_ are kept, so the port list keeps its names and entries already taken are not
// taken again.
void MonitorTableModel::Clear() {
  beginResetModel();
  rows_.clear();
  shown_.clear();
  endResetModel();
}

void MonitorTableModel::Set_Filter(const MonitorFilter& filter) {
  beginResetModel();
  filter_ = filter;
  fillShown();
  endResetModel();
}

void MonitorTableModel::fillShown() {
  shown_.clear();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (filter_.accepts(rows_[i])) shown_.push_back(i);
  }
}

// A flat table: a valid parent has no children.
int MonitorTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCount(); }

int MonitorTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant MonitorTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= shownCount()) {
    return {};
  }
  const MonitorRow& row = shownRow(index.row());
  // The tooltip gives every byte, where the cell text stops at BytesShown.
  if (role == Qt::ToolTipRole && index.column() == BytesColumn) {
    return QString::fromStdString(hexSpaced(row.bytes));
  }
  if (role != Qt::DisplayRole) {
    return {};
  }
  switch (index.column()) {
    case TimeColumn: return monitorTimeText(row.time);
    case DirectionColumn: return row.direction == MonitorDirection::In ? QStringLiteral("In") : QStringLiteral("Out");
    case PortColumn: return row.port;
    case KindColumn: return QString::fromUtf8(kindName(row.kind).data(), static_cast<int>(kindName(row.kind).size()));
    case MeaningColumn: return row.meaning;
    case BytesColumn: return monitorBytesText(row.bytes, BytesShown);
    default: return {};
  }
}

// Vertical headers and other roles are left to the base class.
QVariant MonitorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  switch (section) {
    case TimeColumn: return QStringLiteral("Time");
    case DirectionColumn: return QStringLiteral("Dir");
    case PortColumn: return QStringLiteral("Port");
    case KindColumn: return QStringLiteral("Kind");
    case MeaningColumn: return QStringLiteral("Meaning");
    case BytesColumn: return QStringLiteral("Bytes");
    default: return {};
  }
}

}  // namespace pw::gui
