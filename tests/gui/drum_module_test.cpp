// The drum tools against the virtual instrument: the calibration pads (channel list "All=", note boxes, key list,
// incoming velocities, the kit file on closing), the DM editor on its own output to the module (greeting,
// requests, sends with fresh checksums, ".dms" files through its menu) and the trigger window, whose sliders
// change only their own bytes of the setup.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "core/dm/dm_messages.h"
#include "core/dm/drum_kit_file.h"
#include "core/sysex/note_name.h"
#include "core/util/atomic_file.h"
#include "gui/drum_module/dm_editor_window.h"
#include "gui/drum_module/drum_calibration_window.h"
#include "gui/drum_module/trigger_window.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Module messages with a recognisable pattern: F0 00 00 0E 13 00 <tag>, data, checksum 00, F7.
Bytes moduleDump(std::size_t length, Byte tag) {
  // Header of seven bytes ending in the tag; the filler below depends only on the index, so
  // program and setup dumps share one data pattern and differ in tag and length.
  Bytes m{0xF0, 0x00, 0x00, 0x0E, 0x13, 0x00, tag};
  while (m.size() < length - 2) m.push_back(static_cast<Byte>((m.size() * 5) % 60));
  // The checksum is left at 00; the tests that check a send recompute it with DM_Checksum over the
  // data bytes.
  m.push_back(0x00);
  m.push_back(0xF7);
  return m;
}
// Program-sized dump with tag 0x42; the send test puts its checksum at index 341 over bytes
// 7..340, so this dump is 343 bytes long.
Bytes moduleProgram() { return moduleDump(DmProgramDumpLength, 0x42); }
// Setup-sized dump with tag 0x46; the slider test puts its checksum at index 67 over bytes 7..66,
// so it is 69 bytes, and 69 + 343 gives the 412-byte .dms file.
Bytes moduleSetup() { return moduleDump(DmSetupDumpLength, 0x46); }

void clickItem(QListWidget* list, int row) {
  // The list is a pop-up that must already be open, e.g. after a click on a pad's label.
  QVERIFY(list->isVisible());
  // Scrolling first brings the row into the viewport, so the centre of its visual rect is under
  // the click.
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

}  // namespace

// Each slot runs against a fresh StartedApp built in init and dropped in cleanup, with the
// calibration window open and active; the calibration window and the editor's Apply both work on
// the pads of the app's note input.
class DrumModuleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void allEqualsTenGivesEveryPadChannelTen();
  void aNoteBoxAbove127ShowsItAndTheKeyListPlaysThePad();
  void incomingNotesShowOnEveryPadOfThatNote();
  void closingWritesTheDrumKitFile();
  void theEditorGreetsTheModuleAndSendsWithFreshChecksums();
  void aDmsFileOf412BytesGoesThroughTheWindow();
  void triggerSlidersChangeOnlyTheirBytes();
  void applyHandsTheTriggerNotesToThePads();

 private:
  // Returns a reference, so tests can read the pads and also preset their channel or note before
  // acting on the window.
  DrumPads& pads() { return program->app().noteInput().pads(); }
  std::vector<Bytes> sentSince(std::size_t mark) { return receivedByInstrument(program->vqs(), mark); }
  // Current length of the virtual instrument's log; passing it to sentSince later yields only what
  // the steps in between sent.
  std::size_t mark() { return program->vqs().log().size(); }
  DmEditorWindow* openEditor();

  std::unique_ptr<StartedApp> program;
  DrumCalibrationWindow* calibration = nullptr;
};

void DrumModuleTest::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
  calibration = qobject_cast<DrumCalibrationWindow*>(program->windows().show(windows::DrumCalibration));
  QVERIFY(calibration != nullptr);
  QVERIFY(QTest::qWaitForWindowActive(calibration));
  // Opening the calibration window switches the link's external input to calibration; the closing
  // test checks that this is undone.
  QCOMPARE(program->state().Link.ExternalInputMode, int(ExternalInputCalibration));
}

DmEditorWindow* DrumModuleTest::openEditor() {
  // The editor is reached through the calibration window's menu rather than the registry's show,
  // so this also exercises that menu entry.
  calibration->findChild<QAction*>(QStringLiteral("mnuDmEditor"))->trigger();
  auto* editor = qobject_cast<DmEditorWindow*>(program->windows().existing(windows::DmEditor));
  // Null when the menu created no editor, which callers check with QVERIFY; otherwise the editor
  // is made the active window before use.
  if (editor != nullptr) {
    editor->activateWindow();
    (void)QTest::qWaitForWindowActive(editor);
  }
  return editor;
}

