// The drum editor's four windows against the virtual instrument: every user action lands in the right drum field of
// the instrument's edit buffer after the drum-select edit; the drum menu copies, pastes and initialises a drum tone
// as one queued run and one undo step; a received kit with values out of range is shown clamped and nothing is sent.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "core/program/sound_fields.h"
#include "gui/drum_editing/drum_common.h"
#include "gui/drum_editing/drum_gang_window.h"
#include "gui/drum_editing/drum_master_window.h"
#include "gui/drum_editing/drum_voice_window.h"
#include "gui/drum_editing/single_drum_window.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/widgets/cycle_button.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "session/session.h"
#include "sound_editing_harness.h"
#include "virtualqs/virtual_qs.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

using Master = DrumMasterWindow;

// The drum-select edit as it leaves for Sound `sound` (bytes 6..9 of the edit message carry the address and value).
bool isDrumSelect(const Bytes& message, int sound, int drum) {
  // Builds the whole edit message the session would send for the drum-select address on this
  // Sound, in Program panel mode and on channel 0, with the drum number as value, and compares the
  // sent message with it byte for byte.
  const EditAddress address{.mode = PanelMode::Program,
                            .function = DrumSelectAddress.function,
                            .sound = sound,
                            .page = DrumSelectAddress.page,
                            .pot = DrumSelectAddress.pot,
                            .channel = 0};
  return message == Build_EditMessage(address, drum);
}

}  // namespace

// Sound and drum numbers in the code count from 0, while the windows show them from 1: Sound 1 in
// code appears as "2" in titles and grid cells.
class DrumEditingTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Waits both for the instrument to report the two kits and for the application to be quiet, so
  // each test starts with no edit still queued.
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
    // Sounds 2 and 4 become drum kits; Sounds 1 and 3 stay normal.
    program->edit(1, ModeField, 1);
    program->edit(3, ModeField, 1);
    QTRY_VERIFY(program->instrument().isDrumKit(1) && program->instrument().isDrumKit(3));
    QTRY_VERIFY(quiet(program->app()));
  }
  void cleanup() { program.reset(); }

  void theEditButtonOfADrumKitOpensTheDrumMasterOnIt();
  void doubleClickingThePanCellSelectsTheDrumBeforeTheListOpens();
  void theListsAndTheNoteListSendTheirField();
  void drumThreeIsDisabledWhileSoundThreeIsNormal();
  void theMuteCellSwitchesTheSoundAndSendsOnce();
  void pasteSendsTheToneInOneRunAndKeepsKeyAndRange();
  void initialiseClearsTheToneAndUndoBringsItBack();
  void theSingleDrumSlidersAndButtonsLandInTheirBits();
  void theBusButtonStepsFromFourToOneAndSendsZero();
  void restorePutsBackTheDrumAsFirstShown();
  void theGangSlidersSendEachDrumsField();
  void theVoiceSelectorSendsGroupAndWaveAndRestores();
  void aReceivedKitOutOfRangeIsShownClampedAndNothingSent();
  void aNormalSoundClosesTheDrumWindows();

 private:
  // CurrentSound is set before the click so the Edit button opens the drum master on this Sound;
  // null unless the window exists and is shown, which callers check with QVERIFY.
  Master* openMaster(int sound) {
    program->state().CurrentSound = sound;
    QTest::mouseClick(program->part<QPushButton>(windows::ProgramPanel, QStringLiteral("Edit_%1").arg(sound)),
                      Qt::LeftButton);
    auto* master = program->windows().windowAs<Master>(windows::DrumMaster);
    return master != nullptr && master->isVisible() ? master : nullptr;
  }
  // Scrolls the cell into view first, as visualItemRect of a cell outside the viewport gives no
  // point that a click could reach.
  void doubleClick(Master* master, int sound, int drum, int column) {
    QTableWidget* grid = master->grid();
    const int row = master->rowOf(sound, drum);
    QVERIFY(row >= 0);
    grid->scrollToItem(grid->item(row, column));
    const QPoint at = grid->visualItemRect(grid->item(row, column)).center();
    // The second press of a double click comes as the double-click event itself.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  }
  // A single click on a grid cell, scrolled into view first as for the double click.
  void click(Master* master, int sound, int drum, int column) {
    QTableWidget* grid = master->grid();
    const int row = master->rowOf(sound, drum);
    QVERIFY(row >= 0);
    grid->scrollToItem(grid->item(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
  }
  // Waits until the window is active, so the key clicks that follow reach its own shortcuts.
  static void activate(QWidget* window) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }
  // Picks a menu entry by position; the tests rely on the order Copy, Paste, Initialise in the
  // drum menu and on list entries matching field values.
  QAction* entry(QMenu* menu, int index) { return menu->actions().at(index); }
  // The argument order differs: this helper takes sound then drum, the instrument takes drum then
  // sound.
  int drumField(int sound, int drum, int field) { return program->instrument().drum(drum, sound, field); }
  // A double click on the Level cell of the drum master is what opens the single-drum editor here.
  SingleDrumWindow* openSingleDrum(int sound, int drum) {
    Master* master = openMaster(sound);
    if (master == nullptr) return nullptr;
    doubleClick(master, sound, drum, Master::ColLevel);
    auto* window = program->windows().windowAs<SingleDrumWindow>(windows::DrumEditor);
    return window != nullptr && window->isVisible() ? window : nullptr;
  }
  std::unique_ptr<ProgramModeApp> program;
};

// Only Sounds 2 and 4 are kits, so the grid shows two kits' rows; opening the drum master must
// leave every normal sound editor closed.
void DrumEditingTest::theEditButtonOfADrumKitOpensTheDrumMasterOnIt() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  QVERIFY(master->allDrumsEntry()->isChecked());
  QCOMPARE(master->grid()->rowCount(), 2 * DrumCount);  // both kits, Sounds in order
  QCOMPARE(master->grid()->item(0, Master::ColSound)->text(), QStringLiteral("2"));
  QCOMPARE(master->grid()->item(DrumCount, Master::ColSound)->text(), QStringLiteral("4"));
  QVERIFY(program->state().Windows.DrumMasterOpen);
  for (int sound = 0; sound < SoundCount; ++sound) QVERIFY(!program->windows().isShown(soundEditorKey(sound)));

  // displayEntry(3) narrows the grid to Sound 4 alone, which also unchecks the all-drums entry.
  master->displayEntry(3)->trigger();
  QCOMPARE(master->grid()->rowCount(), DrumCount);
  QCOMPARE(master->windowTitle(), QStringLiteral(" Drum Edit: Sound 4"));
  QVERIFY(!master->allDrumsEntry()->isChecked());
}

