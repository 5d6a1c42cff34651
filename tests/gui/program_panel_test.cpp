// The program panel against the virtual instrument: it shows the received program, every control lands its
// Sound's field in the instrument's edit buffer, the output and bus buttons go round, a drum kit shows only its
// few controls and opens the drum editor, a received value out of range is shown clamped and sends nothing, and
// the Sound menu copies, pastes and initialises a Sound.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "core/models/model_tables.h"
#include "core/program/sound_fields.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/widgets/cycle_button.h"
#include "gui/widgets/drag_label.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/widgets/value_label.h"
#include "sound_editing_harness.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Joins a part name and a Sound index with an underscore, so "Level" and 2 give "Level_2", the
// object name that part() searches the program panel for.
QString named(const char* part, int sound) { return QStringLiteral("%1_%2").arg(QString::fromLatin1(part)).arg(sound); }

}  // namespace

// Each test gets a fresh ProgramModeApp in init and loses it in cleanup, so edits sent to the
// virtual instrument by one test never reach the next.
class ProgramPanelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    program = std::make_unique<ProgramModeApp>();
    // If the harness cannot reach program mode, init fails and the test body does not run.
    QVERIFY(program->startInProgramMode());
  }
  void cleanup() { program.reset(); }

  void showsTheReceivedProgram();
  void theLevelSliderSendsItsSoundsLevel();
  void outputAndBusButtonsGoRound_data();
  void outputAndBusButtonsGoRound();
  void panArrowsStopAtTheEnds();
  void theEnableLampSwitchesTheSound();
  void choosingAKeyboardModeSendsItsIndex();
  void theModeButtonMakesADrumKitThatShowsOnlyItsControls();
  void aDrumKitOpensTheDrumEditorNeverASoundEditor();
  void aReceivedValueOutOfRangeIsShownClampedAndNothingIsSent();
  void theSoundMenuCopiesPastesAndInitialisesASound();
  void pastingBeforeACopyIsNotOffered();

 private:
  // Finds the panel's child of type W named by part and Sound; on a miss it records a failure that
  // names the widget searched for and returns null.
  template <typename W>
  W* part(const char* name, int sound) {
    W* found = program->part<W>(windows::ProgramPanel, named(name, sound));
    if (found == nullptr) QTest::qFail(qPrintable(named(name, sound)), __FILE__, __LINE__);
    return found;
  }
  std::unique_ptr<ProgramModeApp> program;
};

// For every Sound: the wave button and group label put a leading space before the names looked up
// from the wave group and wave fields; level and pan come from fields 3 and 4; the range button
// joins the note names of fields 28 and 29 with " <> "; the Edit tooltip numbers Sounds from 1.
void ProgramPanelTest::showsTheReceivedProgram() {
  const ProgramRecord& record = program->session().program();
  const ModelTables& models = program->session().models();
  QCOMPARE(program->panel()->parentWidget(), program->app().mainWindow().mainArea());
  for (int sound = 0; sound < SoundCount; ++sound) {
    // The received program has no drum kits, so every Sound is expected to show "KBD".
    QVERIFY(!record.isDrumKit(sound));
    const int group = record.sound(sound, WaveGroupField);
    QCOMPARE(part<QPushButton>("Wave", sound)->text(),
             QStringLiteral(" ") + QString::fromStdString(models.waveName(group, record.sound(sound, WaveField))));
    QCOMPARE(part<QLabel>("Group", sound)->text(),
             QStringLiteral(" ") + QString::fromStdString(models.waveGroupName(group)));
    QCOMPARE(part<QPushButton>("Mode", sound)->text(), QStringLiteral("KBD"));
    QCOMPARE(part<FieldSlider>("Level", sound)->value(), int(record.sound(sound, 3)));
    QCOMPARE(part<DragLabel>("Pan", sound)->value(), int(record.sound(sound, 4)));
    QCOMPARE(part<QPushButton>("Range", sound)->text(),
             noteNameText(record.sound(sound, 28)) + QStringLiteral(" <> ") + noteNameText(record.sound(sound, 29)));
    QCOMPARE(part<QPushButton>("Edit", sound)->toolTip(),
             QStringLiteral("Click to Edit Sound %1 Parameters").arg(sound + 1));
  }
}

// A click one pixel from the top must set the maximum, 99, and a click near the bottom must set 0;
// each value must then reach field 3 of Sound 2 in the instrument's edit buffer.
void ProgramPanelTest::theLevelSliderSendsItsSoundsLevel() {
  auto* level = part<FieldSlider>("Level", 2);
  QSlider* track = level->slider();
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  QCOMPARE(level->value(), 99);
  QTRY_COMPARE(program->instrumentField(2, 3), 99);
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, track->height() - 2));
  QCOMPARE(level->value(), 0);
  QTRY_COMPARE(program->instrumentField(2, 3), 0);
  // Touching a control makes its Sound current, and Sound 1's level staying as received shows that
  // only the touched Sound was sent.
  QCOMPARE(program->state().CurrentSound, 2);
  QCOMPARE(program->instrumentField(1, 3), int(program->session().program().sound(1, 3)));
}

