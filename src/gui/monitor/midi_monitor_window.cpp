/*
 * Builds and drives the MIDI monitor window: a filter bar of three lists, a pause box and three
 * buttons above a table fed by a MonitorTableModel over the session link's monitor, with a count
 * label below. While the window is shown, a repeating timer on the session scheduler calls
 * Refresh, which pulls new rows into the model unless paused and keeps the view at the bottom if
 * it was already there. Any change to a list rebuilds the model's whole filter, and the port list
 * is refilled whenever the model reports a port it had not seen. Copy and save read only the rows
 * the filter lets through, through shownRow.
 */
#include "gui/monitor/midi_monitor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/util/atomic_file.h"
#include "gui/app/qt_user_interface.h"
#include "gui/monitor/monitor_table_model.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "midi/midi_message.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Each list's first entry (index 0) is one of these; applyFilter treats index 0 as no restriction
// and they carry no item data.
const QString AllDirections = QStringLiteral("All directions");
const QString AllPorts = QStringLiteral("All ports");
const QString AllKinds = QStringLiteral("All kinds");

// The tip serves as tooltip and accessible name; AdjustToContents lets the port list widen as
// longer port names are added.
QComboBox* makeList(const QString& name, const QString& tip, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setToolTip(tip);
  list->setAccessibleName(tip);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // The accessible name drops the mnemonic ampersand and outer spaces, so "C&lear" is read as
  // "Clear".
  button->setAccessibleName(caption.trimmed().remove(QLatin1Char('&')));
  // Keeps a focused button from becoming the default one that Enter presses.
  button->setAutoDefault(false);
  return button;
}

// The string_view from kindName is converted with its explicit length, since it need not end in a
// null byte.
QString kindText(MessageKind kind) {
  const std::string_view name = kindName(kind);
  return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

}  // namespace

// The model is parented to the window, so Qt deletes it with the window; the refresh timer is
// built here but started only in showEvent. The portsChanged connection comes after build because
// refillPortList uses port_.
MidiMonitorWindow::MidiMonitorWindow(Shell shell, QWidget* parent)
    : QWidget(parent, Qt::Window),
      shell_(shell),
      model_(new MonitorTableModel(shell.session.link().Monitor(), this)),
      refresh_(shell.session.scheduler()) {
  setObjectName(windows::MidiMonitor);
  setWindowTitle(Caption);
  build();
  connect(model_, &MonitorTableModel::portsChanged, this, &MidiMonitorWindow::refillPortList);
}

MidiMonitorWindow::~MidiMonitorWindow() = default;

void MidiMonitorWindow::build() {
  direction_ = makeList(QStringLiteral("cboDirection"), QStringLiteral("Show messages in, out or both"), this);
  direction_->addItem(AllDirections);
  // The item data is the enum value as an int, read back in applyFilter.
  direction_->addItem(QStringLiteral("In"), static_cast<int>(MonitorDirection::In));
  direction_->addItem(QStringLiteral("Out"), static_cast<int>(MonitorDirection::Out));
  port_ = makeList(QStringLiteral("cboPort"), QStringLiteral("Show the messages of one port"), this);
  port_->addItem(AllPorts);
  kind_ = makeList(QStringLiteral("cboKind"), QStringLiteral("Show one kind of message"), this);
  kind_->addItem(AllKinds);
  // One item per entry of AllMessageKinds in its order, each holding the kind as an int.
  for (const MessageKind kind : AllMessageKinds) {
    kind_->addItem(kindText(kind), static_cast<int>(kind));
  }
  pause_ = new QCheckBox(QStringLiteral("&Pause"), this);
  pause_->setObjectName(QStringLiteral("chkPause"));
  pause_->setAccessibleName(QStringLiteral("Pause"));
  QPushButton* clear = makeButton(QStringLiteral("C&lear"), QStringLiteral("cmdClear"), this);
  QPushButton* copy = makeButton(QStringLiteral("&Copy as Hex"), QStringLiteral("cmdCopyHex"), this);
  QPushButton* save = makeButton(QStringLiteral("&Save SysEx..."), QStringLiteral("cmdSaveSysEx"), this);

  auto* bar = new QHBoxLayout;
  bar->addWidget(direction_);
  bar->addWidget(port_);
  bar->addWidget(kind_);
  bar->addWidget(pause_);
  bar->addStretch();
  bar->addWidget(clear);
  bar->addWidget(copy);
  bar->addWidget(save);

  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("grdMonitor"));
  table_->setAccessibleName(QStringLiteral("MIDI messages"));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  // Rows are the font's height plus 4 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setColumnWidth(MonitorTableModel::TimeColumn, 80);
  table_->setColumnWidth(MonitorTableModel::DirectionColumn, 36);
  table_->setColumnWidth(MonitorTableModel::PortColumn, 130);
  table_->setColumnWidth(MonitorTableModel::KindColumn, 90);
  table_->setColumnWidth(MonitorTableModel::MeaningColumn, 330);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lblCount"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(table_);
  layout->addWidget(count_);
  resize(900, 420);
  // The model starts empty, so this first shows "0 of 0 messages shown".
  showCount();

  for (QComboBox* list : {direction_, port_, kind_}) {
    connect(list, &QComboBox::currentIndexChanged, this, &MidiMonitorWindow::applyFilter);
  }
  // Unchecking refreshes at once so what arrived while paused appears without waiting for the
  // timer; checking needs nothing, since Refresh then returns early.
  connect(pause_, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) Refresh();
  });
  connect(clear, &QPushButton::clicked, this, &MidiMonitorWindow::Clear);
  // The text Copy_Hex returns is discarded here; only the clipboard copy matters to the button.
  connect(copy, &QPushButton::clicked, this, [this] { Copy_Hex(); });
  connect(save, &QPushButton::clicked, this, &MidiMonitorWindow::Save_SysEx);
}