void DrumEditingTest::doubleClickingThePanCellSelectsTheDrumBeforeTheListOpens() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  doubleClick(master, 1, 3, Master::ColPan);
  // Checked without waiting: the drum-select message must already be the last one sent when the
  // double click returns, before the pan list is used.
  QVERIFY(isDrumSelect(program->session().LastSysExSent(), 1, 3));
  QTRY_COMPARE(program->vqs().selectedDrum(), 3);
  QMenu* pans = master->list(QStringLiteral("DPan"));
  QVERIFY(pans->isVisible());
  QCOMPARE(program->state().CurrentSound, 1);
  QCOMPARE(program->state().CurrentDrum, 3);
  entry(pans, 6)->trigger();
  QTRY_COMPARE(drumField(1, 3, 5), 6);
  // Field 5 is the pan; drum 2 of the same Sound still holds 3, so only the selected drum was
  // written.
  QCOMPARE(drumField(1, 2, 5), 3);  // the neighbour keeps its pan
  QCOMPARE(master->grid()->item(master->rowOf(1, 3), Master::ColPan)->text(),
           master->list(QStringLiteral("DPan"))->actions().at(6)->text());
}

void DrumEditingTest::theListsAndTheNoteListSendTheirField() {
  Master* master = openMaster(3);
  QVERIFY(master != nullptr);
  // Each case names the grid column, the popup list it opens, the entry chosen, the drum field
  // that entry writes and the text the cell then shows; entry index and field value are the same
  // number.
  struct Case {
    int column;
    const char* list;
    int entry;
    int field;
    const char* shown;
  };
  for (const Case& c : {Case{Master::ColOutput, "DOut", 1, 6, "AUX"}, Case{Master::ColBus, "DBus", 2, 8, "BUS3"},
                        Case{Master::ColShare, "Dgm", 3, 15, "3"}, Case{Master::ColRange, "DNr", 2, 16, "2"}}) {
    doubleClick(master, 3, 7, c.column);
    QMenu* list = master->list(QString::fromLatin1(c.list));
    QVERIFY2(list->isVisible(), c.list);
    entry(list, c.entry)->trigger();
    // The popup is hidden by hand so the next case's double click opens it afresh.
    list->hide();
    QTRY_COMPARE(drumField(3, 7, c.field), c.entry);
    QCOMPARE(master->grid()->item(master->rowOf(3, 7), c.column)->text(), QString::fromLatin1(c.shown));
  }
  doubleClick(master, 3, 2, Master::ColNote);
  QListWidget* notes = master->noteList();
  QVERIFY(notes->isVisible());
  // The note list opens on the drum's current key, 60 for this drum; clicking row 62 writes 62 to
  // field 13 and closes the list.
  QCOMPARE(notes->currentRow(), 60);  // preset to the drum's key
  QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, notes->visualItemRect(notes->item(62)).center());
  QTRY_COMPARE(drumField(3, 2, 13), 62);
  QVERIFY(!notes->isVisible());
}

