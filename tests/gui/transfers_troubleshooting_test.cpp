// The troubleshooting window `Troubl` and its question window `TrbMes` against the virtual instrument: the
// communication check answered, the checklist when the instrument is silent (and a late answer putting it away),
// the report of a General MIDI instrument with the offer to switch it off, and the offer to enable the QS input.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/troubleshooting_window.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Milliseconds to wait for the checklist, which only shows once the communication check has gone
// unanswered.
constexpr int BeyondTheReplyTimeout = 4000;

// Reaches the window the way a user does, through the MIDI setup window's TroubleShooting button;
// null if that window is not a TroubleshootingWindow.
TroubleshootingWindow* openTroubleshooting(StartedApp& program) {
  program.app().mainWindow().Open_MidiSetup();
  QWidget* md = program.windows().existing(windows::MidiSetup);
  control<QPushButton>(md, "SSCommand1")->click();
  return qobject_cast<TroubleshootingWindow*>(program.windows().existing(windows::Troubleshooting));
}

// Empty when no question window exists.
QString questionAsked(StartedApp& program) {
  auto* question = qobject_cast<TroubleQuestionWindow*>(program.windows().existing(windows::TroubleMessage));
  return question == nullptr ? QString() : question->question();
}

// Reads a field of the global data the virtual instrument itself holds, not the editor's copy.
int instrumentGlobal(StartedApp& program, int field) { return Decode_Global(program.vqs().userMemory().global)[field]; }

}  // namespace

class TransfersTroubleshootingTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void theButtonsAndPanels();
  void theInstrumentAnswersTheCommunicationCheck();
  void aSilentInstrumentGetsTheChecklistAndALateAnswerPutsItAway();
  void aGeneralMidiInstrumentIsOfferedTheFixInTheQuestionWindow();
  void aDisabledInputIsOfferedAndOkEnablesIt();
  void onceTheWindowClosesGlobalDataUpdatesTheStatusIndicatorAgain();
};

void TransfersTroubleshootingTest::theButtonsAndPanels() {
  TroubleshootingWindow* trouble = openTroubleshooting(*program);
  QVERIFY(trouble && trouble->isVisible());
  QStringList captions;
  // Every push button's accessible name is its caption; the list below is compared in the order
  // the buttons are found.
  for (const QPushButton* button : trouble->findChildren<QPushButton*>()) {
    captions << button->text();
    QCOMPARE(button->accessibleName(), button->text());
  }
  QCOMPARE(captions, (QStringList{QStringLiteral("Communication Check"),
                                  QStringLiteral("Editor does not change programs automatically on QS"),
                                  QStringLiteral("Exit")}));
  // Both panels start hidden but already carry accessible names.
  QVERIFY(!trouble->checklistPanel()->isVisible());
  QVERIFY(!trouble->reportPanel()->isVisible());
  QVERIFY(!trouble->checklistPanel()->accessibleName().isEmpty());
  QVERIFY(!trouble->reportPanel()->accessibleName().isEmpty());
  QVERIFY(!trouble->resultLabel()->accessibleName().isEmpty());
}

void TransfersTroubleshootingTest::theInstrumentAnswersTheCommunicationCheck() {
  TroubleshootingWindow* trouble = openTroubleshooting(*program);
  control<QPushButton>(trouble, "cmdCheck")->click();
  // Straight after the click, before any reply, the label says there is no communication.
  QCOMPARE(trouble->resultLabel()->text(), QStringLiteral(" NO COMMUNICATION!"));
  QTRY_COMPARE(trouble->resultLabel()->text(), QStringLiteral(" COMMUNICATION OK"));
  // After everything has settled, no panel is shown and no question window was raised.
  QTRY_VERIFY(quiet(program->app()));
  QVERIFY(!trouble->checklistPanel()->isVisible());
  QVERIFY(!trouble->reportPanel()->isVisible());
  // running.boxes counts the question windows shown under each name.
  QCOMPARE(program->running.boxes.count(windows::TroubleMessage), 0);

  // Exit with no panel shown closes the window.
  control<QPushButton>(trouble, "cmdExit")->click();
  QVERIFY(!trouble->isVisible());
}

