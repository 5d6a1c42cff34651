// The envelope windows against the virtual instrument: they open from the sound editor's thumbnails for its Sound,
// each handle drag lands its stage (and handle 2 the sustain level) in the instrument's edit buffer, clamped at the
// graph's edges with delays stopping at 99; "Sync All Sounds" sends a stage to all four Sounds; the master slider
// moves the five later stages and never the delay; restore puts back the values of activation; undo and redo reach
// the instrument; the Sound menu switches the Sound shown.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

#include "core/program/program_record.h"
#include "gui/envelopes/envelope_graph.h"
#include "gui/envelopes/envelope_window.h"
#include "gui/sound_editing/envelope_thumbnail.h"
#include "gui/sound_editing/popup_menus.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/sound_editing/sound_editor_window.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// Registers EnvelopeValues with the meta-type system so it can serve as a QTest data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(pw::gui::EnvelopeValues)

namespace {

// The amp envelope's stages in the window's order: delay, attack, decay, sustain, sustain decay, release.
constexpr std::array<int, 6> AmpFields{102, 98, 99, 100, 103, 101};
// init presets these six stages on all four Sounds; stage i goes to field AmpFields[i].
constexpr EnvelopeValues Start{10, 20, 30, 50, 40, 60};

int editsSince(VirtualQs& vqs, std::size_t since) {
  int edits = 0;
  for (const Bytes& message : receivedByInstrument(vqs, since)) {
    if (message.size() == 11 && message[5] == 0x10) ++edits;
  }
  return edits;
}

void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Drags handle `handle` of the graph to `to` in graph units.
void dragHandle(EnvelopeGraph* graph, int handle, QPointF to) {
  // Presses on the handle's current widget position, makes a single move, and releases at the
  // target, so each call is one complete drag.
  mouse(graph, QEvent::MouseButtonPress, graph->handleAt(handle), Qt::LeftButton);
  mouse(graph, QEvent::MouseMove, graph->toWidget(to), Qt::LeftButton);
  mouse(graph, QEvent::MouseButtonRelease, graph->toWidget(to), Qt::NoButton);
}

}  // namespace

class EnvelopeWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void theThumbnailOpensTheWindowOfItsSound();
  void handleDragsLandInTheirStages_data();
  void handleDragsLandInTheirStages();
  void syncAllSoundsSendsFourEdits();
  void theMasterSliderMovesTheLaterStagesAndNotTheDelay();
  void restorePutsBackTheSwitchedSoundsValues();
  void valueBoxesCycleAndADelayOf100ShowsAs99();
  void undoAndRedoReachTheInstrument();
  void escapeOrADrumKitHidesTheWindow();

 private:
  EnvelopeWindow* openAmp(int sound);
  // Sets the amp envelope of Sound `sound` in the program and the instrument, outside the undo history.
  void preset(int sound, const EnvelopeValues& values);
  // Maps a window stage to its instrument field; for example, stage 5 (release) reads field 101.
  int instrumentStage(int sound, int stage) {
    return program->instrumentField(sound, AmpFields[static_cast<std::size_t>(stage)]);
  }

  std::unique_ptr<ProgramModeApp> program;
};

void EnvelopeWindowTest::init() {
  program = std::make_unique<ProgramModeApp>();
  QVERIFY(program->startInProgramMode());
  // Every Sound must start as a normal Sound, since a drum kit hides this window; only the escape
  // test turns one into a kit.
  for (int sound = 0; sound < SoundCount; ++sound) QVERIFY(!program->session().program().isDrumKit(sound));
  // Presets every Sound, so syncing and Sound-switching tests begin from known values on all four.
  for (int sound = 0; sound < SoundCount; ++sound) preset(sound, Start);
}

void EnvelopeWindowTest::preset(int sound, const EnvelopeValues& values) {
  // Edits can change the current Sound, so it is saved here and put back afterwards; tests that
  // open a window then start from the Sound they chose.
  const int current = program->state().CurrentSound;
  for (int stage = 0; stage < 6; ++stage) {
    program->edit(sound, AmpFields[static_cast<std::size_t>(stage)], values[static_cast<std::size_t>(stage)]);
  }
  program->state().CurrentSound = current;
  // Waits only on the release stage, which is edited last, and then clears the history so the
  // preset cannot be undone.
  QTRY_COMPARE(instrumentStage(sound, 5), values[5]);
  program->session().undoHistory().Clear();
}