void DrumEditingTest::drumThreeIsDisabledWhileSoundThreeIsNormal() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  // Display entry 2 stands for Sound 3, which is still normal; making it a kit enables the entry
  // and adds a third kit's rows to the grid.
  QVERIFY(!master->displayEntry(2)->isEnabled());
  QVERIFY(master->displayEntry(1)->isEnabled());
  program->edit(2, ModeField, 1);
  QTRY_VERIFY(master->displayEntry(2)->isEnabled());
  QTRY_COMPARE(master->grid()->rowCount(), 3 * DrumCount);
}

void DrumEditingTest::theMuteCellSwitchesTheSoundAndSendsOnce() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  QVERIFY(master->soundEnable(3)->isChecked());
  QTRY_VERIFY(quiet(program->app()));
  // The log size is taken once all is quiet, so the difference below counts only what the mute
  // click sent: exactly one message.
  const std::size_t logged = program->vqs().log().size();
  click(master, 3, 4, Master::ColMute);
  QTRY_COMPARE(program->instrumentField(3, SoundEnableField), 0);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(program->vqs().log().size() - logged, std::size_t{1});
  QVERIFY(!master->soundEnable(3)->isChecked());
  // The mute mark belongs to the whole Sound: drum 0 of Sound 4 shows "M" though drum 4 was
  // clicked, and Sound 2's rows stay blank.
  QCOMPARE(master->grid()->item(master->rowOf(3, 0), Master::ColMute)->text(), QStringLiteral("M"));
  QCOMPARE(master->grid()->item(master->rowOf(1, 0), Master::ColMute)->text(), QString());
  QCOMPARE(master->windowTitle(), QStringLiteral(" Drum Edit: Sound 4"));
}

void DrumEditingTest::pasteSendsTheToneInOneRunAndKeepsKeyAndRange() {
  Session& session = program->session();
  session.state().CurrentSound = 1;
  session.Select_Drum(0);
  // Gives drum 0 of Sound 2 a tone of its own in fields 2, 3, 4, 9, 13 and 16, so the paste below
  // carries values that can be told apart.
  for (const auto& [field, value] : std::vector<std::pair<int, int>>{{2, 1}, {3, 5}, {4, 20}, {9, -12}, {13, 40}, {16, 2}}) {
    session.Send_DrumParam(field, value);
  }
  QTRY_COMPARE(drumField(1, 0, 9), -12);
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  doubleClick(master, 1, 0, Master::ColDrum);
  QMenu* menu = master->list(QStringLiteral("Drum"));
  QVERIFY(menu->isVisible());
  QVERIFY(entry(menu, 0)->text().startsWith(QStringLiteral("&Copy ")));
  QVERIFY(entry(menu, 0)->text().endsWith(QStringLiteral(" Snd: 2 / V: 1")));
  QVERIFY(!entry(menu, 1)->isEnabled());
  entry(menu, 0)->trigger();
  menu->hide();
  QVERIFY(entry(menu, 1)->isEnabled());
  QVERIFY(entry(menu, 1)->text().startsWith(QStringLiteral("&Paste ")));

  // Key (field 13) and note range (field 16) of the target are read before the paste, as the paste
  // must leave them as they are.
  const int key = drumField(3, 6, 13);
  const int range = drumField(3, 6, 16);
  doubleClick(master, 3, 6, Master::ColDrum);
  entry(menu, 1)->trigger();
  menu->hide();
  // Checked at once after the trigger: the paste runs through the send queue rather than finishing
  // within the call.
  QVERIFY(session.sendQueue().sending());
  QTRY_VERIFY(quiet(program->app()));
  for (int field : DrumToneFields) QCOMPARE(drumField(3, 6, field), drumField(1, 0, field));
  QCOMPARE(drumField(3, 6, 13), key);
  QCOMPARE(drumField(3, 6, 16), range);
  // The whole paste is one undo step, named "Paste Drum".
  QCOMPARE(session.undoHistory().undoText(), std::string("Paste Drum"));
  QCOMPARE(master->grid()->item(master->rowOf(3, 6), Master::ColVoice)->text(),
           master->grid()->item(master->rowOf(1, 0), Master::ColVoice)->text());
}

