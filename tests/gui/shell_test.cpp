// Start-up and the shell's own pieces: the first run's model box and settings file, the second-instance question,
// the question box holding MIDI input back, the boxes' buttons, the byte-dump window and the window registry.
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/global/global_fields.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "gui/app/instance_guard.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/byte_dump_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/message_boxes.h"
#include "gui/shell/window_geometry_store.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui_harness.h"
#include "session/session.h"
#include "virtualqs/virtual_qs.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// Each slot builds its own scratch home and app, so no test depends on settings or windows left by
// another.
class ShellTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void firstRunAsksForTheModelAndWritesTheSettingsAtOnce();
  void theFirstWindowShowsBeforeThePortsAndTheStartupThenFinishes();
  void cancellingTheSecondInstanceEndsBeforeAnyWindowOrPort();
  void okAtTheSecondInstanceQuestionStartsAnyway();
  void nothingReceivedIsHandledWhileAQuestionIsOpen();
  void questionBoxesPutTheirButtonsInTheirOrder();
  void theModelBoxCannotBeLeftWithoutAModel();
  void theByteDumpShowsEveryByteAndTheLength();
  void windowsAreBuiltOnFirstUseAndHiddenWhenClosed();
  void windowPlacesAreRememberedBetweenRuns();
  void withoutConfiguredPortsTheVirtualInstrumentAnswersAtOnce();
};

// The harness answers the first run's model box with model 3; that is the fourth caption in the
// model box, which the window title then repeats.
void ShellTest::firstRunAsksForTheModelAndWritesTheSettingsAtOnce() {
  ScratchHome home;
  RunningApp running(home);
  running.boxes.model = 3;
  QVERIFY(running.start());
  QVERIFY(!running.boxes.shown.empty());
  QCOMPARE(running.boxes.shown.front().name, QStringLiteral("QmodCh"));
  QCOMPARE(running.app().session().state().QsModel, 3);
  QCOMPARE(running.app().mainWindow().windowTitle(), QStringLiteral("Patchwright (QS 5 - QS+Piano)"));

  // Splitting on CR LF leaves an empty last element after the final terminator, so 18 written
  // lines give 19 elements.
  const QStringList lines = QString::fromStdString(home.settingsText()).split(QStringLiteral("\r\n"));
  QCOMPARE(lines.size(), 19);  // 18 lines, each ended by CR LF
  QCOMPARE(lines[0], QStringLiteral("[Patchwright]"));
  for (int line = 7; line <= 9; ++line) {
    QCOMPARE(lines[line].toLower(), QStringLiteral("false"));  // the three enable boxes, never ticked yet
  }
  // Elements 11 to 14 hold the first run's default numbers in this order; element 15 is the model
  // chosen in the box.
  QCOMPARE(lines.mid(11, 4),
           (QStringList{QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("10"), QStringLiteral("10")}));
  QCOMPARE(lines[15], QStringLiteral("3"));
}

// The program's own start-up: the main window is up before the instrument and the ports exist; once it has been
// painted the start-up goes on through the user bank's cache, the ports, Program Select and the global data.
void ShellTest::theFirstWindowShowsBeforeThePortsAndTheStartupThenFinishes() {
  // Settings written with model 1 in advance, so the title and session.models() report that model
  // rather than one chosen at start-up.
  ScratchHome home;
  home.writeSettings(1);
  RunningApp running(home);
  Application& app = running.app();
  QVERIFY(app.Start());
  QVERIFY(app.mainWindow().isVisible());
  QCOMPARE(app.mainWindow().windowTitle(), QStringLiteral("Patchwright (QS 6.1 QS 6.2)"));
  // Right after Start() only the window exists: no virtual instrument, output port closed and user
  // bank cache not loaded, which shows the rest of start-up waits for the event loop.
  QVERIFY(!app.startupFinished());
  QVERIFY(app.virtualQs() == nullptr);
  QVERIFY(!app.session().link().IsOpen(PortRole::QsOutput));
  QVERIFY(!app.session().banks().BankCacheLoaded(UserBank));

  // QTRY_VERIFY spins the event loop, which is what lets the deferred start-up run to its end.
  QTRY_VERIFY(app.startupFinished());
  Session& session = app.session();
  QVERIFY(session.banks().BankCacheLoaded(UserBank));
  QVERIFY(session.link().IsOpen(PortRole::QsOutput));
  QCOMPARE(session.models().model, 1);
  QVERIFY(app.virtualQs() != nullptr);
  // Only messages logged as received by the instrument are kept, so its own replies cannot affect
  // the comparison below.
  std::vector<Bytes> asked;
  for (const VirtualQsLogEntry& entry : app.virtualQs()->log()) {
    if (entry.direction == VirtualQsLogEntry::Direction::In) {
      asked.push_back(entry.message);
    }
  }
  // Exactly two requests in this order: Program Select set to 1 and then the global request; any
  // extra or reordered message fails the test.
  QCOMPARE(asked,
           (std::vector<Bytes>{Build_EditMessage(*globalEditAddress(GlobalParam::ProgramSelect), 1), globalRequest()}));
  // The instrument's global data arrived: the device-state field shows it.
  QTRY_COMPARE(app.ui().lastDeviceState(), QStringLiteral(" GM-OFF MPS-ON"));
}

