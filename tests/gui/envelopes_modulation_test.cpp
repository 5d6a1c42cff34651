// The modulation matrix against the virtual instrument: four blocks, one per
// Sound; a source, destination, level or switch lands its routing's field for
// the block's Sound in the instrument's edit buffer; the controller sources
// name the global data's controller numbers; a chosen source is explained on
// the status line; a drum kit's block cannot be edited; undo and redo reach the
// instrument.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include "core/global/global_fields.h"
#include "gui/envelopes/modulation_block.h"
#include "gui/envelopes/modulation_window.h"
#include "gui/widgets/field_check_box.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/value_label.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Opens the list of a list label and chooses the entry with this text.
bool choose(FieldControl* control, const QString& entry) {
  // Returns false without clicking when the control is not a ListLabel, so a wrong control type
  // fails the caller's QVERIFY instead of crashing.
  auto* list = qobject_cast<ListLabel*>(control);
  if (list == nullptr) return false;
  QTest::mouseClick(list->button(), Qt::LeftButton);
  // The list opens only after the click is processed, so this waits for openList to report it; a
  // timeout returns false.
  if (!QTest::qWaitFor([list] { return list->openList() != nullptr; })) return false;
  QMenu* menu = list->openList();
  QAction* chosen = nullptr;
  // Every entry is scanned and `chosen` keeps being overwritten, so if two entries share the text
  // the last one is triggered.
  for (QAction* action : menu->actions()) {
    if (action->text() == entry) chosen = action;
  }
  // trigger runs the entry's handler directly, so no mouse movement over the menu is needed.
  if (chosen != nullptr) chosen->trigger();
  // The menu is hidden whether or not an entry matched, so a failed choice does not leave a popup
  // over the next test.
  menu->hide();
  return chosen != nullptr;
}

}  // namespace

// Each test slot gets a fresh ProgramModeApp from init, and cleanup destroys it, so edits made in
// one test never reach the next.
class ModulationWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void fourBlocksShowTheirSoundsRoutings();
  void aDestinationLandsForTheBlocksSound();
  void theControllerSourcesNameTheGlobalNumbers();
  void levelAndSwitchLandTheirFields();
  void aDrumKitsBlockCannotBeEdited();
  void undoAndRedoReachTheInstrument();

 private:
  // Opens the window through the registry, then fetches the existing instance; returns null if the
  // cast fails or the window is never exposed, and callers turn that into a QVERIFY failure.
  ModulationWindow* open();

  std::unique_ptr<ProgramModeApp> program;
};

void ModulationWindowTest::init() {
  program = std::make_unique<ProgramModeApp>();
  // If init fails, QtTest skips the test function that follows.
  QVERIFY(program->startInProgramMode());
}