void DrumEditingTest::initialiseClearsTheToneAndUndoBringsItBack() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  activate(master);
  doubleClick(master, 1, 5, Master::ColDrum);
  QMenu* menu = master->list(QStringLiteral("Drum"));
  // Entry 2 is Initialise: it clears every tone field to 0 but sets the key, field 13, to 60.
  entry(menu, 2)->trigger();
  menu->hide();
  QTRY_VERIFY(quiet(program->app()));
  for (int field : DrumToneSendOrder) QCOMPARE(drumField(1, 5, field), 0);
  QCOMPARE(drumField(1, 5, 13), 60);
  // The window's own undo keys, once it has the keyboard again after the progress window of the run.
  activate(master);
  // The values drum 5 of Sound 2 held before Initialise: Level 31, pan 3 and field 14 at 80.
  const auto undone = [this] {
    return drumField(1, 5, 4) == 31 && drumField(1, 5, 5) == 3 && drumField(1, 5, 14) == 80;
  };
  QTest::keyClick(master, Qt::Key_Z, Qt::ControlModifier);
  QTRY_VERIFY(quiet(program->app()));
  QTRY_VERIFY(undone());
  // The Level column does not show the raw field: 31 appears as "99" and, after redo, 0 as "6".
  QTRY_COMPARE(master->grid()->item(master->rowOf(1, 5), Master::ColLevel)->text(), QStringLiteral("99"));
  // Ctrl+Shift+Z redoes the Initialise; Ctrl+Y further down is checked as a second redo key.
  QTest::keyClick(master, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY(quiet(program->app()));
  QTRY_COMPARE(drumField(1, 5, 4), 0);
  QCOMPARE(drumField(1, 5, 14), 0);
  QTRY_COMPARE(master->grid()->item(master->rowOf(1, 5), Master::ColLevel)->text(), QStringLiteral("6"));
  QTest::keyClick(master, Qt::Key_Z, Qt::ControlModifier);
  QTRY_VERIFY(quiet(program->app()));
  QTRY_VERIFY(undone());
  QTest::keyClick(master, Qt::Key_Y, Qt::ControlModifier);
  QTRY_VERIFY(quiet(program->app()));
  QTRY_COMPARE(drumField(1, 5, 4), 0);
}

void DrumEditingTest::theSingleDrumSlidersAndButtonsLandInTheirBits() {
  SingleDrumWindow* window = openSingleDrum(1, 2);
  QVERIFY(window != nullptr);
  // Only the first 14 characters are compared, the part that names Sound 2 and drum 3.
  QCOMPARE(window->windowTitle().left(14), QStringLiteral("2 Drum No. 3 :"));
  QCOMPARE(window->drumList()->currentIndex(), 2);
  // A click on a value panel cycles its slider: Level 31 (the maximum) goes to 0, Pitch 0 (the middle) to +48.
  QTest::mouseClick(window->findChild<ValueLabel*>(QStringLiteral("Lev_value")), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 2, 4), 0);
  QTest::mouseClick(window->findChild<ValueLabel*>(QStringLiteral("Pitch_value")), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 2, 9), 48);
  // The slider edits select drum 2 on the instrument first, and drum 3's tuning stays at 0.
  QCOMPARE(program->vqs().selectedDrum(), 2);
  QCOMPARE(drumField(1, 3, 9), 0);
  // Undo through the window's own keys.
  activate(window);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(drumField(1, 2, 9), 0);
  QTRY_COMPARE(window->form()->controlAs<FieldSlider>(QStringLiteral("Pitch"))->value(), 0);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(drumField(1, 2, 9), 48);
  // The note-range button steps 0 -> 1.
  QTest::mouseClick(window->form()->controlAs<CycleButton>(QStringLiteral("NoteRange"))->button(), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 2, 16), 1);
  // Another drum from the list.
  window->drumList()->setCurrentIndex(8);
  QTRY_COMPARE(program->vqs().selectedDrum(), 8);
  QCOMPARE(window->windowTitle().left(14), QStringLiteral("2 Drum No. 9 :"));
  QCOMPARE(window->form()->controlAs<FieldSlider>(QStringLiteral("Lev"))->value(), 31);
}