// A machine with no MIDI set up: the first run talks to the built-in instrument, and receiving the current program
// works straight away.
void ShellTest::withoutConfiguredPortsTheVirtualInstrumentAnswersAtOnce() {
  // No settings are written, so this is a first run with no configured port.
  ScratchHome home;
  RunningApp running(home);
  QVERIFY(running.start());
  Session& session = running.app().session();
  QVERIFY(running.app().virtualQs() != nullptr);
  // The stored output index must pick the entry whose name is the built-in instrument's default
  // device.
  QCOMPARE(QString::fromStdString(
               session.link().OutputDevices().at(static_cast<std::size_t>(session.state().Link.MidiOutQsDevice))),
           QStringLiteral("Default (Virtual QS)"));

  // Entering Program mode requests the edit program; the wait below lasts until edit buffer 0
  // holds a full dump.
  running.app().mainWindow().Switch_Mode(QsMode::Program);
  QTRY_COMPARE(session.state().ProgramBuffer[0].size(), ProgramDumpLength);
  // The name is decoded straight from the instrument's own edit buffer 0, so a match shows the
  // session received that buffer rather than another one.
  const std::string expected = Program_Name(running.app().virtualQs()->programEditBuffer(0));
  QCOMPARE(QString::fromStdString(session.program().ProgramName), QString::fromStdString(expected));
  QCOMPARE(session.state().ProgramBuffer[0].size(), ProgramDumpLength);
}

void ShellTest::cancellingTheSecondInstanceEndsBeforeAnyWindowOrPort() {
  ScratchHome home;
  home.writeSettings();
  // This guard claims the runtime directory first, so the app started below finds another instance
  // already there.
  InstanceGuard first(home.runtimeDir());
  QVERIFY(first.isFirstInstance());

  RunningApp running(home, AppOptions{.commandLine = {}, .checkOtherInstance = true});
  // The scripted answer to the question is Cancel.
  running.boxes.answerOk = false;
  QVERIFY(!running.start());
  // Exactly one box, the question, so the model box and any other box never appeared before the
  // app gave up.
  QCOMPARE(running.boxes.shown.size(), std::size_t(1));
  QCOMPARE(running.boxes.shown[0].name, QStringLiteral("msbo"));
  QCOMPARE(running.boxes.shown[0].text,
           QStringLiteral("PATCHWRIGHT IS ALREADY RUNNING!\nDo you want to run another PATCHWRIGHT?"));
  QVERIFY(!running.app().started());
  QVERIFY(running.app().virtualQs() == nullptr);
}

void ShellTest::okAtTheSecondInstanceQuestionStartsAnyway() {
  ScratchHome home;
  home.writeSettings();
  InstanceGuard first(home.runtimeDir());
  // answerOk is left as the harness sets it; only the instance question appears and start-up goes
  // on.
  RunningApp running(home, AppOptions{.commandLine = {}, .checkOtherInstance = true});
  QVERIFY(running.start());
  QVERIFY(running.app().started());
  QCOMPARE(running.boxes.count(QStringLiteral("msbo")), 1);
}

