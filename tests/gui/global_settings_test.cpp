// The global settings window `Globals` against the virtual instrument: opening it asks for the global data and shows
// it; each control sends exactly one edit that the instrument takes; filling sends nothing; undo and redo; the
// transmit channel and the Program Select box; leaving the window restores the editor's mode; saving only within
// the 500 ms window after the request; loading a global data file, and refusing one of another length.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/settings/settings_file.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "core/util/atomic_file.h"
#include "gui/app/qt_user_interface.h"
#include "gui/mix_fx_global/global_settings_window.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// The controller field that follows ControllerA; the G_contv_1 slider shows it.
constexpr int ControllerB = GlobalParam::ControllerA + 1;

// Counts as an edit only an 11-byte message with 0x10 at index 5, so the global request and mode
// selects in the same log are not counted.
bool isEdit(const Bytes& message) { return message.size() == 11 && message[5] == 0x10; }

}  // namespace

// Each test gets a new started app with the window opened by init, so undo history, the log and
// the window state never carry over between tests.
class GlobalSettingsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void openingAsksForTheGlobalDataAndShowsIt();
  void aSliderSendsOneEditTheInstrumentTakes_data();
  void aSliderSendsOneEditTheInstrumentTakes();
  void theValueLabelsSayWhatTheInstrumentShows_data();
  void theValueLabelsSayWhatTheInstrumentShows();
  void theSwitchesToggleAndSend();
  void fillingSendsNothingAndAValueOutOfRangeLeavesTheSlider();
  void undoAndRedoGoThroughTheInstrument();
  void theRowsHelpShowsInTheStatusBar();
  void theTransmitChannelIsKeptInTheSettingsFile();
  void theProgramSelectBoxFollowsAndSetsTheEditorsChoice();
  void doneAndLeavingTheWindowSendTheModeSelect();
  void openingItEndsATroubleshootingCheck();
  void aSaveIsWrittenWhenTheAnswerComesInTime();
  void aSaveLapsesWhenTheInstrumentIsSilent();
  void loadingAGlobalFileShowsItWithoutSending();
  void loadingAFileOfAnotherLengthIsRefused_data();
  void loadingAFileOfAnotherLengthIsRefused();

 private:
  // Decodes the virtual instrument's stored global data, which is what the instrument holds and
  // not the editor's copy.
  int instrumentGlobal(int field) { return Decode_Global(program->vqs().userMemory().global)[field]; }
  // Returns every message the instrument received from log position `mark` on; pair it with mark()
  // taken before the action.
  std::vector<Bytes> sentSince(std::size_t mark) { return receivedByInstrument(program->vqs(), mark); }
  std::size_t mark() { return program->vqs().log().size(); }
  FieldSlider* slider(const char* name) { return control<FieldSlider>(window, name); }
  QString panel(const char* name) { return slider(name)->valueLabel()->text(); }
  void openWindow();

  std::unique_ptr<StartedApp> program;
  GlobalSettingsWindow* window = nullptr;
};

void GlobalSettingsTest::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
  openWindow();
}

// Both the mark and the event counter are taken before the window is shown, so the request and the
// decode it causes are not missed. Exactly one request and one decode must follow, and the
// keyboard scale slider then proves the answer was shown.
void GlobalSettingsTest::openWindow() {
  const std::size_t before = mark();
  const CoreEventCount decoded(*program, CoreEvent::GlobalDecoded);
  window = qobject_cast<GlobalSettingsWindow*>(program->windows().show(windows::GlobalSettings));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTRY_COMPARE(std::ranges::count(sentSince(before), globalRequest()), 1);
  QTRY_COMPARE(decoded.count(), 1);
  QCOMPARE(slider("G_keyS")->value(), instrumentGlobal(GlobalParam::KeyboardScale));
}

void GlobalSettingsTest::openingAsksForTheGlobalDataAndShowsIt() {
  QCOMPARE(window->windowTitle(), QStringLiteral("QuadraSynth Global Settings"));
  QVERIFY(program->state().Windows.GlobalSettingsOpen);
  // Every control on the form, matched by its row number, shows the instrument's value after
  // opening.
  for (const FieldControl* control : window->form()->controls()) {
    QCOMPARE(control->value(), instrumentGlobal(control->row().number));
  }
  QCOMPARE(panel("G_contv_0"), QString::number(instrumentGlobal(GlobalParam::ControllerA)));
  QCOMPARE(control<QComboBox>(window, "chan")->count(), 16);
  QCOMPARE(control<QComboBox>(window, "chan")->itemText(15), QStringLiteral("Channel 16"));
  QCOMPARE(control<QLabel>(window, "G_clk")->text(), QStringLiteral("Int 48 kHz"));
  QCOMPARE(control<QLabel>(window, "G_Tune_caption")->text(), QStringLiteral(" Master Pitch"));
}

