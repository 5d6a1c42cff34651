// "Last Command..." showing the last SysEx in hexadecimal (also one OFF-LINE kept back), and the send-queue window
// following a queue of mix-channel edits until the last one has reached the instrument.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "core/mix/mix_fields.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/last_command_window.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class TransfersProgressTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void lastCommandShowsTheLastSysExInHexadecimal();
  void theSendQueueWindowFollowsTheQueueToItsEnd();
};

void TransfersProgressTest::lastCommandShowsTheLastSysExInHexadecimal() {
  program->session().Send_ModeSelect();  // Program mode: F0 00 00 0E 0E 0D 00 F7
  program->app().mainWindow().action(QStringLiteral("mnuLastCommand"))->trigger();
  auto* window = qobject_cast<LastCommandWindow*>(program->windows().existing(windows::LastCommand));
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->windowTitle(), QStringLiteral("Edit Sysex Command"));
  QCOMPARE(window->commandText(), QStringLiteral("F0,0,0,E,E,D,0,F7"));
  QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Last Sysex Command Sent To Quadrasynth:"));

  // OFF-LINE keeps the message from leaving, but it is still the last one given.
  program->session().Set_OnLine(false);
  program->session().Request_Dump(RequestGlobal);
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  program->app().mainWindow().action(QStringLiteral("mnuLastCommand"))->trigger();
  QCOMPARE(window->commandText(), QStringLiteral("F0,0,0,E,E,B,F7"));
}

void TransfersProgressTest::theSendQueueWindowFollowsTheQueueToItsEnd() {
  Session& session = program->session();
  constexpr int Channel = 4;
  const std::size_t before = program->vqs().log().size();
  session.Begin_Queue();
  for (int field = MixParam::Program; field <= MixParam::Controllers; ++field) {
    session.Send_MixParam(Channel, field, session.mix().Channels[Channel][field]);
  }
  session.End_Queue();
  session.Send_Queue();

  QWidget* window = program->windows().existing(windows::SendQueue);
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->windowModality(), Qt::ApplicationModal);
  auto* bar = control<QProgressBar>(window, "ProgressBar1");
  QCOMPARE(bar->maximum(), 20);  // the 19 messages and one
  QVERIFY(QApplication::overrideCursor() != nullptr);

  QTRY_VERIFY(!window->isVisible());
  QVERIFY(QApplication::overrideCursor() == nullptr);
  QTRY_COMPARE(receivedByInstrument(program->vqs(), before).size(), std::size_t(19));
  const std::vector<Bytes> edits = receivedByInstrument(program->vqs(), before);
  for (const Bytes& edit : edits) {
    QCOMPARE(edit.size(), std::size_t(11));
    QCOMPARE(int(edit[5]), 0x10);
    QCOMPARE(edit[8] >> 3, Channel);
  }
  QCOMPARE(int(edits.front()[6]), 1 * 32 + 0);  // mix mode, function 0: the program number comes first
  QCOMPARE(int(edits.back()[6]), 1 * 32 + 4);   // function 4: the controllers switch comes last
}

PW_GUI_TEST_MAIN(TransfersProgressTest)
#include "transfers_progress_test.moc"