// Field 5 is the output and field 7 the bus. Each row gives the start value, the value one click
// sends and the text then shown; the last step wraps round, as OFF (2) to L/R (0) and B 4 (3) to B
// 1 (0).
void ProgramPanelTest::outputAndBusButtonsGoRound_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("field");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("sent");
  QTest::addColumn<QString>("shown");
  QTest::newRow("output OFF to L/R") << "Out" << 5 << 2 << 0 << "L/R";
  QTest::newRow("output L/R to AUX") << "Out" << 5 << 0 << 1 << "AUX";
  QTest::newRow("bus B 4 to B 1") << "Bus" << 7 << 3 << 0 << "B 1";
  QTest::newRow("bus B 2 to B 3") << "Bus" << 7 << 1 << 2 << "B 3";
}

void ProgramPanelTest::outputAndBusButtonsGoRound() {
  QFETCH(QString, button);
  QFETCH(int, field);
  QFETCH(int, from);
  QFETCH(int, sent);
  QFETCH(QString, shown);
  // Sets the start value through the harness and waits until both the instrument and the button
  // hold it, so the click starts from a known place.
  program->edit(1, field, from);
  QTRY_COMPARE(program->instrumentField(1, field), from);
  auto* cycle = part<CycleButton>(button.toLatin1().constData(), 1);
  QTRY_COMPARE(cycle->value(), from);
  QTest::mouseClick(cycle->button(), Qt::LeftButton);
  // The text changes at once, while the instrument's value arrives later, so only the second check
  // waits.
  QCOMPARE(cycle->button()->text(), shown);
  QTRY_COMPARE(program->instrumentField(1, field), sent);
}

// Pan 6 shows "3>" and 5 shows "2>". At 6 the increase arrow must send nothing; the decrease arrow
// then sends 5.
void ProgramPanelTest::panArrowsStopAtTheEnds() {
  program->edit(0, 4, 6);
  auto* pan = part<DragLabel>("Pan", 0);
  QTRY_COMPARE(pan->label()->text(), QStringLiteral("3>"));
  // The size of the instrument's message log before the click, so that an unchanged size proves
  // nothing was sent.
  const std::size_t logged = program->vqs().log().size();
  QTest::mouseClick(pan->arrows()->increase(), Qt::LeftButton);
  // Lets any queued send go out before the log is counted again.
  QCoreApplication::processEvents();
  QCOMPARE(program->vqs().log().size(), logged);
  QTest::mouseClick(pan->arrows()->decrease(), Qt::LeftButton);
  QCOMPARE(pan->label()->text(), QStringLiteral("2>"));
  QTRY_COMPARE(program->instrumentField(0, 4), 5);
}

// The lamp mirrors field SoundEnableField as 0 or 1; a click must send the other value, 1 -
// before, and turn the lamp over.
void ProgramPanelTest::theEnableLampSwitchesTheSound() {
  auto* lamp = part<TogglePicture>("Enable", 3);
  const int before = program->instrumentField(3, SoundEnableField);
  QCOMPARE(lamp->isOn(), before != 0);
  QTest::mouseClick(lamp->button(), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(3, SoundEnableField), 1 - before);
  QCOMPARE(lamp->isOn(), before == 0);
}

void ProgramPanelTest::choosingAKeyboardModeSendsItsIndex() {
  auto* keyMode = part<ListLabel>("KeyMode", 1);
  // popList opens the list and openList returns the menu it showed; choosing "1-PITCH" must send
  // its index, 2.
  keyMode->popList();
  QMenu* list = keyMode->openList();
  QVERIFY(list != nullptr);
  entry(list, QStringLiteral("1-PITCH"))->trigger();
  QTRY_COMPARE(program->instrumentField(1, KeyModeField), 2);
  QCOMPARE(keyMode->button()->text(), QStringLiteral("1-PITCH"));
}

// The Mode button toggles ModeField between 0 (KBD) and 1 (DM). On Sound 2 as a drum kit the ten
// listed controls hide while Sound 1's stay visible, which shows the hiding is per Sound; a second
// click brings Level back.
void ProgramPanelTest::theModeButtonMakesADrumKitThatShowsOnlyItsControls() {
  QTest::mouseClick(part<QPushButton>("Mode", 2), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(2, ModeField), 1);
  QCOMPARE(part<QPushButton>("Mode", 2)->text(), QStringLiteral("DM"));
  QCOMPARE(part<QPushButton>("Wave", 2)->text(), QStringLiteral(" Drums "));
  QCOMPARE(part<QLabel>("Group", 2)->text(), QStringLiteral(" Drums "));
  for (const char* hidden : {"Level", "FxSend", "PortaRate", "Pan", "Out", "Bus", "Ovl", "Range", "KeyMode", "Curve"}) {
    QVERIFY2(!part<QWidget>(hidden, 2)->isVisible(), hidden);
    QVERIFY2(part<QWidget>(hidden, 1)->isVisible(), hidden);
  }
  for (const char* shown : {"Edit", "Wave", "Group", "Mode", "Enable"}) {
    QVERIFY2(part<QWidget>(shown, 2)->isVisible(), shown);
  }
  QTest::mouseClick(part<QPushButton>("Mode", 2), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(2, ModeField), 0);
  QVERIFY(part<QWidget>("Level", 2)->isVisible());
}