void TransfersTroubleshootingTest::aSilentInstrumentGetsTheChecklistAndALateAnswerPutsItAway() {
  // With every reply faulted, the check gets no answer.
  program->vqs().setFaults(ReplyFaultOptions{.dropEvery = 1});
  TroubleshootingWindow* trouble = openTroubleshooting(*program);
  control<QPushButton>(trouble, "cmdCheck")->click();
  QTRY_VERIFY_WITH_TIMEOUT(trouble->checklistPanel()->isVisible(), BeyondTheReplyTimeout);
  QCOMPARE(trouble->resultLabel()->text(), QStringLiteral(" NO COMMUNICATION!"));
  // The checklist names the current ports crosswise: the QS MIDI OUT goes to the editor's input,
  // "Virtual QS", and the QS MIDI IN to its output, "Default (Virtual QS)".
  const QString checklist = trouble->checklistPanel()->toPlainText();
  QVERIFY(
      checklist.startsWith(QStringLiteral("     NO MIDI COMMUNICATION!\n\n- Check Midi cables attached to QS\n\n")));
  QVERIFY(checklist.contains(QStringLiteral("- Check if QS Midi OUT is connected to Virtual QS\n")));
  QVERIFY(checklist.contains(QStringLiteral("- Check if QS Midi IN is connected to Default (Virtual QS)\n")));
  QVERIFY(checklist.endsWith(QStringLiteral("- Press STOP and START in Midi to Reset MIDI.\n")));

  // The instrument answers after all: the checklist goes and the label says so.
  program->vqs().setFaults(ReplyFaultOptions{});
  // Any global dump answered now serves as the late reply.
  program->session().Request_Dump(RequestGlobal);
  QTRY_COMPARE(trouble->resultLabel()->text(), QStringLiteral(" COMMUNICATION OK"));
  QVERIFY(!trouble->checklistPanel()->isVisible());

  // Exit hides a shown panel before it closes the window.
  program->vqs().setFaults(ReplyFaultOptions{.dropEvery = 1});
  control<QPushButton>(trouble, "cmdCheck")->click();
  QTRY_VERIFY_WITH_TIMEOUT(trouble->checklistPanel()->isVisible(), BeyondTheReplyTimeout);
  control<QPushButton>(trouble, "cmdExit")->click();
  // The first Exit only hides the checklist, leaving the window open; the second closes it.
  QVERIFY(!trouble->checklistPanel()->isVisible());
  QVERIFY(trouble->isVisible());
  control<QPushButton>(trouble, "cmdExit")->click();
  QVERIFY(!trouble->isVisible());
}

void TransfersTroubleshootingTest::aGeneralMidiInstrumentIsOfferedTheFixInTheQuestionWindow() {
  // General MIDI is switched on in the instrument, and the test waits until the instrument holds
  // it.
  program->session().Send_GlobalParam(GlobalParam::GeneralMidi, 1);
  QTRY_COMPARE(instrumentGlobal(*program, GlobalParam::GeneralMidi), 1);

  // Each report text is recorded whenever the report panel is shown, skipping a repeat of the last
  // one, so the first entry is the report from before the fix.
  QStringList reports;
  QObject::connect(&program->app().ui(), &QtUserInterface::coreEvent, &program->app().mainWindow(),
                   [session = &program->session(), &reports](CoreEvent event) {
                     const CommunicationCheck& check = session->troubleshooting();
                     if (event == CoreEvent::TroubleshootingChanged && check.reportVisible() &&
                         (reports.isEmpty() || reports.back() != QString::fromStdString(check.report()))) {
                       reports << QString::fromStdString(check.report());
                     }
                   });
  TroubleshootingWindow* trouble = openTroubleshooting(*program);
  control<QPushButton>(trouble, "cmdProgramChange")->click();
  // The check raises the question window exactly once.
  QTRY_COMPARE(program->running.boxes.count(windows::TroubleMessage), 1);
  QCOMPARE(questionAsked(*program), QStringLiteral("Switch General Midi OFF?"));
  QVERIFY(!reports.isEmpty());
  QVERIFY(reports.front().contains(QStringLiteral("  - QS Mode: Program / General Midi: ON\r\n")));
  QVERIFY(reports.front().contains(QStringLiteral("  For editing General Midi should be switched OFF\r\n")));

  // OK switched it off on the instrument and ran the check again, which now finds nothing to fix.
  QTRY_COMPARE(instrumentGlobal(*program, GlobalParam::GeneralMidi), 0);
  QTRY_VERIFY(trouble->reportPanel()->toPlainText().contains(QStringLiteral("  Settings OK")));
  QVERIFY(trouble->reportPanel()->toPlainText().contains(
      QStringLiteral("  If Still QS does not change Programs correctly, Change midi Channel on QS using <MIDI CH> "
                     "button to match PATCHWRIGHT Transmit Channel! ")));
  QVERIFY(trouble->reportPanel()->isVisible());
  QVERIFY(trouble->reportPanel()->toPlainText().contains(QStringLiteral("General Midi: OFF")));
  QVERIFY(trouble->reportPanel()->toPlainText().contains(QStringLiteral("  - Midi Program Select Channel: ON")));
  // The rerun after the fix raises no second question and no "msbo" box.
  QCOMPARE(program->running.boxes.count(windows::TroubleMessage), 1);
  QCOMPARE(program->running.boxes.count(QStringLiteral("msbo")), 0);
}

