// The wave select and sample names windows against the virtual instrument: group and wave choices land in the
// current Sound's fields and on the program panel, a refresh sends nothing, restore goes back per Sound, and the
// names of a card group are saved to its name file (the previous file replaced whole) while ROM groups stay locked.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "core/models/model_info.h"
#include "core/models/name_file.h"
#include "core/program/sound_fields.h"
#include "gui/wave_select/sample_names_window.h"
#include "gui/wave_select/wave_select_window.h"
#include "gui/widgets/toggle_picture.h"
#include "session/session.h"
#include "sound_editing_harness.h"
#include "virtualqs/virtual_qs.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// init gives each test a fresh ProgramModeApp, started in Program mode and left quiet, and cleanup
// destroys it. No window or instrument state carries from one test to the next.
class WaveSelectTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
    // Waiting for quiet keeps start-up traffic out of the logs the tests count.
    QTRY_VERIFY(quiet(program->app()));
  }
  void cleanup() { program.reset(); }

  void theWaveButtonOpensItOnTheSound();
  void choosingGroupAndWaveSendsThemAndThePanelShowsThem();
  void aRefreshSendsNothing();
  void restoreGoesBackToTheRememberedWaveOfTheCurrentSound();
  void soundEnableSendsTheEnableEdit();
  void aDrumKitsWaveButtonOpensTheDrumMaster();
  void aCardGroupEntryIsRenamedAndSaved();
  void aRomGroupStaysLocked();
  void showVoiceNamesOpensTheSampleNames();

 private:
  // Clicks the program panel's Wave button for a zero-based Sound index (Wave_2 opens "Sound 3").
  // Returns the wave select window only if it is now shown, otherwise null.
  WaveSelectWindow* openFor(int sound) {
    QTest::mouseClick(program->part<QPushButton>(windows::ProgramPanel, QStringLiteral("Wave_%1").arg(sound)),
                      Qt::LeftButton);
    auto* window = program->windows().windowAs<WaveSelectWindow>(windows::WaveSelect);
    return window != nullptr && window->isVisible() ? window : nullptr;
  }
  // Scrolls first because visualItemRect of an off-screen row lies outside the viewport, and the
  // click would miss it.
  static void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // Shows the window through the window registry, then fetches it typed. Returns null if the
  // registry holds no SampleNamesWindow under that name.
  SampleNamesWindow* sampleNames() {
    program->windows().show(windows::SampleNames);
    return program->windows().windowAs<SampleNamesWindow>(windows::SampleNames);
  }
  std::unique_ptr<ProgramModeApp> program;
};

void WaveSelectTest::theWaveButtonOpensItOnTheSound() {
  // Opening on Sound index 2 also makes it the current Sound. Both lists start on the rows equal
  // to that Sound's field values on the instrument.
  WaveSelectWindow* window = openFor(2);
  QVERIFY(window != nullptr);
  QCOMPARE(window->windowTitle(), QStringLiteral("WAVE SELECT (Sound 3)"));
  QCOMPARE(program->state().CurrentSound, 2);
  QCOMPARE(window->groupList()->currentRow(), program->instrumentField(2, WaveGroupField));
  QCOMPARE(window->waveList()->currentRow(), program->instrumentField(2, WaveField));
  QCOMPARE(window->groupList()->count(), static_cast<int>(program->session().models().WaveGroupNames.size()));
  QVERIFY(program->state().Windows.WaveSelectOpen);
}