// On a drum kit, Edit opens the drum editor window, opens no Sound editor and still makes that
// Sound current. Edit on an ordinary Sound opens its Sound editor and closes the drum editor.
void ProgramPanelTest::aDrumKitOpensTheDrumEditorNeverASoundEditor() {
  program->edit(0, ModeField, 1);
  QTRY_COMPARE(part<QPushButton>("Mode", 0)->text(), QStringLiteral("DM"));
  QTest::mouseClick(part<QPushButton>("Edit", 0), Qt::LeftButton);
  QVERIFY(program->windows().isShown(windows::DrumMaster));
  for (int sound = 0; sound < SoundCount; ++sound) QVERIFY(!program->windows().isShown(soundEditorKey(sound)));
  QCOMPARE(program->state().CurrentSound, 0);

  QTest::mouseClick(part<QPushButton>("Edit", 3), Qt::LeftButton);
  QVERIFY(program->windows().isShown(soundEditorKey(3)));
  QVERIFY(!program->windows().isShown(windows::DrumMaster));
  QCOMPARE(program->state().CurrentSound, 3);
}

void ProgramPanelTest::aReceivedValueOutOfRangeIsShownClampedAndNothingIsSent() {
  // Pan 7 and overlap 120 fit their bits but are no values of the instrument.
  ProgramRecord odd = program->session().program();
  // A copy of the received program, changed in Sound 1 only, packed and fed in as if the
  // instrument had sent it.
  odd.sound(1, 4) = 7;
  odd.sound(1, 30) = 120;
  const Bytes dump = Pack_Program(odd, 0);
  const std::size_t logged = program->vqs().log().size();
  program->session().Dispatch_Received(dump);
  // Pan 7 is shown as 6 ("3>") and overlap through SoundField(30).clamp; the unchanged log shows
  // that showing the clamped value sent nothing.
  QTRY_COMPARE(part<DragLabel>("Pan", 1)->label()->text(), QStringLiteral("3>"));
  QCOMPARE(part<DragLabel>("Ovl", 1)->value(), SoundField(30).clamp(120));
  QCoreApplication::processEvents();
  QCOMPARE(program->vqs().log().size(), logged);
  // The user's first move sends.
  QTest::mouseClick(part<DragLabel>("Pan", 1)->arrows()->decrease(), Qt::LeftButton);
  // The decrease arrow starts from the clamped 6, so 5 is sent.
  QTRY_COMPARE(program->instrumentField(1, 4), 5);
}

// Sound 1 (index 0) gets field 18 = 33 and level 44 and is copied; pasting onto Sound 4 (index 3)
// must send both values, and Initialize must put each field back to its SoundField initial value.
// Menu texts number Sounds from 1.
void ProgramPanelTest::theSoundMenuCopiesPastesAndInitialisesASound() {
  program->edit(0, 18, 33);
  program->edit(0, 3, 44);
  // The copy is taken only once the instrument holds the level.
  QTRY_COMPARE(program->instrumentField(0, 3), 44);
  QMenu* menu = program->panel()->soundMenu(0);
  QCOMPARE(menuEntry(menu, QStringLiteral("SoundCopy"))->text(), QStringLiteral("&Copy Sound 1"));
  menuEntry(menu, QStringLiteral("SoundCopy"))->trigger();

  menu = program->panel()->soundMenu(3);
  QAction* paste = menuEntry(menu, QStringLiteral("SoundPaste"));
  QVERIFY(paste->isEnabled());
  QVERIFY(paste->text().startsWith(QStringLiteral("&Paste Sound ")));
  QVERIFY(paste->text().endsWith(QStringLiteral("...")));
  paste->trigger();
  QTRY_COMPARE(program->instrumentField(3, 18), 33);
  QCOMPARE(program->instrumentField(3, 3), 44);
  QTRY_COMPARE(part<FieldSlider>("Level", 3)->value(), 44);

  menu = program->panel()->soundMenu(3);
  QCOMPARE(menuEntry(menu, QStringLiteral("SoundInit"))->text(), QStringLiteral("Initialize Sound 4"));
  menuEntry(menu, QStringLiteral("SoundInit"))->trigger();
  QTRY_COMPARE(program->instrumentField(3, 3), SoundField(3).initial);
  QCOMPARE(program->instrumentField(3, 18), SoundField(18).initial);
}

// With nothing copied, Paste is disabled and its text stops after "Sound ".
void ProgramPanelTest::pastingBeforeACopyIsNotOffered() {
  QMenu* menu = program->panel()->soundMenu(1);
  QVERIFY(!menuEntry(menu, QStringLiteral("SoundPaste"))->isEnabled());
  QCOMPARE(menuEntry(menu, QStringLiteral("SoundPaste"))->text(), QStringLiteral("&Paste Sound "));
}

PW_GUI_TEST_MAIN(ProgramPanelTest)
#include "program_panel_test.moc"