void GlobalSettingsTest::aSliderSendsOneEditTheInstrumentTakes_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("field");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("expected");
  // Each row gives a slider name, its field, a start value, the arrow key and the result; for
  // example, fine tune starts at -98 and Left takes it to -99.
  QTest::newRow("master pitch down to -1") << "G_Tune" << 1 << 0 << int(Qt::Key_Left) << -1;
  QTest::newRow("fine tune down to -99") << "G_FTune" << 2 << -98 << int(Qt::Key_Left) << -99;
  QTest::newRow("keyboard scale up") << "G_keyS" << 3 << 65 << int(Qt::Key_Right) << 66;
  QTest::newRow("transpose up to 12") << "G_keyT" << 5 << 11 << int(Qt::Key_Right) << 12;
  QTest::newRow("controller D") << "G_contv_3" << 10 << 93 << int(Qt::Key_Right) << 94;
  QTest::newRow("pedal 2") << "G_Ped_1" << 12 << 4 << int(Qt::Key_Left) << 3;
  QTest::newRow("program select to channel 1") << "G_mps" << 13 << 1 << int(Qt::Key_Right) << 2;
  QTest::newRow("mix group off") << "G_mgc" << 16 << 1 << int(Qt::Key_Left) << 0;
}

void GlobalSettingsTest::aSliderSendsOneEditTheInstrumentTakes() {
  QFETCH(QString, name);
  QFETCH(int, field);
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, expected);
  // Sending without undo sets the start value without adding a step that a later undo could
  // revert. Labels() then refills the window so the slider starts from that value.
  program->session().sendGlobalParamWithoutUndo(field, start);
  window->Labels();
  QTRY_COMPARE(instrumentGlobal(field), start);
  const std::size_t before = mark();
  FieldSlider* control = slider(qPrintable(name));
  control->slider()->setFocus();
  QTest::keyClick(control->slider(), Qt::Key(key));
  QTRY_COMPARE(instrumentGlobal(field), expected);
  const std::vector<Bytes> sent = sentSince(before);
  // One key press must produce exactly one edit, and the session's copy must agree with the
  // instrument.
  QCOMPARE(std::ranges::count_if(sent, isEdit), 1);
  QCOMPARE(program->session().global()[field], expected);
}

void GlobalSettingsTest::theValueLabelsSayWhatTheInstrumentShows_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("field");
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("shown");
  QTest::newRow("program select off") << "G_mps" << 13 << 0 << "OFF";
  QTest::newRow("program select on") << "G_mps" << 13 << 1 << "ON";
  // Program select values 2 to 17 show as Ch 1 to Ch 16, so value 2 is "Ch 1". Mix group values
  // show the channel directly, so 16 is "Ch 16".
  QTest::newRow("program select channel 1") << "G_mps" << 13 << 2 << "Ch 1";
  QTest::newRow("program select channel 16") << "G_mps" << 13 << 17 << "Ch 16";
  QTest::newRow("mix group off") << "G_mgc" << 16 << 0 << "OFF";
  QTest::newRow("mix group channel 16") << "G_mgc" << 16 << 16 << "Ch 16";
  QTest::newRow("master pitch -12") << "G_Tune" << 1 << -12 << "-12";
}

void GlobalSettingsTest::theValueLabelsSayWhatTheInstrumentShows() {
  QFETCH(QString, name);
  QFETCH(int, field);
  QFETCH(int, value);
  QFETCH(QString, shown);
  program->session().sendGlobalParamWithoutUndo(field, value);
  QTRY_COMPARE(instrumentGlobal(field), value);
  // The window shows what the instrument answers when it is activated again.
  program->session().Activate_GlobalSettings();
  // The label is awaited because it changes only after the instrument's answer comes back. The
  // slider holds the raw value, not the label text.
  QTRY_COMPARE(panel(qPrintable(name)), shown);
  QCOMPARE(slider(qPrintable(name))->slider()->value(), value);
}