void ShellTest::nothingReceivedIsHandledWhileAQuestionIsOpen() {
  StartedApp program;
  QVERIFY(program.start());
  Session& session = program.session();
  QVERIFY(session.state().ProgramBuffer[0].empty());

  // Both are written inside the dialog callback and read once Ask_OkCancel returns.
  bool inputPausedInside = false;
  // Starts at 1, not 0, so if the reply never gets queued the check below that expects 0 fails
  // instead of passing.
  std::size_t lengthInside = 1;
  // Replaces the modal run: the lambda runs while the question is open and returns Accepted
  // without any user input.
  program.app().ui().runModal = [&](QDialog&) {
    inputPausedInside = !session.link().QsInput().InputEventsEnabled();
    // The instrument answers while the box is open.
    session.Request_Dump(RequestEditProgram, 0);
    // Waits until the instrument's reply sits in the input queue; only then does the buffer length
    // show whether it was handled.
    const bool queued = QTest::qWaitFor([&session] { return session.link().QsInput().PendingCount() > 0; });
    lengthInside = queued ? session.state().ProgramBuffer[0].size() : std::size_t(1);
    return int(QDialog::Accepted);
  };
  QVERIFY(program.app().ui().Ask_OkCancel("Go on?"));
  QVERIFY(inputPausedInside);
  // The reply was queued but not handled while the box was open, so edit buffer 0 was still empty.
  QCOMPARE(lengthInside, std::size_t(0));
  // Input is turned back on once the box closes, and the queued dump is then handled and fills the
  // buffer.
  QVERIFY(session.link().QsInput().InputEventsEnabled());
  QTRY_COMPARE(session.state().ProgramBuffer[0].size(), ProgramDumpLength);
}

void ShellTest::questionBoxesPutTheirButtonsInTheirOrder() {
  // The button order chosen here also sets the object name: CancelThenOk gives "msbo" and
  // OkThenCancel gives "MsOK".
  QuestionBox plain(QStringLiteral("Sure?"), QuestionBox::Order::CancelThenOk);
  plain.show();
  QCOMPARE(plain.objectName(), QStringLiteral("msbo"));
  // Positions are compared only after show(), when the layout has placed the buttons.
  QVERIFY(plain.cancelButton()->x() < plain.okButton()->x());

  QuestionBox library(QStringLiteral("Sure?"), QuestionBox::Order::OkThenCancel);
  library.show();
  QCOMPARE(library.objectName(), QStringLiteral("MsOK"));
  QVERIFY(library.okButton()->x() < library.cancelButton()->x());
  QVERIFY(library.okButton()->isDefault());

  MessageBox message(QStringLiteral("Line one\r\nLine two"));
  QCOMPARE(message.objectName(), QStringLiteral("Mesx"));
  QCOMPARE(message.windowTitle(), QStringLiteral("QS Patchwright"));
  // The box turns CR LF line ends into plain LF in the text it shows.
  QCOMPARE(message.text(), QStringLiteral("Line one\nLine two"));
}

void ShellTest::theModelBoxCannotBeLeftWithoutAModel() {
  ModelBox box;
  QCOMPARE(box.objectName(), QStringLiteral("QmodCh"));
  const QStringList captions{QStringLiteral("QS7, QS7.x, QS8, QS8.x, QSR"), QStringLiteral("QS6.x"),
                             QStringLiteral("QS6"), QStringLiteral("QS5 - QS+Piano"), QStringLiteral("QS4 - S4plus")};
  // Indexes 0 to 4 follow the caption list; index 3 matches the title checked in the first-run
  // test.
  for (int model = 0; model < 5; ++model) {
    QCOMPARE(box.modelButton(model)->text(), captions[model]);
  }
  box.show();
  // Neither Escape nor close() dismisses the box; it stays visible until a model is clicked.
  QTest::keyClick(&box, Qt::Key_Escape);
  QVERIFY(box.isVisible());
  box.close();
  QVERIFY(box.isVisible());
  // A model button click is the one way out shown here: it records the index and accepts the
  // dialog.
  box.modelButton(4)->click();
  QCOMPARE(box.chosenModel(), 4);
  QCOMPARE(box.result(), int(QDialog::Accepted));
}

