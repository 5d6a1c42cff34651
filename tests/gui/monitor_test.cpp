// The MIDI monitor window against the virtual instrument: opened from the MIDI menu, it shows what went out and
// what came back with its meaning, filters by direction, port and kind, pauses, copies messages as hexadecimal
// text and saves the SysEx it shows as a .syx file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "gui/monitor/midi_monitor_window.h"
#include "gui/monitor/monitor_table_model.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Triggers the main window's "mnuMidiMonitor" action the way the MIDI menu does, then fetches the
// window from the registry with existing(). It returns null when the action is missing or
// disabled, or when no such window is registered, so every caller checks the result with QVERIFY
// before using it.
MidiMonitorWindow* openMonitor(StartedApp& program) {
  QAction* entry = program.app().mainWindow().action(QStringLiteral("mnuMidiMonitor"));
  if (entry == nullptr || !entry->isEnabled()) {
    return nullptr;
  }
  entry->trigger();
  return qobject_cast<MidiMonitorWindow*>(program.windows().existing(windows::MidiMonitor));
}

// Collects the meaning text of the rows the model shows after its filters, in shown order. The
// tests search this list with contains() and lastIndexOf(), so a row index taken from it is also a
// shown-row index for the model.
QStringList shownMeanings(MidiMonitorWindow& monitor) {
  QStringList meanings;
  for (int row = 0; row < monitor.model().shownCount(); ++row) meanings << monitor.model().shownRow(row).meaning;
  return meanings;
}

// Receives the current program the way the menu does and waits until the monitor shows its reply.
void receiveCurrentProgram(StartedApp& program, MidiMonitorWindow& monitor, QString& reply) {
  // The buffer is emptied first so that the size check below waits for this reply and cannot pass
  // on a dump left over from an earlier receive.
  program.state().ProgramBuffer[0].clear();
  program.session().Receive_Current(DumpKind::Program);
  QTRY_COMPARE(program.state().ProgramBuffer[0].size(), ProgramDumpLength);
  // The expected meaning is built from the name inside the received dump, with its padding spaces
  // trimmed, so the test does not depend on which program the virtual instrument holds.
  reply = QStringLiteral("edit program dump (Program mode) '%1'")
              .arg(QString::fromStdString(Program_Name(program.state().ProgramBuffer[0])).trimmed());
  // The monitor takes in traffic on its own schedule, so the row is awaited with QTRY_VERIFY
  // instead of being checked at once.
  QTRY_VERIFY(shownMeanings(monitor).contains(reply));
}

}  // namespace

class MonitorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsWhatWentOutAndCameBackWithItsMeaning();
  void filtersByDirectionPortAndKind();
  void pausedItTakesNothingNewUntilResumed();
  void copiesAsHexAndSavesTheSysExItShows();
};

void MonitorTest::showsWhatWentOutAndCameBackWithItsMeaning() {
  StartedApp program;
  QVERIFY(program.start());
  MidiMonitorWindow* monitor = openMonitor(program);
  QVERIFY(monitor != nullptr);
  QVERIFY(monitor->isVisible());
  QCOMPARE(monitor->windowTitle(), QStringLiteral("MIDI Monitor"));
  QString reply;
  receiveCurrentProgram(program, *monitor, reply);

  const MonitorTableModel& model = monitor->model();
  // lastIndexOf picks the latest row with each meaning, so the request and reply compared are the
  // pair from this receive even if earlier traffic had the same meaning. A missing request gives
  // -1 and fails the check below.
  const int replyRow = static_cast<int>(shownMeanings(*monitor).lastIndexOf(reply));
  const int requestRow =
      static_cast<int>(shownMeanings(*monitor).lastIndexOf(QStringLiteral("edit program request (Program mode)")));
  QVERIFY(requestRow >= 0 && requestRow < replyRow);
  QCOMPARE(model.shownRow(requestRow).direction, MonitorDirection::Out);
  QCOMPARE(model.shownRow(replyRow).direction, MonitorDirection::In);
  QCOMPARE(model.shownRow(replyRow).port, QStringLiteral("Virtual QS"));
  // The row keeps the whole message, so its bytes equal the complete dump the session stored.
  QCOMPARE(model.shownRow(replyRow).bytes, program.state().ProgramBuffer[0]);
  const QModelIndex kind = model.index(replyRow, MonitorTableModel::KindColumn);
  QCOMPARE(model.data(kind, Qt::DisplayRole).toString(), QStringLiteral("QS dump"));
  QVERIFY(model.data(model.index(replyRow, MonitorTableModel::BytesColumn), Qt::DisplayRole)
              .toString()
              .endsWith(QStringLiteral("(408 bytes)")));

  // A live edit reads back through the field table.
  program.state().CurrentSound = 1;
  // CurrentSound is zero-based, but the meaning counts from one: sound 1 is shown as "Sound 2",
  // and parameter 18 is read back by its name "Filter Frq".
  program.session().Send_SoundParam(18, 64);
  QTRY_VERIFY(shownMeanings(*monitor).contains(QStringLiteral("edit: Sound 2 Filter Frq = 64")));
}