void DrumModuleTest::allEqualsTenGivesEveryPadChannelTen() {
  // Clicking a pad's channel label opens the shared channel list for that pad; row 3 reads "Ch 4"
  // and stores the zero-based channel 3.
  QTest::mouseClick(control<QLabel>(calibration, "LabCH_4"), Qt::LeftButton);
  clickItem(calibration->channelList(), 3);  // "Ch 4"
  QCOMPARE(pads()[4].Channel, 3);
  QCOMPARE(control<QLabel>(calibration, "LabCH_4")->text(), QStringLiteral("Ch 4"));
  // Opened from pad 0, the list offers at row 25 an entry that sets every pad at once.
  QTest::mouseClick(control<QLabel>(calibration, "LabCH_0"), Qt::LeftButton);
  QCOMPARE(calibration->channelList()->item(25)->text(), QStringLiteral("All=10"));
  clickItem(calibration->channelList(), 25);
  // Picking an entry closes the list.
  QVERIFY(!calibration->channelList()->isVisible());
  for (int pad = 0; pad < DrumPadCount; ++pad) {
    // Zero-based channel 9 shows as "Ch 10" on every label.
    QCOMPARE(pads()[static_cast<std::size_t>(pad)].Channel, 9);
    QCOMPARE(control<QLabel>(calibration, qPrintable(QStringLiteral("LabCH_%1").arg(pad)))->text(),
             QStringLiteral("Ch 10"));
  }
}

void DrumModuleTest::aNoteBoxAbove127ShowsItAndTheKeyListPlaysThePad() {
  auto* box = control<QLineEdit>(calibration, "NoteNo_2");
  box->selectAll();
  // Typed key by key, the box is held at 127 once the value passes the note range, and the pad and
  // its key label follow.
  QTest::keyClicks(box, QStringLiteral("200"));
  QCOMPARE(box->text(), QStringLiteral("127"));
  QCOMPARE(pads()[2].Note, 127);
  QCOMPARE(control<QLabel>(calibration, "LabK_2")->text(), QStringLiteral("G8"));

  // Channel 9 gives the pad's note-on the status byte 0x99 checked below.
  pads()[2].Channel = 9;
  const std::size_t before = mark();
  QTest::mouseClick(control<QLabel>(calibration, "LabK_2"), Qt::LeftButton);
  // Row 38 of the key list is note 38, so rows are note numbers counted from 0.
  clickItem(calibration->keyList(), 38);
  QCOMPARE(pads()[2].Note, 38);
  QCOMPARE(control<QLabel>(calibration, "LabK_2")->text(), QStringLiteral("D1"));
  QCOMPARE(box->text(), QStringLiteral("38"));
  const Byte velocity = static_cast<Byte>(program->state().PianoVelocity);
  // Choosing a key also plays it: exactly one note-on with the state's piano velocity must reach
  // the instrument, and QTRY waits for it.
  QTRY_VERIFY(std::ranges::count(sentSince(before), Bytes{0x99, 38, velocity}) == 1);
}

void DrumModuleTest::incomingNotesShowOnEveryPadOfThatNote() {
  // Pads 0 and 5 share note 40, so one incoming hit must show on both.
  pads()[0].Note = 40;
  pads()[5].Note = 40;
  // Velocity 0 first, so that the later 90 is a visible change.
  calibration->Calib(40, 0);
  QCOMPARE(control<QLabel>(calibration, "Nval_0")->text(), QStringLiteral("0"));
  // Enters through the link's intake as an incoming note would, not through the window.
  program->session().link().Intake.calibrate(40, 90);
  for (const char* pad : {"0", "5"}) {
    QCOMPARE(control<QLabel>(calibration, qPrintable(QStringLiteral("Nval_%1").arg(QLatin1String(pad))))->text(),
             QStringLiteral("90"));
    QCOMPARE(control<QProgressBar>(calibration, qPrintable(QStringLiteral("um_%1").arg(QLatin1String(pad))))->value(),
             90);
  }
  // Pad 1 has another note and keeps 0.
  QCOMPARE(control<QLabel>(calibration, "Nval_1")->text(), QStringLiteral("0"));
  QVERIFY(control<QLabel>(calibration, "StatCal")->text().startsWith(QStringLiteral(" Note No. 40 - E1")));
  // A click on pad 3's meter also clears pad 5's bar from 90 to 0.
  QTest::mouseClick(control<QProgressBar>(calibration, "um_3"), Qt::LeftButton);
  QCOMPARE(control<QProgressBar>(calibration, "um_5")->value(), 0);
}