void ShellTest::theByteDumpShowsEveryByteAndTheLength() {
  Bytes last;
  // The getter hands back an empty vector here; the window shows bytes only when showBytes is
  // called.
  ByteDumpWindow window([&last] { return last; });
  QCOMPARE(window.windowTitle(), QStringLiteral("Debug"));
  const Bytes message{0xF0, 0x00, 0x00, 0x0E, 0x0E, 0x02, 0x7F, 0xF7};
  window.showBytes(message);
  // The title turns from "Debug" into the byte count: 8 bytes give "8 bytes".
  QCOMPARE(window.windowTitle(), QStringLiteral("8 bytes"));
  // Each byte is written in upper-case hex without leading zeros and joined by commas, so 0x0E
  // shows as "E" and 0x00 as "0".
  QCOMPARE(window.dumpText(), QStringLiteral("F0,0,0,E,E,2,7F,F7"));
}

void ShellTest::windowsAreBuiltOnFirstUseAndHiddenWhenClosed() {
  ScratchHome home;
  QWidget main;
  WindowGeometryStore store;
  WindowRegistry registry(&main, &store);
  int built = 0;
  bool open = false;
  // Registering only stores the factory; the counter and the open flag show nothing is built or
  // reported at this point.
  registry.addWindow({.name = QStringLiteral("LastCom"),
                      .create = [&built](QWidget* parent) -> QWidget* {
                        ++built;
                        return new QWidget(parent, Qt::Window);
                      },
                      .setOpen = [&open](bool shown) { open = shown; }});
  QCOMPARE(built, 0);
  QVERIFY(registry.existing(QStringLiteral("LastCom")) == nullptr);
  // The first show() calls create once, names the window after its entry and reports it as open
  // through setOpen.
  QWidget* window = registry.show(QStringLiteral("LastCom"));
  QVERIFY(window != nullptr);
  QCOMPARE(window->objectName(), QStringLiteral("LastCom"));
  QVERIFY(open);
  // Closing hides the window and reports it closed; the window itself is kept.
  window->close();
  QVERIFY(!open);
  // A second show() returns the same pointer and the factory count stays at 1.
  QCOMPARE(registry.show(QStringLiteral("LastCom")), window);
  QCOMPARE(built, 1);
  // A name that was never registered can be neither opened nor allowed to open.
  QVERIFY(!registry.canOpen(QStringLiteral("writePRG")));
  QVERIFY(!registry.open(QStringLiteral("writePRG")));
}

void ShellTest::windowPlacesAreRememberedBetweenRuns() {
  ScratchHome home;
  const QRect placed(120, 90, 420, 260);
  {
    QWidget main;
    WindowGeometryStore store;
    WindowRegistry registry(&main, &store);
    registry.addWindow({.name = QStringLiteral("Globals"),
                        .create = [](QWidget* parent) -> QWidget* { return new QWidget(parent, Qt::Window); }});
    QWidget* window = registry.show(QStringLiteral("Globals"));
    window->setGeometry(placed);
    // Waits because the window system may apply the geometry later than setGeometry returns.
    QTRY_COMPARE(window->geometry(), placed);
    window->hide();
  }
  QWidget main;
  WindowGeometryStore store;
  // The first store left its file behind, which is where the second run takes the place from.
  QVERIFY(QFile::exists(store.fileName()));
  WindowRegistry registry(&main, &store);
  registry.addWindow({.name = QStringLiteral("Globals"),
                      .create = [](QWidget* parent) -> QWidget* { return new QWidget(parent, Qt::Window); }});
  QWidget* window = registry.show(QStringLiteral("Globals"));
  // Size and top-left are compared separately against the saved rectangle after the second show().
  QCOMPARE(window->size(), placed.size());
  QCOMPARE(window->geometry().topLeft(), placed.topLeft());
}

PW_GUI_TEST_MAIN(ShellTest)
#include "shell_test.moc"