ModulationWindow* ModulationWindowTest::open() {
  program->windows().open(windows::Modulation);
  auto* window = qobject_cast<ModulationWindow*>(program->windows().existing(windows::Modulation));
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

void ModulationWindowTest::fourBlocksShowTheirSoundsRoutings() {
  // Both edits happen before the window opens, so the checks below show the window reads the edit
  // buffer when it is built. The destination sits at the source field plus 1 and the level at plus
  // 2.
  program->edit(1, modulationSourceField(4) + 1, 5);
  program->edit(3, modulationSourceField(6) + 2, -40);
  ModulationWindow* window = open();
  QVERIFY(window);
  QCOMPARE(window->windowTitle(), QStringLiteral("Sound Modulation Matrix"));
  // Each block carries its Sound index 0 to 3 in both its object name and its IndexNo property.
  for (int sound = 0; sound < SoundCount; ++sound) {
    ModulationBlock* block = window->block(sound);
    QCOMPARE(block->objectName(), QStringLiteral("UserControl1_%1").arg(sound));
    QCOMPARE(block->property("IndexNo").toInt(), sound);
  }
  // The destination's raw value is 5, and the list button shows the text of that entry rather than
  // the number.
  QCOMPARE(window->block(1)->destination(4)->value(), 5);
  QCOMPARE(qobject_cast<ListLabel*>(window->block(1)->destination(4))->button()->text(),
           QStringLiteral("Pitch LFO Amplitude"));
  QCOMPARE(window->block(3)->level(6)->value(), -40);
  QCOMPARE(window->block(0)->switchOf(1)->findChild<QCheckBox*>()->text(), QStringLiteral("Gate Mode"));
  QCOMPARE(window->block(0)->switchOf(4)->findChild<QCheckBox*>()->text(), QStringLiteral("Qantize Mode"));
}

void ModulationWindowTest::aDestinationLandsForTheBlocksSound() {
  ModulationWindow* window = open();
  QVERIFY(window);
  // Saves Sound 0's field 36 so the last check can prove that a choice in block 2 leaves the other
  // Sounds untouched.
  const int otherSound = program->instrumentField(0, 36);
  program->state().CurrentSound = 0;
  QVERIFY(choose(window->block(2)->destination(2), QStringLiteral("Portamento Rate")));
  // QTRY is needed because the edit reaches the instrument asynchronously; the chosen entry lands
  // as 31 in Sound 2's field 36.
  QTRY_COMPARE(program->instrumentField(2, 36), 31);
  QCOMPARE(program->state().CurrentSound, 2);
  QCOMPARE(qobject_cast<ListLabel*>(window->block(2)->destination(2))->button()->text(),
           QStringLiteral("Portamento Rate"));
  QCOMPARE(program->instrumentField(0, 36), otherSound);
}

void ModulationWindowTest::theControllerSourcesNameTheGlobalNumbers() {
  // Controller B is global slot ControllerA + 1. It is set before the window opens so the source
  // list is built with "Control B (11)".
  program->session().global()[GlobalParam::ControllerA + 1] = 11;
  ModulationWindow* window = open();
  QVERIFY(window);
  QVERIFY(choose(window->block(0)->source(3), QStringLiteral("Control B (11)")));
  // That entry lands as 20 in routing 3's source field of Sound 0.
  QTRY_COMPARE(program->instrumentField(0, modulationSourceField(3)), 20);
  QCOMPARE(qobject_cast<ListLabel*>(window->block(0)->source(3))->button()->text(), QStringLiteral("Control B (11)"));
  // Choosing a source also writes its explanation to the status line.
  QCOMPARE(window->statusLine()->text(), QStringLiteral("Controller B - Contr.# As Assigned in Global."));
}

void ModulationWindowTest::levelAndSwitchLandTheirFields() {
  ModulationWindow* window = open();
  QVERIFY(window);
  // The cast is checked because a level that is not a FieldSlider would give null here.
  auto* level = qobject_cast<FieldSlider*>(window->block(1)->level(5));
  QVERIFY(level);
  // setValue emits valueChanged just as a drag would, and that alone lands -99 in the level field.
  level->slider()->setValue(-99);
  QTRY_COMPARE(program->instrumentField(1, modulationSourceField(5) + 2), -99);
  // The value box goes round -99, 0, +99.
  QTest::mouseClick(level->valueLabel(), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(1, modulationSourceField(5) + 2), 0);
  QTest::mouseClick(level->valueLabel(), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(1, modulationSourceField(5) + 2), 99);
  QTest::mouseClick(level->valueLabel(), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(1, modulationSourceField(5) + 2), -99);
  // Editing block 1 made Sound 1 the current Sound.
  QCOMPARE(program->state().CurrentSound, 1);
  auto* gate = window->block(3)->switchOf(1)->findChild<QCheckBox*>();
  // The switch field is read first because its start value is not fixed; a click must land the
  // other state, e.g. 0 becomes 1.
  const int before = program->instrumentField(3, 34);
  QTest::mouseClick(gate, Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(3, 34), 1 - before);
}

void ModulationWindowTest::aDrumKitsBlockCannotBeEdited() {
  program->state().CurrentSound = 2;
  // With the current Sound at 2, this turns Sound 2 into a drum kit. The change arrives
  // asynchronously, hence the QTRY_VERIFY.
  program->session().Send_SoundMode(1);
  QTRY_VERIFY(program->session().program().isDrumKit(2));
  ModulationWindow* window = open();
  QVERIFY(window);
  QVERIFY(!window->block(2)->isEnabled());
  QVERIFY(window->block(1)->isEnabled());
  QVERIFY(!window->block(2)->destination(1)->isEnabled());
}

void ModulationWindowTest::undoAndRedoReachTheInstrument() {
  ModulationWindow* window = open();
  QVERIFY(window);
  // The target value always differs from the start: 50, or 60 when the field is already 50.
  // Without that, undo could not be told apart from no edit.
  const int before = program->instrumentField(0, 33);
  auto* level = qobject_cast<FieldSlider*>(window->block(0)->level(1));
  level->slider()->setValue(before == 50 ? 60 : 50);
  const int after = before == 50 ? 60 : 50;
  QTRY_COMPARE(program->instrumentField(0, 33), after);
  // Ctrl+Z on the window undoes through the session history. The instrument and the window's
  // slider must both return to the old value.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(program->instrumentField(0, 33), before);
  QTRY_COMPARE(window->block(0)->level(1)->value(), before);
  // Ctrl+Y redoes the same edit.
  QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
  QTRY_COMPARE(program->instrumentField(0, 33), after);
  QTRY_COMPARE(window->block(0)->level(1)->value(), after);
}

PW_GUI_TEST_MAIN(ModulationWindowTest)
#include "envelopes_modulation_test.moc"