// Bus is field 8 and counts from 0 while the button shows from 1: field 3 reads "4", and one click
// wraps it to "1" and sends 0.
void DrumEditingTest::theBusButtonStepsFromFourToOneAndSendsZero() {
  program->state().CurrentSound = 3;
  program->session().Select_Drum(4);
  program->session().Send_DrumParam(8, 3);
  QTRY_COMPARE(drumField(3, 4, 8), 3);
  SingleDrumWindow* window = openSingleDrum(3, 4);
  QVERIFY(window != nullptr);
  auto* bus = window->form()->controlAs<CycleButton>(QStringLiteral("Bus"));
  QCOMPARE(bus->button()->text(), QStringLiteral("4"));
  QTest::mouseClick(bus->button(), Qt::LeftButton);
  QTRY_COMPARE(drumField(3, 4, 8), 0);
  QCOMPARE(bus->button()->text(), QStringLiteral("1"));
  auto* master = program->windows().windowAs<Master>(windows::DrumMaster);
  // The drum master, opened on the way to the single-drum editor, follows the edit and shows
  // "BUS1" in its Bus cell.
  QTRY_COMPARE(master->grid()->item(master->rowOf(3, 4), Master::ColBus)->text(), QStringLiteral("BUS1"));
}

void DrumEditingTest::restorePutsBackTheDrumAsFirstShown() {
  SingleDrumWindow* window = openSingleDrum(1, 0);
  QVERIFY(window != nullptr);
  // Level and field 14 are both cycled to 0; Restore then sends back 31 and 80, the values the
  // drum had when the window opened.
  QTest::mouseClick(window->findChild<ValueLabel*>(QStringLiteral("Lev_value")), Qt::LeftButton);
  QTest::mouseClick(window->findChild<ValueLabel*>(QStringLiteral("AmpDy_value")), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 0, 14), 0);
  QCOMPARE(drumField(1, 0, 4), 0);
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Restore")), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 0, 4), 31);
  QTRY_COMPARE(drumField(1, 0, 14), 80);
}

void DrumEditingTest::theGangSlidersSendEachDrumsField() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  // The Gang entry opens the gang window on the master's Sound, here Sound 2.
  master->findChild<QAction*>(QStringLiteral("mnuGang"))->trigger();
  auto* gang = program->windows().windowAs<DrumGangWindow>(windows::DrumGrid);
  QVERIFY(gang != nullptr && gang->isVisible());
  QCOMPARE(gang->windowTitle(), QStringLiteral(" Drum Gang Edit 2"));
  QCOMPARE(gang->key(0)->text(), QStringLiteral("C 3"));
  gang->parameterList()->setCurrentRow(7);  // "Effect Bus"
  QCOMPARE(gang->field(), 8);
  QCOMPARE(gang->slider(5)->valueLabel()->text(), QStringLiteral("B 1"));
  // The click moves slider 5 from its minimum to the middle: field 8 goes from 0 to 1 and the
  // label from "B 1" to "B 2"; drum 4 keeps 0.
  QTest::mouseClick(gang->slider(5)->valueLabel(), Qt::LeftButton);  // minimum to the middle: bus 2
  QTRY_COMPARE(drumField(1, 5, 8), 1);
  QCOMPARE(gang->slider(5)->valueLabel()->text(), QStringLiteral("B 2"));
  QCOMPARE(program->vqs().selectedDrum(), 5);
  QCOMPARE(drumField(1, 4, 8), 0);
  gang->parameterList()->setCurrentRow(8);  // "Output"
  QCOMPARE(gang->slider(0)->valueLabel()->text(), QStringLiteral("L/R"));
}

