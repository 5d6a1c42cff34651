// The main window's commands on the current item against the virtual instrument: Copy and Paste of programs,
// mixes and effects (the Paste entries come alive the moment a copy lands, and a paste into another place reaches
// the instrument's memory), Transmit Current FX after OFF-LINE edits, and the mix-name panel before any mix.
#include <QAction>
#include <QLabel>

#include "core/effects/effects_record.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/main_window.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Keeps the dump from byte FrameLength to its end, so two dumps are compared by what follows their
// first FrameLength bytes only; a dump of FrameLength bytes or fewer gives an empty body, so two
// such dumps compare equal.
Bytes body(const Bytes& dump) {
  return dump.size() > FrameLength ? Bytes(dump.begin() + FrameLength, dump.end()) : Bytes{};
}

// Finds the main window's menu action by its object name, such as "mnuProgramPaste"; the tests
// call the result at once.
QAction* entry(StartedApp& program, const char* name) {
  return program.app().mainWindow().action(QString::fromLatin1(name));
}

}  // namespace

// Each test gets a freshly started application from init and loses it in cleanup, so a copy, a
// mode or an OFF-LINE switch made by one test is gone before the next.
class CurrentItemTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void copyAndPasteAProgramIntoAnotherMixChannel();
  void copyAndPasteAMixOverAnInitializedOne();
  void copyAndPasteEffectsIntoTheOtherModesBuffer();
  void transmitCurrentFxSendsTheEditsMadeOffLine();
  void theMixNameSaysNotLoadedUntilAMixIsLoaded();

 private:
  // Program mode with the instrument's effects received.
  bool effectsReceivedInProgramMode();

  std::unique_ptr<StartedApp> program_;
};

// Switches to Program mode, asks the instrument for its current effects and waits until the
// effects buffer holds a whole dump; false after the wait times out, which the callers turn into a
// failed QVERIFY.
bool CurrentItemTest::effectsReceivedInProgramMode() {
  program_->app().mainWindow().Switch_Mode(QsMode::Program);
  program_->session().Receive_Current(DumpKind::Effects);
  return QTest::qWaitFor([this] { return program_->state().EffectsBuffer.size() == EffectsDumpLength; });
}

void CurrentItemTest::init() {
  program_ = std::make_unique<StartedApp>();
  QVERIFY(program_->start());
}

void CurrentItemTest::cleanup() { program_.reset(); }

// Mix channels count from 0 here while the instrument's program edit buffers count from 1: channel
// 0 is edit buffer 1 and channel 1 is edit buffer 2.
void CurrentItemTest::copyAndPasteAProgramIntoAnotherMixChannel() {
  StartedApp& program = *program_;
  Session& session = program.session();
  MainWindow& main = program.app().mainWindow();
  main.Switch_Mode(QsMode::Mix);
  main.Select_Channel(0);
  QTRY_COMPARE(program.state().ProgramBuffer[0].size(), ProgramDumpLength);
  // Channel 1's program gets a name of its own, so its copy can be told from channel 2's program.
  session.Send_ProgramName("COPIED ONE");
  QTRY_COMPARE(Program_Name(program.vqs().programEditBuffer(1)), std::string("COPIED ONE"));
  QAction* paste = entry(program, "mnuProgramPaste");
  // Paste stays disabled until a copy exists, so this checks the freshly started state.
  QVERIFY(!paste->isEnabled());

  entry(program, "mnuProgramCopy")->trigger();
  QVERIFY(paste->isEnabled());
  QCOMPARE(paste->text(), QStringLiteral("&Paste COPIED ONE"));

  main.Select_Channel(1);
  QTRY_COMPARE(program.state().ProgramBuffer[1].size(), ProgramDumpLength);
  // Channel 2's program must not already carry the name, or the paste below could not be told from
  // no paste.
  QVERIFY(Program_Name(program.vqs().programEditBuffer(2)) != "COPIED ONE");
  paste->trigger();
  // The bodies are compared, so the first FrameLength bytes of the two buffers may differ while
  // the paste still counts as landed.
  QTRY_COMPARE(body(program.vqs().programEditBuffer(2)), body(program.vqs().programEditBuffer(1)));
  QCOMPARE(program.app().ui().lastStatus(), QStringLiteral("Pasted to buffer: COPIED ONE"));
}