void MonitorTest::filtersByDirectionPortAndKind() {
  StartedApp program;
  QVERIFY(program.start());
  MidiMonitorWindow* monitor = openMonitor(program);
  QVERIFY(monitor != nullptr);
  QString reply;
  receiveCurrentProgram(program, *monitor, reply);
  const MonitorTableModel& model = monitor->model();
  // The unfiltered count is the baseline that each filter must narrow and that resetting a filter
  // must restore.
  const int all = model.shownCount();

  auto* direction = control<QComboBox>(monitor, "cboDirection");
  // The entry is chosen by its text, so the test does not depend on the order of the combo box's
  // items.
  direction->setCurrentIndex(direction->findText(QStringLiteral("In")));
  // A count above zero shows that the incoming reply survives the filter. A count below the
  // baseline shows that the outgoing request was removed.
  QVERIFY(model.shownCount() > 0 && model.shownCount() < all);
  for (int row = 0; row < model.shownCount(); ++row) QCOMPARE(model.shownRow(row).direction, MonitorDirection::In);
  direction->setCurrentIndex(0);
  QCOMPARE(model.shownCount(), all);

  auto* kind = control<QComboBox>(monitor, "cboKind");
  kind->setCurrentIndex(kind->findText(QStringLiteral("QS request")));
  QVERIFY(model.shownCount() > 0);
  for (int row = 0; row < model.shownCount(); ++row) QCOMPARE(model.shownRow(row).kind, MessageKind::QsRequest);
  // The kind filter is reset so that the port check below is not narrowed by it as well.
  kind->setCurrentIndex(0);

  // The instrument's input and the default output, which stands for it, are two ports.
  auto* port = control<QComboBox>(monitor, "cboPort");
  QCOMPARE(port->count(), 3);
  port->setCurrentIndex(port->findText(QStringLiteral("Virtual QS")));
  QVERIFY(model.shownCount() > 0 && model.shownCount() < all);
  for (int row = 0; row < model.shownCount(); ++row) QCOMPARE(model.shownRow(row).port, QStringLiteral("Virtual QS"));
}

void MonitorTest::pausedItTakesNothingNewUntilResumed() {
  StartedApp program;
  QVERIFY(program.start());
  MidiMonitorWindow* monitor = openMonitor(program);
  QVERIFY(monitor != nullptr);
  QString reply;
  receiveCurrentProgram(program, *monitor, reply);
  control<QCheckBox>(monitor, "chkPause")->setChecked(true);
  const int before = monitor->model().shownCount();
  // This request makes new traffic arrive while the monitor is paused.
  program.session().Request_Dump(RequestGlobal);
  // Waiting until the global buffer is full proves that the traffic really arrived before the
  // monitor is checked.
  QTRY_COMPARE(program.state().GlobalBuffer.size(), GlobalDumpLength);
  monitor->Refresh();  // what the window's timer does
  QCOMPARE(monitor->model().shownCount(), before);
  control<QCheckBox>(monitor, "chkPause")->setChecked(false);
  // This is a plain QVERIFY with no wait, so clearing the pause must bring in the held messages at
  // once.
  QVERIFY(shownMeanings(*monitor).contains(QStringLiteral("global data dump")));
}

void MonitorTest::copiesAsHexAndSavesTheSysExItShows() {
  StartedApp program;
  QVERIFY(program.start());
  MidiMonitorWindow* monitor = openMonitor(program);
  QVERIFY(monitor != nullptr);
  QString reply;
  receiveCurrentProgram(program, *monitor, reply);
  const int replyRow = static_cast<int>(shownMeanings(*monitor).lastIndexOf(reply));
  // selectRow uses the shown-row index found through shownMeanings.
  monitor->table().selectRow(replyRow);
  control<QPushButton>(monitor, "cmdCopyHex")->click();
  // The clipboard holds the message as hexSpaced text followed by a newline.
  QCOMPARE(QApplication::clipboard()->text(),
           QString::fromStdString(hexSpaced(program.state().ProgramBuffer[0])) + QLatin1Char('\n'));

  // Only the dumps that came in: their SysEx, one after the other.
  auto* kind = control<QComboBox>(monitor, "cboKind");
  kind->setCurrentIndex(kind->findText(QStringLiteral("QS dump")));
  auto* direction = control<QComboBox>(monitor, "cboDirection");
  direction->setCurrentIndex(direction->findText(QStringLiteral("In")));
  Bytes expected;
  // The expected file is the bytes of the shown rows joined in shown order, with nothing between
  // them.
  for (int row = 0; row < monitor->model().shownCount(); ++row) append(expected, monitor->model().shownRow(row).bytes);
  QVERIFY(!expected.empty());
  const QString file = program.home.dataDir() + QStringLiteral("/monitor.syx");
  // The path is set in advance, and the save command is expected to write to it.
  program.running.saveAs = file;
  control<QPushButton>(monitor, "cmdSaveSysEx")->click();
  QCOMPARE(readWholeFile(file.toStdString()).value, std::optional<Bytes>(expected));
}

PW_GUI_TEST_MAIN(MonitorTest)
#include "monitor_test.moc"