void TransfersTroubleshootingTest::aDisabledInputIsOfferedAndOkEnablesIt() {
  program->state().Link.MidiInQsEnabled = false;
  // Reopening the ports with the QS input disabled leaves that input closed, and the setup box
  // shows it unticked.
  program->session().link().Open_Ports();
  QVERIFY(!program->session().link().IsOpen(PortRole::QsInput));

  TroubleshootingWindow* trouble = openTroubleshooting(*program);
  QWidget* md = program->windows().existing(windows::MidiSetup);
  QVERIFY(!control<QCheckBox>(md, "che_1")->isChecked());
  control<QPushButton>(trouble, "cmdCheck")->click();
  // The check asks about the input at once, before any message is sent.
  QCOMPARE(program->running.boxes.count(windows::TroubleMessage), 1);
  QCOMPARE(questionAsked(*program), QStringLiteral("Midi IN Interface not enabled in Midi Setup!\n\nEnable Midi IN?"));
  // The question has been answered with OK: the input is enabled, its port open and its setup box
  // ticked, after which the check passes.
  QVERIFY(program->state().Link.MidiInQsEnabled);
  QVERIFY(program->session().link().IsOpen(PortRole::QsInput));
  QVERIFY(control<QCheckBox>(md, "che_1")->isChecked());
  QTRY_COMPARE(trouble->resultLabel()->text(), QStringLiteral(" COMMUNICATION OK"));
}

void TransfersTroubleshootingTest::onceTheWindowClosesGlobalDataUpdatesTheStatusIndicatorAgain() {
  // Both ways of closing are covered, the Exit button and the window's own close.
  for (const bool closeBox : {false, true}) {
    // Each pass starts its own program, separate from the suite's.
    StartedApp program;
    QVERIFY(program.start());
    TroubleshootingWindow* trouble = openTroubleshooting(program);
    control<QPushButton>(trouble, "cmdCheck")->click();
    QTRY_COMPARE(trouble->resultLabel()->text(), QStringLiteral(" COMMUNICATION OK"));
    if (closeBox) {
      trouble->close();
    } else {
      control<QPushButton>(trouble, "cmdExit")->click();
    }
    QVERIFY(!trouble->isVisible());

    // General MIDI goes on in the instrument; the next global dump shows it in the indicator.
    const int generalMidi = instrumentGlobal(program, GlobalParam::GeneralMidi);
    // Flips General MIDI on the instrument without an undo entry, whatever it was before.
    program.session().sendGlobalParamWithoutUndo(GlobalParam::GeneralMidi, generalMidi == 0 ? 1 : 0);
    program.session().Request_Dump(RequestGlobal);
    // The status indicator has to match the status text built from the instrument's own global
    // data.
    QTRY_COMPARE(program.app().ui().lastDeviceState(),
                 QString::fromStdString(Global_StatusText(Decode_Global(program.vqs().userMemory().global))));
    // The session's copy of the global data has taken the new value too.
    QCOMPARE(program.session().global()[GlobalParam::GeneralMidi], generalMidi == 0 ? 1 : 0);
  }
}

PW_GUI_TEST_MAIN(TransfersTroubleshootingTest)
#include "transfers_troubleshooting_test.moc"