void DrumModuleTest::closingWritesTheDrumKitFile() {
  auto* name = control<QLineEdit>(calibration, "NoteName_1");
  name->selectAll();
  // Each keystroke updates the pad's name at once, with no confirm step.
  QTest::keyClicks(name, QStringLiteral("Snare"));
  QCOMPARE(QString::fromStdString(pads()[1].Name), QStringLiteral("Snare"));
  // Closing leaves calibration mode and saves the pads to DrumKit.ini in the data folder; reading
  // it back with ReadDK shows the name was written.
  calibration->close();
  QCOMPARE(program->state().Link.ExternalInputMode, int(ExternalInputNone));
  const FileRead<DrumPads> kit = ReadDK(program->session().paths().dataFolder / "DrumKit.ini");
  QVERIFY(kit.value.has_value());
  QCOMPARE(QString::fromStdString((*kit)[1].Name), QStringLiteral("Snare"));
}

void DrumModuleTest::theEditorGreetsTheModuleAndSendsWithFreshChecksums() {
  DmEditorWindow* editor = openEditor();
  QVERIFY(editor != nullptr);
  QCOMPARE(editor->windowTitle(), QStringLiteral("DM Editor"));
  // Defaults: model "DM 5" and Check1 set.
  QCOMPARE(control<QComboBox>(editor, "Combo1")->currentText(), QStringLiteral("DM 5"));
  QVERIFY(control<QCheckBox>(editor, "Check1")->isChecked());
  // Before any dump arrives there is nothing to send or save, so SendPrg and Save start disabled.
  QVERIFY(!control<QComboBox>(editor, "cbi")->isEnabled());
  QVERIFY(!control<QPushButton>(editor, "SendPrg")->isEnabled());
  QVERIFY(!editor->findChild<QAction*>(QStringLiteral("mnuSave"))->isEnabled());

  std::size_t before = mark();
  auto* outputs = control<QComboBox>(editor, "cbo");
  // setCurrentIndex alone does not emit activated, so the test emits it to act as a user's choice
  // of output 1 and then model 0.
  outputs->setCurrentIndex(1);
  Q_EMIT outputs->activated(1);
  auto* model = control<QComboBox>(editor, "Combo1");
  model->setCurrentIndex(0);
  Q_EMIT model->activated(0);
  // GetPrg sends two messages: dmTextMessage(19, 0) first, then the fixed eight-byte request
  // compared below.
  QTest::mouseClick(control<QPushButton>(editor, "GetPrg"), Qt::LeftButton);
  QTRY_COMPARE(sentSince(before).size(), std::size_t{2});
  QCOMPARE(sentSince(before)[0], dmTextMessage(19, 0));
  QCOMPARE(sentSince(before)[1], (Bytes{0xF0, 0x00, 0x00, 0x0E, 6, 0, 0x41, 0xF7}));

  // The module's answers arrive through the external-controller input while the editor is active.
  QCOMPARE(program->state().Link.ExternalInputMode, int(ExternalInputDmEditor));
  // Program first, then setup; only after these do send and save become enabled.
  program->session().link().Intake.dmReceive(moduleProgram());
  program->session().link().Intake.dmReceive(moduleSetup());
  QVERIFY(control<QPushButton>(editor, "SendPrg")->isEnabled());
  QVERIFY(editor->findChild<QAction*>(QStringLiteral("mnuSave"))->isEnabled());
  // Setup byte 7 is (7 * 5) % 60 = 35, shown as trigger 0's gain.
  QCOMPARE(control<QPushButton>(editor, "TRgain_0")->text(), QString::number(moduleSetup()[7]));
  // Program byte 24 is (24 * 5) % 60 = 0 and is shown as a note name offset by 36, so trigger 0
  // reads the name of note 36.
  QCOMPARE(control<QPushButton>(editor, "SSNote_0")->text(),
           QString::fromStdString(noteName(moduleProgram()[24] + 36)));

  auto* name = control<QLineEdit>(editor, "DMName");
  name->selectAll();
  QTest::keyClicks(name, QStringLiteral("Jazz1"));
  before = mark();
  QTest::mouseClick(control<QPushButton>(editor, "SendPrg"), Qt::LeftButton);
  Bytes expected = moduleProgram();
  const std::string padded = "Jazz1         ";
  // The expected send is the received program with the name written from byte 7 and padded with
  // spaces, and a checksum recomputed over bytes 7..340 into index 341 in place of the stale 00.
  std::copy(padded.begin(), padded.end(), expected.begin() + 7);
  expected[341] = DM_Checksum(ByteView(expected).subspan(7, 334));
  // Exactly one message: the whole program dump.
  QTRY_COMPARE(sentSince(before), std::vector<Bytes>{expected});
}