EnvelopeWindow* EnvelopeWindowTest::openAmp(int sound) {
  program->state().CurrentSound = sound;
  program->windows().open(windows::AmpEnvelope);
  auto* window = qobject_cast<EnvelopeWindow*>(program->windows().existing(windows::AmpEnvelope));
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

void EnvelopeWindowTest::theThumbnailOpensTheWindowOfItsSound() {
  program->windows().open(windows::editSoundCommand(1));
  auto* editor = qobject_cast<SoundEditorWindow*>(program->windows().existing(soundEditorKey(1)));
  QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
  // Thumbnail 2 of Sound index 1's editor opens the amp envelope, titled "Sound 2" because titles
  // count from 1. The current Sound is unchanged.
  QTest::mouseClick(editor->thumbnail(2), Qt::LeftButton);
  auto* window = qobject_cast<EnvelopeWindow*>(program->windows().existing(windows::AmpEnvelope));
  QVERIFY(window);
  QTRY_VERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), QStringLiteral("AMP ENVELOPE (Sound 2)"));
  QCOMPARE(program->state().CurrentSound, 1);
  for (int stage = 0; stage < 6; ++stage)
    QCOMPARE(window->stage(stage)->value(), Start[static_cast<std::size_t>(stage)]);
  QCOMPARE(window->graph()->values(), Start);
  QCOMPARE(window->stage(0)->toolTip(), QStringLiteral("Delay Amount of Time between Key Down and Start of Attack"));
  // The other thumbnails open their own windows.
  QTest::mouseClick(editor->thumbnail(0), Qt::LeftButton);
  QTRY_VERIFY(program->windows().isShown(windows::PitchEnvelope));
  QCOMPARE(program->windows().existing(windows::PitchEnvelope)->windowTitle(),
           QStringLiteral("PITCH ENVELOPE (Sound 2)"));
}

void EnvelopeWindowTest::handleDragsLandInTheirStages_data() {
  QTest::addColumn<int>("handle");
  QTest::addColumn<QPointF>("to");
  QTest::addColumn<EnvelopeValues>("expected");
  // Start: delay 10, attack 20, decay 30, sustain 50, sustain decay 40, release 60; handles at x = 100, 300, 600,
  // 1000, 1600 graph units.
  QTest::newRow("delay") << 0 << QPointF(250, 1000) << EnvelopeValues{25, 20, 30, 50, 40, 60};
  // 99999 would give far more than 99, so the delay stops at 99.
  QTest::newRow("delay beyond the right end stops at 99")
      << 0 << QPointF(99999, 1000) << EnvelopeValues{99, 20, 30, 50, 40, 60};
  QTest::newRow("delay left of the graph") << 0 << QPointF(-300, 1000) << EnvelopeValues{0, 20, 30, 50, 40, 60};
  // The delay handle is at 100, so 770 units further right gives an attack of 77.
  QTest::newRow("attack") << 1 << QPointF(100 + 770, 0) << EnvelopeValues{10, 77, 30, 50, 40, 60};
  // A position left of the delay handle gives an attack of 0, not a negative stage.
  QTest::newRow("attack left of the delay") << 1 << QPointF(40, 0) << EnvelopeValues{10, 0, 30, 50, 40, 60};
  QTest::newRow("attack 990 right of the delay")
      << 1 << QPointF(100 + 990, 0) << EnvelopeValues{10, 99, 30, 50, 40, 60};
  // Handle 2 sets two stages at once. It is 120 units right of the attack handle at 300, giving a
  // decay of 12, and 730 above the base line at y = 1000, giving a sustain of 73.
  QTest::newRow("decay and sustain") << 2 << QPointF(300 + 120, 1000 - 730) << EnvelopeValues{10, 20, 12, 73, 40, 60};
  // y = 1400 is below the base line, so sustain clamps to 0; 3000 units right would give 300,
  // which clamps to 99.
  QTest::newRow("sustain below the base line")
      << 2 << QPointF(300 + 3000, 1400) << EnvelopeValues{10, 20, 99, 0, 40, 60};
  // y = -200 is above the top, so sustain clamps to 99; 50 units left of the attack handle gives a
  // decay of 0.
  QTest::newRow("sustain above the graph") << 2 << QPointF(300 - 50, -200) << EnvelopeValues{10, 20, 0, 99, 40, 60};
  // 330 units right of the decay handle at 600 gives 33; the release row below gives 80 / 10 = 8.
  QTest::newRow("sustain decay") << 3 << QPointF(600 + 330, 500) << EnvelopeValues{10, 20, 30, 50, 33, 60};
  QTest::newRow("release") << 4 << QPointF(1000 + 80, 1000) << EnvelopeValues{10, 20, 30, 50, 40, 8};
}