void GlobalSettingsTest::theSwitchesToggleAndSend() {
  // Both switches start at OFF. Each click flips the button text, and the GM switch is followed
  // through to the instrument.
  auto* gm = control<QToolButton>(window, "G_Gm_button");
  auto* out = control<QToolButton>(window, "G_Mout_button");
  QCOMPARE(gm->text(), QStringLiteral("OFF"));
  QCOMPARE(out->text(), QStringLiteral("OFF"));
  QTest::mouseClick(gm, Qt::LeftButton);
  QCOMPARE(gm->text(), QStringLiteral("ON"));
  QTRY_COMPARE(instrumentGlobal(GlobalParam::GeneralMidi), 1);
  // The MIDI Out edit shares its address with the keyboard curve: what goes out is checked, not what the
  // instrument makes of it.
  const std::size_t before = mark();
  QTest::mouseClick(out, Qt::LeftButton);
  QCOMPARE(out->text(), QStringLiteral("THRU"));
  QCOMPARE(program->session().global()[GlobalParam::MidiOut], 1);
  // Exactly one message went out, and it equals an edit built from the MIDI Out field's address
  // with value 1.
  QTRY_COMPARE(sentSince(before), std::vector<Bytes>{Build_EditMessage(*globalEditAddress(GlobalParam::MidiOut), 1)});
  QTest::mouseClick(gm, Qt::LeftButton);
  QCOMPARE(gm->text(), QStringLiteral("OFF"));
  QTRY_COMPARE(instrumentGlobal(GlobalParam::GeneralMidi), 0);
}

void GlobalSettingsTest::fillingSendsNothingAndAValueOutOfRangeLeavesTheSlider() {
  const std::size_t before = mark();
  GlobalRecord& global = program->session().global();
  // Written straight into the editor's record, so the instrument never receives these values.
  global[GlobalParam::KeyboardMode] = 40;  // beyond 0..17
  global[ControllerB] = 77;
  window->Labels();
  QCOMPARE(slider("G_contv_1")->value(), 77);
  // The keyboard mode slider keeps the instrument's value instead of taking 40, which lies outside
  // the slider's range.
  QCOMPARE(slider("G_keyM")->value(), instrumentGlobal(GlobalParam::KeyboardMode));
  {
    // A change while the window is being filled goes nowhere.
    const FillGuard filling(program->state().Fill);
    // The key press happens while the guard is held, so the change handler takes nothing and sends
    // no edit.
    QTest::keyClick(slider("G_contv_1")->slider(), Qt::Key_Right);
  }
  QTRY_VERIFY(quiet(program->app()));
  // Refilling after the guard is let go puts the slider back to the record's value of 77, so the
  // Right press below is counted from there.
  window->Labels();
  QCOMPARE(std::ranges::count_if(sentSince(before), isEdit), 0);
  slider("G_contv_1")->slider()->setFocus();
  // With the guard gone, the same key sends exactly one edit, taking 77 to 78.
  QTest::keyClick(slider("G_contv_1")->slider(), Qt::Key_Right);
  QTRY_COMPARE(instrumentGlobal(ControllerB), 78);
  QCOMPARE(std::ranges::count_if(sentSince(before), isEdit), 1);
}

void GlobalSettingsTest::undoAndRedoGoThroughTheInstrument() {
  const int start = instrumentGlobal(GlobalParam::KeyboardScale);
  FieldSlider* scale = slider("G_keyS");
  scale->slider()->setFocus();
  // The two steps are checked to come back together: the single Ctrl+Z that follows returns to
  // start, not to start + 1.
  QTest::keyClick(scale->slider(), Qt::Key_Right);
  QTest::keyClick(scale->slider(), Qt::Key_Right);
  QTRY_COMPARE(instrumentGlobal(GlobalParam::KeyboardScale), start + 2);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentGlobal(GlobalParam::KeyboardScale), start);
  QCOMPARE(scale->value(), start);
  // Ctrl+Shift+Z and Ctrl+Y both redo, and each undo and redo goes on to the instrument, not only
  // to the slider.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(instrumentGlobal(GlobalParam::KeyboardScale), start + 2);
  QCOMPARE(panel("G_keyS"), QString::number(start + 2));
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentGlobal(GlobalParam::KeyboardScale), start);
  QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
  QTRY_COMPARE(instrumentGlobal(GlobalParam::KeyboardScale), start + 2);
}

