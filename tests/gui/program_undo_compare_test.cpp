// Undo, redo and compare from the program windows against the virtual instrument: the keys and the Edit menu's
// entries (which name what they undo) bring the instrument's edit buffer back and forth; the compare key and the
// toolbar toggle play the program as received or as edited, and the compare view lists what differs.
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include "core/program/sound_fields.h"
#include "gui/widgets/cycle_button.h"
#include "gui/widgets/field_slider.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// Each test starts a fresh app and keeps received, the program as it arrived, as the baseline that
// undo and compare must bring back.
class ProgramUndoCompareTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
    received = program->session().program();
  }
  void cleanup() { program.reset(); }

  void undoAndRedoKeysFollowTheInstrument_data();
  void undoAndRedoKeysFollowTheInstrument();
  void theEditMenuNamesWhatItUndoesAndRedoes();
  void theCompareKeyPlaysTheReceivedProgramAndBack();
  void theToolbarToggleAndTheCompareViewShowTheDifferences();

 private:
  FieldSlider* level(int sound) {
    // The level slider of a Sound, found in the program panel by its object name, as "Level_1".
    return program->part<FieldSlider>(windows::ProgramPanel, QStringLiteral("Level_%1").arg(sound));
  }
  // The user puts Sound `sound`'s level at the bottom of its slider.
  void lowerLevel(int sound) {
    // The received level must not already be 0, or lowering it would change nothing and undo would
    // have nothing to show.
    QVERIFY(received.sound(sound, 3) != 0);
    QSlider* track = level(sound)->slider();
    QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, track->height() - 2));
    QTRY_COMPARE(program->instrumentField(sound, 3), 0);
  }
  // Finds one of the main window's actions by its object name, as "mnuUndo".
  QAction* action(const char* name) { return program->app().mainWindow().action(QString::fromLatin1(name)); }
  std::unique_ptr<ProgramModeApp> program;
  ProgramRecord received;
};

// Each row runs the test with one redo shortcut, so both must work.
void ProgramUndoCompareTest::undoAndRedoKeysFollowTheInstrument_data() {
  QTest::addColumn<QKeySequence>("redoKey");
  QTest::newRow("Ctrl+Shift+Z") << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
  QTest::newRow("Ctrl+Y") << QKeySequence(QStringLiteral("Ctrl+Y"));
}

void ProgramUndoCompareTest::undoAndRedoKeysFollowTheInstrument() {
  QFETCH(QKeySequence, redoKey);
  lowerLevel(1);
  // Activates the panel's window so the key sequences sent to its slider are taken as shortcuts.
  program->panel()->activateWindow();
  // Undo must bring both the instrument's edit buffer and the slider back to the received level;
  // redo must bring back 0.
  QTest::keySequence(level(1)->slider(), QKeySequence(QStringLiteral("Ctrl+Z")));
  QTRY_COMPARE(program->instrumentField(1, 3), int(received.sound(1, 3)));
  QTRY_COMPARE(level(1)->value(), int(received.sound(1, 3)));
  QTest::keySequence(level(1)->slider(), redoKey);
  QTRY_COMPARE(program->instrumentField(1, 3), 0);
  QTRY_COMPARE(level(1)->value(), 0);
}

void ProgramUndoCompareTest::theEditMenuNamesWhatItUndoesAndRedoes() {
  QAction* undo = action("mnuUndo");
  QAction* redo = action("mnuRedo");
  QVERIFY(undo != nullptr && redo != nullptr);
  // An empty history leaves Undo disabled, so the single output click is the only step to undo.
  program->session().undoHistory().Clear();
  QTRY_VERIFY(!undo->isEnabled());
  auto* output = program->part<CycleButton>(windows::ProgramPanel, QStringLiteral("Out_0"));
  QTest::mouseClick(output->button(), Qt::LeftButton);
  // Undo is named after the edited field, SoundField(5), and after undoing, Redo takes the same
  // name, "Output".
  QTRY_COMPARE(undo->text(), QStringLiteral("&Undo ") + QString::fromLatin1(SoundField(5).name.data()));
  QVERIFY(undo->isEnabled());
  undo->trigger();
  QTRY_COMPARE(program->instrumentField(0, 5), int(received.sound(0, 5)));
  QCOMPARE(redo->text(), QStringLiteral("&Redo Output"));
  QVERIFY(redo->isEnabled());
  QCOMPARE(output->value(), int(received.sound(0, 5)));
}

// F7 toggles compare: on, the instrument plays the received level and the action is checked; off,
// it plays the edited 0 again.
void ProgramUndoCompareTest::theCompareKeyPlaysTheReceivedProgramAndBack() {
  lowerLevel(2);
  QAction* compare = action("mnuCompare");
  QVERIFY(compare->isEnabled());
  QTest::keyClick(level(2)->slider(), Qt::Key_F7);
  QTRY_COMPARE(program->instrumentField(2, 3), int(received.sound(2, 3)));
  QVERIFY(compare->isChecked());
  QTRY_COMPARE(level(2)->value(), int(received.sound(2, 3)));
  QTest::keyClick(level(2)->slider(), Qt::Key_F7);
  QTRY_COMPARE(program->instrumentField(2, 3), 0);
  QVERIFY(!compare->isChecked());
  QCOMPARE(level(2)->value(), 0);
}

// After lowering Sound 4's level, the compare view lists one row: the Sound numbered from 1, the
// field name, the received value and the edited value.
void ProgramUndoCompareTest::theToolbarToggleAndTheCompareViewShowTheDifferences() {
  lowerLevel(3);
  auto* toggle = program->app().mainWindow().findChild<QToolButton*>(QStringLiteral("compare"));
  QVERIFY(toggle != nullptr && toggle->isEnabled());
  action("mnuCompareView")->trigger();
  auto* list = program->part<QTreeWidget>(windows::ProgramCompare, QStringLiteral("CompareList"));
  QVERIFY(list != nullptr && list->isVisible());
  QCOMPARE(list->topLevelItemCount(), 1);
  const QTreeWidgetItem* row = list->topLevelItem(0);
  QCOMPARE(row->text(0), QStringLiteral("Sound 4"));
  QCOMPARE(row->text(1), QStringLiteral("Level"));
  QCOMPARE(row->text(2), QString::number(received.sound(3, 3)));
  QCOMPARE(row->text(3), QStringLiteral("0"));

  QTest::mouseClick(toggle, Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(3, 3), int(received.sound(3, 3)));
  QVERIFY(toggle->isChecked());
  // While comparing, the instrument plays the received program, but the list still compares it
  // with the edited one.
  QCOMPARE(list->topLevelItemCount(), 1);  // what differs stays what it was
  // An edit while comparing goes to the edited program: the instrument plays it again.
  auto* bus = program->part<CycleButton>(windows::ProgramPanel, QStringLiteral("Bus_0"));
  // A bus click on Sound 1 while comparing ends compare mode, so the instrument plays the edited
  // level of 0 again.
  QTest::mouseClick(bus->button(), Qt::LeftButton);
  QTRY_VERIFY(!toggle->isChecked());
  QTRY_COMPARE(program->instrumentField(3, 3), 0);
  // The bus button goes round, so its new value can equal the received one; then only the level
  // row remains, and otherwise there are two rows.
  QTRY_COMPARE(list->topLevelItemCount(), received.sound(0, 7) == bus->value() ? 1 : 2);
}

PW_GUI_TEST_MAIN(ProgramUndoCompareTest)
#include "program_undo_compare_test.moc"