void EnvelopeWindowTest::handleDragsLandInTheirStages() {
  QFETCH(int, handle);
  QFETCH(QPointF, to);
  QFETCH(EnvelopeValues, expected);
  EnvelopeWindow* window = openAmp(0);
  QVERIFY(window);
  dragHandle(window->graph(), handle, to);
  for (int stage = 0; stage < 6; ++stage) {
    const int value = expected[static_cast<std::size_t>(stage)];
    QTRY_COMPARE(instrumentStage(0, stage), value);
    QCOMPARE(window->stage(stage)->value(), value);
    // Sound 1 keeps Start, which shows that a drag edits only the window's own Sound.
    QCOMPARE(instrumentStage(1, stage), Start[static_cast<std::size_t>(stage)]);
  }
  QCOMPARE(window->graph()->values(), expected);
}

void EnvelopeWindowTest::syncAllSoundsSendsFourEdits() {
  EnvelopeWindow* window = openAmp(2);
  QVERIFY(window);
  // Sync is a checkable toggle and stays on for the slider edit that follows.
  QTest::mouseClick(window->syncAll(), Qt::LeftButton);
  QVERIFY(window->syncAll()->isChecked());
  QTRY_VERIFY(quiet(program->app()));
  const std::size_t since = program->vqs().log().size();
  window->stage(1)->slider()->setValue(40);
  QTRY_VERIFY(quiet(program->app()));
  // With sync on, one slider move sends four edits, one per Sound, and all four land.
  QCOMPARE(editsSince(program->vqs(), since), 4);
  for (int sound = 0; sound < SoundCount; ++sound) QCOMPARE(instrumentStage(sound, 1), 40);
  // Syncing does not change the current Sound.
  QCOMPARE(program->state().CurrentSound, 2);
  // One step of undo takes all four back.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  for (int sound = 0; sound < SoundCount; ++sound) QTRY_COMPARE(instrumentStage(sound, 1), 20);
  QCOMPARE(window->stage(1)->value(), 20);
}

void EnvelopeWindowTest::theMasterSliderMovesTheLaterStagesAndNotTheDelay() {
  preset(0, {10, 20, 30, 50, 40, 95});
  EnvelopeWindow* window = openAmp(0);
  QVERIFY(window);
  QSlider* master = window->master();
  // Holding the slider down makes the move to 4 and then to 10 one gesture. Each later stage ends
  // 10 above its start, release 95 + 10 clamps to 99, and the delay stays at 10.
  master->setSliderDown(true);
  master->setValue(4);
  master->setValue(10);
  master->setSliderDown(false);
  const EnvelopeValues expected{10, 30, 40, 60, 50, 99};
  for (int stage = 0; stage < 6; ++stage)
    QTRY_COMPARE(instrumentStage(0, stage), expected[static_cast<std::size_t>(stage)]);
  QCOMPARE(window->graph()->values(), expected);
  // The whole move is one step of undo.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentStage(0, 5), 95);
  QCOMPARE(instrumentStage(0, 1), 20);
  // The single undo restored every stage, and nothing else is left on the history.
  QVERIFY(!program->session().undoHistory().canUndo());
}