void GlobalSettingsTest::theRowsHelpShowsInTheStatusBar() {
  // Sending the Enter event directly stands in for the mouse moving over the widget, which is what
  // puts the row's help into the status bar.
  const auto hover = [](QWidget* widget) {
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
  };
  hover(slider("G_Tune")->valueLabel());
  QCOMPARE(window->statusBar()->currentMessage(),
           QStringLiteral("Master Pitch - Overall Global Transpose of All Sounds in Semitones"));
  hover(control<QLabel>(window, "G_Ped_0_caption"));
  QCOMPARE(window->statusBar()->currentMessage(),
           QStringLiteral(" Pedal 1 Control - Assignment of Continuous Controller to Foot "));
  // The clock label shows a click hint of its own instead of row help.
  hover(control<QLabel>(window, "G_clk"));
  QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Click for Device Inquiry."));
}

void GlobalSettingsTest::theTransmitChannelIsKeptInTheSettingsFile() {
  auto* channel = control<QComboBox>(window, "chan");
  QCOMPARE(channel->currentIndex(), program->state().GlobalChannel);
  channel->setFocus();
  // Down moves the combo box to index 1, which must go into the app state and be written to the
  // settings file straight away.
  QTest::keyClick(channel, Qt::Key_Down);
  QCOMPARE(program->state().GlobalChannel, 1);
  const std::string settings = program->home.settingsText();
  QCOMPARE(parseSettings(ByteView(reinterpret_cast<const Byte*>(settings.data()), settings.size())).GlobalChannel, 1);
}

void GlobalSettingsTest::theProgramSelectBoxFollowsAndSetsTheEditorsChoice() {
  auto* box = control<QCheckBox>(window, "Check1");
  QCOMPARE(box->isChecked(), program->state().EditorHandlesProgramSelect);
  const bool before = box->isChecked();
  // The box starts from EditorHandlesProgramSelect, and a click flips that setting.
  QTest::mouseClick(box, Qt::LeftButton);
  QCOMPARE(program->state().EditorHandlesProgramSelect, !before);
}

void GlobalSettingsTest::doneAndLeavingTheWindowSendTheModeSelect() {
  std::size_t before = mark();
  // Command1 hides the window, clears the open flag and sends a single Program mode select.
  QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
  QVERIFY(!window->isVisible());
  QVERIFY(!program->state().Windows.GlobalSettingsOpen);
  QTRY_COMPARE(std::ranges::count(sentSince(before), modeSelect(QsMode::Program)), 1);

  // Opening it again asks again; leaving it for another window sends the mode select once
  // more, and hiding it afterwards sends nothing further.
  openWindow();
  before = mark();
  // The offscreen platform does not move activation between windows reliably: the window is told directly.
  QEvent leaving(QEvent::WindowDeactivate);
  QApplication::sendEvent(window, &leaving);
  QTRY_COMPARE(std::ranges::count(sentSince(before), modeSelect(QsMode::Program)), 1);
  window->hide();
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(std::ranges::count(sentSince(before), modeSelect(QsMode::Program)), 1);

  // Esc hides it, which is leaving it too.
  openWindow();
  before = mark();
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QTRY_COMPARE(std::ranges::count(sentSince(before), modeSelect(QsMode::Program)), 1);
}

void GlobalSettingsTest::openingItEndsATroubleshootingCheck() {
  // Done closes the window first, so openWindow below shows it anew and sends a fresh request.
  QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
  program->state().TroubleState = TroubleGeneralMidi;
  // A new value at the instrument shows that the answer to the window's request reached the
  // window's slider.
  program->session().sendGlobalParamWithoutUndo(GlobalParam::KeyboardScale, 40);
  QTRY_COMPARE(instrumentGlobal(GlobalParam::KeyboardScale), 40);
  // The answer to the window's own request goes to the window, not to the troubleshooting.
  openWindow();
  QCOMPARE(program->state().TroubleState, int(TroubleIdle));
  QCOMPARE(slider("G_keyS")->value(), 40);
}