void DrumModuleTest::aDmsFileOf412BytesGoesThroughTheWindow() {
  DmEditorWindow* editor = openEditor();
  QVERIFY(editor != nullptr);
  Bytes file = moduleSetup();
  const Bytes programPart = moduleProgram();
  // Setup first, then program: 69 + 343 = 412 bytes, the layout that Open reads.
  file.insert(file.end(), programPart.begin(), programPart.end());
  const QString path = program->home.dataDir() + QStringLiteral("/kit.dms");
  QVERIFY(writeFileAtomically(path.toStdString(), file).ok());
  // running.saveAs names the file that the next Open or Save action here works on.
  program->running.saveAs = path;
  editor->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
  // Open loads the setup part into the session's DM buffers and enables Save.
  QCOMPARE(program->session().dm().buffers().DmSetupDump, moduleSetup());
  QVERIFY(editor->findChild<QAction*>(QStringLiteral("mnuSave"))->isEnabled());

  const QString saved = program->home.dataDir() + QStringLiteral("/again.dms");
  program->running.saveAs = saved;
  // Saving under a new name must write the same 412 bytes back, in the same order.
  editor->findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
  const FileRead<Bytes> written = readWholeFile(saved.toStdString());
  QVERIFY(written.value.has_value());
  QCOMPARE(written->size(), std::size_t{412});
  QCOMPARE(*written, file);
}

void DrumModuleTest::triggerSlidersChangeOnlyTheirBytes() {
  DmEditorWindow* editor = openEditor();
  QVERIFY(editor != nullptr);
  auto* outputs = control<QComboBox>(editor, "cbo");
  outputs->setCurrentIndex(1);
  Q_EMIT outputs->activated(1);
  // The setup is loaded straight into the session's DM state, with no GetPrg request.
  program->session().dm().Receive(moduleSetup());
  // Trigger button 2 opens the trigger window for the third trigger, whose title counts from one.
  QTest::mouseClick(control<QPushButton>(editor, "TRct_2"), Qt::LeftButton);
  auto* trigger = qobject_cast<TriggerWindow*>(program->windows().existing(windows::Trigger));
  QVERIFY(trigger != nullptr);
  QTRY_VERIFY(trigger->isVisible());
  QCOMPARE(trigger->windowTitle(), QStringLiteral("Trigger 3"));
  auto* slider = control<QSlider>(trigger, "TRct_slider");
  // Trigger 2's value sits at byte 20 + 4 * 2 = 28, which the pattern fills with (28 * 5) % 60 =
  // 20; triggers lie four bytes apart from byte 20.
  QCOMPARE(slider->value(), int(moduleSetup()[20 + 4 * 2]));
  // AutoS is clicked so that the slider's change is sent with no further button.
  QTest::mouseClick(control<QCheckBox>(trigger, "AutoS"), Qt::LeftButton);
  const std::size_t before = mark();
  slider->setFocus();
  // One step up moves the value from 20 to 21.
  QTest::keyClick(slider, Qt::Key_Up);

  Bytes expected = moduleSetup();
  expected[20 + 4 * 2] = static_cast<Byte>(moduleSetup()[20 + 4 * 2] + 1);
  // The whole setup is resent, with only byte 28 and the checksum at 67 (over bytes 7..66)
  // changed.
  expected[67] = DM_Checksum(ByteView(expected).subspan(7, 60));
  QTRY_COMPARE(sentSince(before), std::vector<Bytes>{expected});
  // The editor's button and the trigger window's label both follow the new value.
  QCOMPARE(control<QPushButton>(editor, "TRct_2")->text(), QString::number(expected[20 + 4 * 2]));
  QCOMPARE(control<QLabel>(trigger, "TRct_value")->text(), QString::number(expected[20 + 4 * 2]));
}

void DrumModuleTest::applyHandsTheTriggerNotesToThePads() {
  DmEditorWindow* editor = openEditor();
  QVERIFY(editor != nullptr);
  Bytes programDump = moduleProgram();
  // The pattern already gives 0 at byte 24; it is set anyway to make the case explicit.
  programDump[24] = 0;  // trigger 1: note 36
  program->session().dm().Receive(programDump);
  // Apply copies each trigger's note into the calibration pads and into their note boxes.
  QTest::mouseClick(control<QPushButton>(editor, "Apply"), Qt::LeftButton);
  QCOMPARE(pads()[0].Note, 36);
  QCOMPARE(control<QLineEdit>(calibration, "NoteNo_0")->text(), QStringLiteral("36"));
  // Pad 11 takes byte 35: (35 * 5) % 60 = 55, so note 91; pads 0 and 11 reading bytes 24 and 35
  // fit one byte per trigger from byte 24.
  QCOMPARE(pads()[11].Note, programDump[35] + 36);
}

PW_GUI_TEST_MAIN(DrumModuleTest)
#include "drum_module_test.moc"