void EnvelopeWindowTest::restorePutsBackTheSwitchedSoundsValues() {
  EnvelopeWindow* window = openAmp(0);
  QVERIFY(window);
  window->stage(1)->slider()->setValue(70);
  QTRY_COMPARE(instrumentStage(0, 1), 70);
  // A right click offers the Sound menu: Sound 2 is shown.
  QMenu* menu = popupMenu(program->windows(), QStringLiteral("Sound"));
  QVERIFY(menu);
  // Emits the window's context-menu signal at (5, 5), as a right click would.
  QMetaObject::invokeMethod(window, [window] { Q_EMIT window->customContextMenuRequested(QPoint(5, 5)); });
  QTRY_VERIFY(menu->isVisible());
  QAction* second = menuEntry(menu, QStringLiteral("mnuSSound2"));
  QVERIFY(second && second->isEnabled());
  // The mnuSSound2 entry switches the window to Sound index 1, and the title follows.
  second->trigger();
  menu->hide();
  QTRY_COMPARE(window->windowTitle(), QStringLiteral("AMP ENVELOPE (Sound 2)"));
  QCOMPARE(program->state().CurrentSound, 1);
  window->stage(4)->slider()->setValue(5);
  window->stage(5)->slider()->setValue(90);
  QTRY_COMPARE(instrumentStage(1, 5), 90);
  // Restore puts Sound 1 back to its values from the moment the window switched to it (release 60,
  // sustain decay 40). The attack edit on Sound 0 made before the switch stays.
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
  QTRY_COMPARE(instrumentStage(1, 5), 60);
  QCOMPARE(instrumentStage(1, 4), 40);
  QCOMPARE(window->stage(5)->value(), 60);
  QCOMPARE(instrumentStage(0, 1), 70);
}

void EnvelopeWindowTest::valueBoxesCycleAndADelayOf100ShowsAs99() {
  // With the delay preset to 0, each click on the value box steps through 49, 99 and back to 0.
  preset(0, {0, 20, 30, 50, 40, 60});
  EnvelopeWindow* window = openAmp(0);
  QVERIFY(window);
  QTest::mouseClick(window->stage(0)->valueLabel(), Qt::LeftButton);
  QTRY_COMPARE(instrumentStage(0, 0), 49);
  QTest::mouseClick(window->stage(0)->valueLabel(), Qt::LeftButton);
  QTRY_COMPARE(instrumentStage(0, 0), 99);
  QTest::mouseClick(window->stage(0)->valueLabel(), Qt::LeftButton);
  QTRY_COMPARE(instrumentStage(0, 0), 0);
  // 100 arriving in the record is shown at the bar's end; nothing is sent for it.
  program->session().program().sound(0, AmpFields[0]) = 100;
  QTRY_VERIFY(quiet(program->app()));
  const std::size_t since = program->vqs().log().size();
  window->fill();
  QCOMPARE(window->stage(0)->value(), 99);
  QCOMPARE(window->graph()->values()[0], 99);
  QTRY_VERIFY(quiet(program->app()));
  // Showing the stored 100 as 99 sends no correction to the instrument.
  QCOMPARE(editsSince(program->vqs(), since), 0);
}

void EnvelopeWindowTest::undoAndRedoReachTheInstrument() {
  EnvelopeWindow* window = openAmp(0);
  QVERIFY(window);
  // Dragging the release handle 250 units right of the sustain decay handle at 1000 gives 25.
  dragHandle(window->graph(), 4, QPointF(1000 + 250, 1000));
  QTRY_COMPARE(instrumentStage(0, 5), 25);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentStage(0, 5), 60);
  QTRY_COMPARE(window->stage(5)->value(), 60);
  // Both Ctrl+Shift+Z and Ctrl+Y redo; the graph follows the last redo.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(instrumentStage(0, 5), 25);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentStage(0, 5), 60);
  QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
  QTRY_COMPARE(instrumentStage(0, 5), 25);
  QCOMPARE(window->graph()->values()[5], 25);
}

void EnvelopeWindowTest::escapeOrADrumKitHidesTheWindow() {
  EnvelopeWindow* window = openAmp(0);
  QVERIFY(window);
  // Escape hides the window at once, without waiting.
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  program->state().CurrentSound = 3;
  // With Sound 3 current, this turns it into a drum kit; after that, asking for the amp envelope
  // leaves the window hidden, and Sound 3's field 0 reads 1.
  program->session().Send_SoundMode(1);
  QTRY_VERIFY(program->session().program().isDrumKit(3));
  program->windows().open(windows::AmpEnvelope);
  QTRY_VERIFY(!window->isVisible());
  QCOMPARE(program->instrumentField(3, 0), 1);
}

PW_GUI_TEST_MAIN(EnvelopeWindowTest)
#include "envelopes_window_test.moc"