void CurrentItemTest::copyAndPasteAMixOverAnInitializedOne() {
  StartedApp& program = *program_;
  program.app().mainWindow().Switch_Mode(QsMode::Mix);
  QTRY_COMPARE(program.state().MixBuffer.size(), MixDumpLength);
  program.session().Send_MixName("COPIED MIX");
  QTRY_COMPARE(Mix_Name(program.vqs().mixEditBuffer()), std::string("COPIED MIX"));
  // Kept before the copy so the paste can be checked against it after Init has changed the buffer.
  const Bytes copied = body(program.vqs().mixEditBuffer());
  QAction* paste = entry(program, "mnuMixPaste");
  QVERIFY(!paste->isEnabled());

  entry(program, "mnuMixCopy")->trigger();
  QVERIFY(paste->isEnabled());
  QCOMPARE(paste->text(), QStringLiteral("&Paste COPIED MIX"));

  entry(program, "mnuMixInit")->trigger();
  // Waits until Init has reached the instrument; without it the comparison after the paste could
  // pass on the unchanged buffer.
  QTRY_VERIFY(body(program.vqs().mixEditBuffer()) != copied);
  paste->trigger();
  QTRY_COMPARE(body(program.vqs().mixEditBuffer()), copied);
}

void CurrentItemTest::copyAndPasteEffectsIntoTheOtherModesBuffer() {
  StartedApp& program = *program_;
  Session& session = program.session();
  MainWindow& main = program.app().mainWindow();
  QVERIFY(effectsReceivedInProgramMode());
  session.Send_EffectsConfig(3);
  QTRY_COMPARE(effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Program)), 3);
  // The Mix buffer must differ from 3 beforehand, so a 3 there after the paste can only come from
  // the paste.
  QVERIFY(effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Mix)) != 3);
  QAction* paste = entry(program, "mnuEffectPaste");
  QVERIFY(!paste->isEnabled());

  entry(program, "mnuEffectCopy")->trigger();
  // The effects come from the instrument; the entry wakes up when they are on the clipboard.
  QTRY_VERIFY(paste->isEnabled());

  main.Switch_Mode(QsMode::Mix);
  // Waits until the instrument itself is in Mix mode, so the paste goes to the Mix effects buffer
  // and not to Program's.
  QTRY_COMPARE(program.vqs().mode(), QsMode::Mix);
  paste->trigger();
  QTRY_COMPARE(effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Mix)), 3);
  QCOMPARE(body(program.vqs().effectsEditBuffer(QsMode::Mix)), body(program.vqs().effectsEditBuffer(QsMode::Program)));
}

void CurrentItemTest::transmitCurrentFxSendsTheEditsMadeOffLine() {
  StartedApp& program = *program_;
  Session& session = program.session();
  MainWindow& main = program.app().mainWindow();
  QVERIFY(effectsReceivedInProgramMode());
  const int before = effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Program));
  // The edit must differ from what the instrument holds: with 4 already there it sends 1,
  // otherwise 4.
  const int edited = before == 4 ? 1 : 4;

  // The first toggle goes OFF-LINE and the second back ON-LINE; the edit between them stays local,
  // which the unchanged instrument value below shows.
  main.Toggle_OnLine();
  session.Send_EffectsConfig(edited);
  main.Toggle_OnLine();
  QCOMPARE(effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Program)), before);
  entry(program, "mnuEffectTransmit")->trigger();
  QTRY_COMPARE(effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Program)), edited);
}

void CurrentItemTest::theMixNameSaysNotLoadedUntilAMixIsLoaded() {
  StartedApp& program = *program_;
  MainWindow& main = program.app().mainWindow();
  main.Switch_Mode(QsMode::Program);
  QTRY_COMPARE(program.state().ProgramBuffer[0].size(), ProgramDumpLength);
  // The panel bar is built once there is a mode to show.
  auto* mixName = main.findChild<QLabel*>(QStringLiteral("mixnam"));
  QVERIFY(mixName != nullptr);
  // A received program fills LastProgram but is no mix, so the panel must still read "Not Loaded".
  program.session().Receive_Current(DumpKind::Program);
  QTRY_VERIFY(program.state().LastProgram.size() == ProgramDumpLength);
  QCOMPARE(mixName->text(), QStringLiteral("Not Loaded"));

  main.Switch_Mode(QsMode::Mix);
  QTRY_COMPARE(program.state().MixBuffer.size(), MixDumpLength);
  // The panel shows the mix name without the trailing spaces the dump pads it with, so they are
  // cut before comparing.
  std::string name = Mix_Name(program.state().MixBuffer);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  QTRY_COMPARE(mixName->text(), QString::fromStdString(name));
}

PW_GUI_TEST_MAIN(CurrentItemTest)
#include "current_item_test.moc"