void WaveSelectTest::choosingGroupAndWaveSendsThemAndThePanelShowsThem() {
  WaveSelectWindow* window = openFor(1);
  QVERIFY(window != nullptr);
  // Clicking a group row sends the group at once; QTRY waits for the instrument's field to reach
  // 3.
  clickRow(window->groupList(), 3);
  QTRY_COMPARE(program->instrumentField(1, WaveGroupField), 3);
  const ModelTables& models = program->session().models();
  // The wave list is refilled with the chosen group's waves.
  QCOMPARE(window->waveList()->count(), models.waveListLength(3));
  clickRow(window->waveList(), 4);
  QTRY_COMPARE(program->instrumentField(1, WaveField), 4);
  // Sound index 0 is untouched: its field on the instrument still matches the session's copy.
  QCOMPARE(program->instrumentField(0, WaveGroupField), program->session().program().sound(0, WaveGroupField));
  auto* wave = program->part<QPushButton>(windows::ProgramPanel, QStringLiteral("Wave_1"));
  // Both sides are trimmed, so only the name's text is compared, not its padding.
  QTRY_COMPARE(wave->text().trimmed(), QString::fromStdString(models.waveName(3, 4)).trimmed());
  // Undo through the window's keys takes the wave back.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  // Only checks that the wave left 4, not which value it returned to.
  QTRY_VERIFY(program->instrumentField(1, WaveField) != 4);
}

void WaveSelectTest::aRefreshSendsNothing() {
  // Refresh retitles the window for the new current Sound but must not send edits.
  WaveSelectWindow* window = openFor(0);
  QVERIFY(window != nullptr);
  QTRY_VERIFY(quiet(program->app()));
  const std::size_t logged = program->vqs().log().size();
  program->state().CurrentSound = 3;
  window->Refresh();
  QCOMPARE(window->windowTitle(), QStringLiteral("WAVE SELECT (Sound 4)"));
  // Lets any queued send reach the log before the count is compared.
  QCoreApplication::processEvents();
  QCOMPARE(program->vqs().log().size(), logged);
}

// Restore must bring back what Sound 3 held before the window opened, group 2 and wave 6. It must
// not use the values of Sound 1, on which the window was opened, and the group list must show row
// 2 again.
void WaveSelectTest::restoreGoesBackToTheRememberedWaveOfTheCurrentSound() {
  program->edit(2, WaveGroupField, 2);
  program->edit(2, WaveField, 6);
  QTRY_COMPARE(program->instrumentField(2, WaveField), 6);
  WaveSelectWindow* window = openFor(0);
  QVERIFY(window != nullptr);
  // The Sound switches to Sound 3, whose wave then moves.
  program->state().CurrentSound = 2;
  window->Refresh();
  clickRow(window->groupList(), 5);
  clickRow(window->waveList(), 9);
  QTRY_COMPARE(program->instrumentField(2, WaveField), 9);
  // Restore sends both fields back; each is polled for in turn.
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Restore")), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(2, WaveGroupField), 2);
  QTRY_COMPARE(program->instrumentField(2, WaveField), 6);
  QCOMPARE(window->groupList()->currentRow(), 2);
}

void WaveSelectTest::soundEnableSendsTheEnableEdit() {
  WaveSelectWindow* window = openFor(0);
  QVERIFY(window != nullptr);
  // The enable toggle for Sound index 3 starts on. A click sends 0 to the instrument and turns the
  // toggle off.
  QVERIFY(window->soundEnable(3)->isOn());
  QTest::mouseClick(window->soundEnable(3)->button(), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(3, SoundEnableField), 0);
  QVERIFY(!window->soundEnable(3)->isOn());
}

void WaveSelectTest::aDrumKitsWaveButtonOpensTheDrumMaster() {
  // Setting Mode to 1 on Sound index 1 makes it a drum kit, as isDrumKit confirms before the
  // click.
  program->edit(1, ModeField, 1);
  QTRY_VERIFY(program->instrument().isDrumKit(1));
  QTest::mouseClick(program->part<QPushButton>(windows::ProgramPanel, QStringLiteral("Wave_1")), Qt::LeftButton);
  // A drum kit's Wave button opens the drum master instead of the wave select window.
  QVERIFY(program->windows().isShown(windows::DrumMaster));
  QVERIFY(!program->windows().isShown(windows::WaveSelect));
}