// Returns early when paused, leaving entries in the link's monitor for the next call. The scroll
// position is read before taking rows because new rows raise the maximum: at value 500 of maximum
// 500 the view follows the new rows, at 300 of 500 it stays put.
void MidiMonitorWindow::Refresh() {
  if (paused()) {
    return;
  }
  QScrollBar* scroll = table_->verticalScrollBar();
  const bool following = scroll->value() == scroll->maximum();
  if (model_->Take_New() > 0) {
    showCount();
    if (following) {
      table_->scrollToBottom();
    }
  }
}

// Goes through the check box so its toggled handler runs; unpausing this way also refreshes.
void MidiMonitorWindow::Set_Paused(bool paused) { pause_->setChecked(paused); }

bool MidiMonitorWindow::paused() const { return pause_->isChecked(); }

// Empties the model's rows only; the monitor and the port list keep what they have.
void MidiMonitorWindow::Clear() {
  model_->Clear();
  showCount();
}

// Rebuilds the filter from all three lists, leaving each part empty where its list shows index 0;
// the port is matched by its text. After the model reset the view jumps to the newest shown row.
void MidiMonitorWindow::applyFilter() {
  MonitorFilter filter;
  if (direction_->currentIndex() > 0) {
    filter.direction = static_cast<MonitorDirection>(direction_->currentData().toInt());
  }
  if (port_->currentIndex() > 0) {
    filter.port = port_->currentText();
  }
  if (kind_->currentIndex() > 0) {
    filter.kind = static_cast<MessageKind>(kind_->currentData().toInt());
  }
  model_->Set_Filter(filter);
  table_->scrollToBottom();
  showCount();
}

// Rebuilds the list from the model's ports and reselects the port chosen before. The blocker stops
// currentIndexChanged from calling applyFilter while the list is cleared and refilled. A name that
// is not found gives findText -1, which max turns into 0, "All ports".
void MidiMonitorWindow::refillPortList() {
  const QString chosen = port_->currentIndex() > 0 ? port_->currentText() : QString();
  const QSignalBlocker quiet(port_);
  port_->clear();
  port_->addItem(AllPorts);
  port_->addItems(model_->ports());
  port_->setCurrentIndex(chosen.isEmpty() ? 0 : std::max(0, port_->findText(chosen)));
}

// E.g. "120 of 5000 messages shown": shownCount counts rows passing the filter, rowCount() every
// row the model keeps.
void MidiMonitorWindow::showCount() {
  count_->setText(QStringLiteral("%1 of %2 messages shown").arg(model_->shownCount()).arg(model_->rowCount()));
}

// Selected row numbers are view rows, which are indices into the shown rows; sorting puts them in
// table order whatever order they were clicked in. With no selection every shown row is copied.
// Each message takes one line, the last one ending in a newline too.
QString MidiMonitorWindow::Copy_Hex() {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  if (rows.empty()) {
    for (int row = 0; row < model_->shownCount(); ++row) rows.push_back(row);
  }
  QString text;
  for (const int row : rows) {
    text += QString::fromStdString(hexSpaced(model_->shownRow(row).bytes)) + QLatin1Char('\n');
  }
  QApplication::clipboard()->setText(text);
  return text;
}

// Concatenates, in shown order, every shown row whose first byte is SysExStart. With none, a
// message is shown and no dialog opens; a cancelled dialog writes nothing; a failed write shows
// its reason.
void MidiMonitorWindow::Save_SysEx() {
  Bytes sysex;
  for (int row = 0; row < model_->shownCount(); ++row) {
    const Bytes& bytes = model_->shownRow(row).bytes;
    if (!bytes.empty() && bytes.front() == SysExStart) {
      append(sysex, bytes);
    }
  }
  if (sysex.empty()) {
    shell_.ui.Show_Message("No SysEx message is shown: there is nothing to save.");
    return;
  }
  const std::optional<std::filesystem::path> file = shell_.ui.Choose_File({.verb = FileDialogRequest::Verb::Save,
                                                                           .title = "Save SysEx",
                                                                           .filters = {{"SysEx Files", "*.syx"}},
                                                                           .fileName = "monitor.syx",
                                                                           .confirmOverwrite = true});
  if (!file) {
    return;
  }
  if (const FileStatus written = writeFileAtomically(*file, sysex); !written) {
    shell_.ui.Show_Message(written.reason);
  }
}

// Refreshes first so entries recorded while hidden appear at once, then starts the timer that
// keeps calling Refresh.
void MidiMonitorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
  table_->scrollToBottom();
  refresh_.startRepeating(RefreshInterval, [this] { Refresh(); });
}

// Stopping the timer means a hidden window takes nothing from the monitor until shown again.
void MidiMonitorWindow::hideEvent(QHideEvent* event) {
  refresh_.stop();
  QWidget::hideEvent(event);
}

// Escape hides the window rather than closing it; every other key goes to QWidget.
void MidiMonitorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The lambda captures its own copy of the Shell, so it stays usable after the caller's reference
// is gone.
void registerMidiMonitor(Shell& shell) {
  shell.windows.addWindow({.name = windows::MidiMonitor, .create = [shell](QWidget* parent) -> QWidget* {
                             return new MidiMonitorWindow(shell, parent);
                           }});
}

}  // namespace pw::gui