void DrumEditingTest::theVoiceSelectorSendsGroupAndWaveAndRestores() {
  Master* master = openMaster(1);
  QVERIFY(master != nullptr);
  doubleClick(master, 1, 6, Master::ColVoice);
  auto* voices = program->windows().windowAs<DrumVoiceWindow>(windows::DrumVoice);
  QVERIFY(voices != nullptr && voices->isVisible());
  QCOMPARE(voices->windowTitle(), QStringLiteral("SOUND: 2 DRUM: 7"));
  // Field 2 is the voice group and field 3 the wave; both are kept for the Restore check at the
  // end.
  const int group = drumField(1, 6, 2);
  const int wave = drumField(1, 6, 3);
  QCOMPARE(voices->groupList()->currentRow(), group);
  QListWidget* groups = voices->groupList();
  QTest::mouseClick(groups->viewport(), Qt::LeftButton, {}, groups->visualItemRect(groups->item(1)).center());
  QTRY_COMPARE(drumField(1, 6, 2), 1);
  QListWidget* waves = voices->waveList();
  // Choosing a group refills the wave list, so the wave click waits until item 5 has a place on
  // screen.
  QTRY_VERIFY(waves->visualItemRect(waves->item(5)).isValid());
  QTest::mouseClick(waves->viewport(), Qt::LeftButton, {}, waves->visualItemRect(waves->item(5)).center());
  QTRY_COMPARE(drumField(1, 6, 3), 5);
  QCOMPARE(master->grid()->item(master->rowOf(1, 6), Master::ColVoice)->text(), drumVoiceText(program->session(), 1, 6));
  voices->chooseWave(7);
  QTRY_COMPARE(drumField(1, 6, 3), 7);
  // After waves 5 then 7, Compare sends back 5; Restore then sends the group and wave the drum had
  // when the window opened.
  QTest::mouseClick(voices->findChild<QPushButton*>(QStringLiteral("Compare")), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 6, 3), 5);
  QTest::mouseClick(voices->findChild<QPushButton*>(QStringLiteral("Restore")), Qt::LeftButton);
  QTRY_COMPARE(drumField(1, 6, 2), group);
  QTRY_COMPARE(drumField(1, 6, 3), wave);
}

void DrumEditingTest::aReceivedKitOutOfRangeIsShownClampedAndNothingSent() {
  SingleDrumWindow* window = openSingleDrum(1, 0);
  QVERIFY(window != nullptr);
  Master* master = program->windows().windowAs<Master>(windows::DrumMaster);
  ProgramRecord odd = program->session().program();
  // Fields of drum 0 of Sound 2 are set past the ranges the windows show, then the program is
  // packed into a dump as the instrument would send it.
  odd.drum(0, 1, 5) = 7;    // pan: the bits hold 7, the instrument shows 0..6
  odd.drum(0, 1, 12) = 15;  // velocity curve 0..12
  odd.drum(0, 1, 9) = 79;   // tuning -48..+48
  const Bytes dump = Pack_Program(odd, 0);
  QTRY_VERIFY(quiet(program->app()));
  // Taken after all is quiet, so any message the clamped display would send afterwards would show
  // in the log.
  const std::size_t logged = program->vqs().log().size();
  program->session().Dispatch_Received(dump);
  QTRY_COMPARE(window->form()->controlAs<FieldSlider>(QStringLiteral("Pan"))->value(), 6);
  QCOMPARE(window->form()->controlAs<FieldSlider>(QStringLiteral("Pitch"))->value(), 48);
  // The grid keeps the clamped value under Qt::UserRole + 1: 48 for the tuning of 79 and 12 for
  // the curve of 15.
  QCOMPARE(master->grid()->item(master->rowOf(1, 0), Master::ColPitch)->data(Qt::UserRole + 1).toInt(), 48);
  QCOMPARE(master->grid()->item(master->rowOf(1, 0), Master::ColCurve)->data(Qt::UserRole + 1).toInt(), 12);
  // Lets queued events run, so a send scheduled by the refill would have reached the log before
  // the count is compared.
  QCoreApplication::processEvents();
  QCOMPARE(program->vqs().log().size(), logged);
}

void DrumEditingTest::aNormalSoundClosesTheDrumWindows() {
  SingleDrumWindow* window = openSingleDrum(1, 0);
  QVERIFY(window != nullptr);
  program->windows().open(windows::DrumGrid);
  QVERIFY(program->windows().isShown(windows::DrumGrid));
  // Mode_1 switches Sound 2 back to normal, writing 0 to its ModeField; every drum window must
  // close on that.
  QTest::mouseClick(program->part<QPushButton>(windows::ProgramPanel, QStringLiteral("Mode_1")), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(1, ModeField), 0);
  for (const QString& name : drumWindowNames()) QVERIFY2(!program->windows().isShown(name), qPrintable(name));
  // Activating a drum window while the current Sound is normal goes to normal editing instead.
  program->state().CurrentSound = 1;
  // Asking for the drum editor while the current Sound is normal opens that Sound's normal editor
  // instead.
  program->windows().show(windows::DrumEditor);
  QVERIFY(!program->windows().isShown(windows::DrumEditor));
  QVERIFY(program->windows().isShown(soundEditorKey(1)));
}

PW_GUI_TEST_MAIN(DrumEditingTest)
#include "drum_editing_test.moc"