// A card group is editable, and typing a name enables Save. Saving rewrites the group's name file
// and the loaded wave names, then locks the list again.
void WaveSelectTest::aCardGroupEntryIsRenamedAndSaved() {
  SampleNamesWindow* names = sampleNames();
  QVERIFY(names != nullptr);
  const QString file = program->home.dataDir() + QStringLiteral("/Card 2.nam");
  {
    // An earlier file is replaced whole.
    QDir().mkpath(program->home.dataDir());
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A two-line file with CRLF endings. After the save the file must hold 101 lines, showing it
    // was rewritten rather than merged.
    old.write(" OFF\r\n00 Old\r\n");
  }
  // The second card group sits one row after the first card group.
  const int cart2 = FirstCardWaveGroup + 1;
  QVERIFY(names->waveGroups()->item(cart2)->text().trimmed().startsWith(QStringLiteral("Cart 2")));
  clickRow(names->waveGroups(), cart2);
  QVERIFY(names->names()->isEnabled());
  QCOMPARE(names->saveButton()->text(), QStringLiteral("Save Cart 2 Names"));
  QVERIFY(!names->saveButton()->isEnabled());
  // Row 0 is " OFF", so row r holds entry r − 1: row 6 is entry "05".
  clickRow(names->names(), 6);  // entry "05"
  // The entry has no name yet, so the edit box starts empty.
  QCOMPARE(names->nameText()->text(), QString());
  QTest::keyClicks(names->nameText(), QStringLiteral("Piano"));
  // Typing edits the list entry live, keeping its number prefix.
  QCOMPARE(names->names()->item(6)->text(), QStringLiteral("05 Piano"));
  QVERIFY(names->saveButton()->isEnabled());
  QTest::mouseClick(names->saveButton(), Qt::LeftButton);
  // Saving disables the list and Save until a group is chosen again.
  QVERIFY(!names->names()->isEnabled());
  QVERIFY(!names->saveButton()->isEnabled());
  const std::vector<std::string> saved = readNameFile(file.toStdString());
  // One " OFF" line plus 100 entries, 00 to 99.
  QCOMPARE(saved.size(), std::size_t{101});
  QCOMPARE(saved.front(), std::string(" OFF"));
  QCOMPARE(saved[6], std::string("05 Piano"));
  // The name table that feeds the wave lists has the new name at the same row.
  QCOMPARE(program->session().models().waveName(cart2, 6), std::string("05 Piano"));
}

void WaveSelectTest::aRomGroupStaysLocked() {
  SampleNamesWindow* names = sampleNames();
  QVERIFY(names != nullptr);
  // Groups 0 and 15 and the rhythm group must each leave the name list and the name box disabled.
  for (int group : {0, 15, RhythmWaveGroup}) {
    clickRow(names->waveGroups(), group);
    QVERIFY(!names->names()->isEnabled());
    QVERIFY(!names->nameText()->isEnabled());
  }
  // Choosing a drum group clears the wave-group selection to row −1. Drum group 2 stays locked,
  // while drum group 8 unlocks the list and names its Save button.
  clickRow(names->drumGroups(), 2);
  QCOMPARE(names->waveGroups()->currentRow(), -1);
  QVERIFY(!names->names()->isEnabled());
  clickRow(names->drumGroups(), 8);  // " Cart D2"
  QVERIFY(names->names()->isEnabled());
  QCOMPARE(names->saveButton()->text(), QStringLiteral("Save Cart D2 Names"));
}

void WaveSelectTest::showVoiceNamesOpensTheSampleNames() {
  WaveSelectWindow* window = openFor(0);
  QVERIFY(window != nullptr);
  // The first entry of the wave menu opens the sample names window, which must be
  // application-modal.
  window->waveMenu()->actions().at(0)->trigger();
  QVERIFY(program->windows().isShown(windows::SampleNames));
  QCOMPARE(program->windows().window(windows::SampleNames)->windowModality(), Qt::ApplicationModal);
}

PW_GUI_TEST_MAIN(WaveSelectTest)
#include "wave_select_test.moc"