void GlobalSettingsTest::aSaveIsWrittenWhenTheAnswerComesInTime() {
  const QString file = program->home.dataDir() + QStringLiteral("/globals.syx");
  program->running.saveAs = file;
  // The save action asks for the global data and writes it once the answer arrives in time. The
  // file must then hold exactly the buffer, GlobalDumpLength bytes long, and the pending flag must
  // be cleared.
  window->findChild<QAction*>(QStringLiteral("mnuS"))->trigger();
  QTRY_VERIFY(QFile::exists(file));
  QCOMPARE(readWholeFile(file.toStdString()).value, std::optional<Bytes>(program->state().GlobalBuffer));
  QCOMPARE(program->state().GlobalBuffer.size(), GlobalDumpLength);
  QVERIFY(!program->state().SaveGlobalsOnReceive);
}

void GlobalSettingsTest::aSaveLapsesWhenTheInstrumentIsSilent() {
  int dialogs = 0;
  // Every file dialog is counted and cancelled, so a save that wrongly happened late would show up
  // as a count above zero.
  program->app().ui().chooseFile = [&dialogs](const FileDialogRequest&) {
    ++dialogs;
    return std::optional<std::filesystem::path>{};
  };
  // Dropping every reply leaves the request unanswered, so the pending flag must clear on its own.
  program->vqs().setFaults(ReplyFaultOptions{.dropEvery = 1});
  window->findChild<QAction*>(QStringLiteral("mnuS"))->trigger();
  QVERIFY(program->state().SaveGlobalsOnReceive);
  // The next tick of the 500 ms timer lets the request lapse; an answer after that is only shown.
  QTRY_VERIFY(!program->state().SaveGlobalsOnReceive);
  program->vqs().setFaults(ReplyFaultOptions{});
  const CoreEventCount decoded(*program, CoreEvent::GlobalDecoded);
  // A late answer is decoded and shown, but no dialog opens, so it is not saved.
  program->session().Request_Dump(RequestGlobal);
  QTRY_COMPARE(decoded.count(), 1);
  QCOMPARE(dialogs, 0);
}

void GlobalSettingsTest::loadingAGlobalFileShowsItWithoutSending() {
  Bytes dump = DefaultGlobalDump();
  // Two changed fields make the loaded values differ from the defaults the window might already
  // show.
  QVERIFY(Put_GlobalField(dump, GlobalParam::KeyboardScale, 12));
  QVERIFY(Put_GlobalField(dump, GlobalParam::MasterPitch, -7));
  const QString file = program->home.dataDir() + QStringLiteral("/loaded.syx");
  QVERIFY(writeFileAtomically(file.toStdString(), dump));
  program->running.saveAs = file;
  const std::size_t before = mark();
  window->findChild<QAction*>(QStringLiteral("mnuL"))->trigger();
  QTRY_COMPARE(slider("G_keyS")->value(), 12);
  QCOMPARE(panel("G_Tune"), QStringLiteral("-7"));
  QCOMPARE(program->state().GlobalBuffer, dump);
  QTRY_VERIFY(quiet(program->app()));
  // Loading updates the window and the buffer, but the instrument receives nothing.
  QVERIFY(sentSince(before).empty());
}

void GlobalSettingsTest::loadingAFileOfAnotherLengthIsRefused_data() {
  QTest::addColumn<int>("length");
  // Two lengths are tested, and the dump is truncated or padded with 0xF7 to reach each one.
  QTest::newRow("30 bytes") << 30;
  QTest::newRow("32 bytes") << 32;
}

void GlobalSettingsTest::loadingAFileOfAnotherLengthIsRefused() {
  QFETCH(int, length);
  Bytes dump = DefaultGlobalDump();
  dump.resize(static_cast<std::size_t>(length), 0xF7);
  const QString file = program->home.dataDir() + QStringLiteral("/odd.syx");
  QVERIFY(writeFileAtomically(file.toStdString(), dump));
  program->running.saveAs = file;
  const Bytes buffer = program->state().GlobalBuffer;
  window->findChild<QAction*>(QStringLiteral("mnuL"))->trigger();
  // A refused file gives one Mesx message box naming the file, and the buffer is left as it was.
  QTRY_COMPARE(program->running.boxes.count(QStringLiteral("Mesx")), 1);
  QCOMPARE(program->running.boxes.shown.back().text, file + QStringLiteral("\n - Not QS Global File!"));
  QCOMPARE(program->state().GlobalBuffer, buffer);
}

PW_GUI_TEST_MAIN(GlobalSettingsTest)
#include "global_settings_test.moc"
