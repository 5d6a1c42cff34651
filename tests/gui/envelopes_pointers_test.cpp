// The tracking generator window against the virtual instrument: it opens from
// the sound editor's generator bars for its Sound; a bar, the input list, a
// drawing over the graph and the shapes land their fields in the instrument's
// edit buffer (a drawing sends only the points that changed); restore puts back
// the points and input of activation; undo and redo reach the instrument.
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "gui/envelopes/tracking_generator_window.h"
#include "gui/sound_editing/generator_bars.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/sound_editing/sound_editor_window.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/list_label.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

using Points = TrackingGeneratorWindow::Points;
// The 11 points occupy consecutive fields, so point k is at FirstPoint + k.
constexpr int FirstPoint = TrackingGeneratorWindow::FirstPointField;
// The points init writes to Sound 0: 5 to 95 in steps of 10, then 100. Tests that move only some
// points expect the rest to keep these values.
constexpr Points Start{5, 15, 25, 35, 45, 55, 65, 75, 85, 95, 100};

// Counts the messages received by the instrument after log position `since` that match this file's
// edit filter. Tests compare this count to the number of points or Sounds changed.
int editsSince(VirtualQs& vqs, std::size_t since) {
  int edits = 0;
  for (const Bytes& message : receivedByInstrument(vqs, since)) {
    if (message.size() == 11 && message[5] == 0x10) ++edits;
  }
  return edits;
}

// Builds and delivers the event synchronously. Moves name no button but keep `buttons` held, as a
// drag reports them; press and release name the left button.
void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class TrackingGeneratorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup() { program.reset(); }

  void theGeneratorBarsOpenTheWindowOfTheirSound();
  void aBarAndTheInputLandTheirFields();
  void drawingSendsOnlyThePointsThatChanged();
  void shapesSetEveryPoint_data();
  void shapesSetEveryPoint();
  void restorePutsBackPointsAndInput();
  void undoAndRedoReachTheInstrument();

 private:
  TrackingGeneratorWindow* open(int sound);
  // Reads the 11 point fields of `sound` back from the instrument, so comparisons show what
  // actually arrived there.
  Points instrumentPoints(int sound) {
    Points points{};
    for (int k = 0; k < 11; ++k) points[static_cast<std::size_t>(k)] = program->instrumentField(sound, FirstPoint + k);
    return points;
  }

  std::unique_ptr<ProgramModeApp> program;
};

void TrackingGeneratorTest::init() {
  program = std::make_unique<ProgramModeApp>();
  QVERIFY(program->startInProgramMode());
  // Sets Sound 0's points to Start and its input to 3, waits until all of them land, then clears
  // the history. A test's first undo then reaches only its own edits.
  for (int k = 0; k < 11; ++k) program->edit(0, FirstPoint + k, Start[static_cast<std::size_t>(k)]);
  program->edit(0, TrackingGeneratorWindow::InputField, 3);
  QTRY_COMPARE(instrumentPoints(0), Start);
  program->session().undoHistory().Clear();
}

TrackingGeneratorWindow* TrackingGeneratorTest::open(int sound) {
  // The current Sound is set before opening because the window shows whichever Sound is current.
  program->state().CurrentSound = sound;
  program->windows().open(windows::TrackingGenerator);
  auto* window = qobject_cast<TrackingGeneratorWindow*>(program->windows().existing(windows::TrackingGenerator));
  if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

void TrackingGeneratorTest::theGeneratorBarsOpenTheWindowOfTheirSound() {
  // Opens the sound editor of Sound 0. The window title later counts from 1, so it reads "Snd 1".
  program->windows().open(windows::editSoundCommand(0));
  auto* editor = qobject_cast<SoundEditorWindow*>(program->windows().existing(soundEditorKey(0)));
  QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
  QTest::mouseClick(editor->generatorBars(), Qt::LeftButton);
  QTRY_VERIFY(program->windows().isShown(windows::TrackingGenerator));
  auto* window = qobject_cast<TrackingGeneratorWindow*>(program->windows().existing(windows::TrackingGenerator));
  QCOMPARE(window->windowTitle(), QStringLiteral("TRACK GENERATOR (Snd 1)"));
  QCOMPARE(window->drawing()->points(), Start);
  QCOMPARE(window->point(10)->value(), 100);
  QCOMPARE(window->input()->button()->text(), QStringLiteral("Aftertouch"));
}

void TrackingGeneratorTest::aBarAndTheInputLandTheirFields() {
  TrackingGeneratorWindow* window = open(0);
  QVERIFY(window);
  // A bar edit lands in the instrument and redraws the graph's point 4 as well.
  window->point(4)->slider()->setValue(80);
  QTRY_COMPARE(program->instrumentField(0, FirstPoint + 4), 80);
  QCOMPARE(window->drawing()->points()[4], 80);
  // This repeats the list-choosing steps by hand; "Release Velocity" lands as input value 2.
  QTest::mouseClick(window->input()->button(), Qt::LeftButton);
  QTRY_VERIFY(window->input()->openList() != nullptr);
  QAction* chosen = nullptr;
  for (QAction* action : window->input()->openList()->actions()) {
    if (action->text() == QStringLiteral("Release Velocity")) chosen = action;
  }
  QVERIFY(chosen);
  chosen->trigger();
  window->input()->openList()->hide();
  QTRY_COMPARE(program->instrumentField(0, TrackingGeneratorWindow::InputField), 2);
  QCOMPARE(window->input()->button()->text(), QStringLiteral("Release Velocity"));
}

void TrackingGeneratorTest::drawingSendsOnlyThePointsThatChanged() {
  TrackingGeneratorWindow* window = open(0);
  QVERIFY(window);
  GeneratorDrawing* graph = window->drawing();
  // Waits for quiet so that all of init's traffic is already in the log before `since` is taken.
  QTRY_VERIFY(quiet(program->app()));
  const std::size_t since = program->vqs().log().size();
  // Over columns 1 and 2 at height 70, then column 3 above the graph; column 2
  // is drawn twice.
  mouse(graph, QEvent::MouseButtonPress, graph->pointFor(1, 70), Qt::LeftButton);
  mouse(graph, QEvent::MouseMove, graph->pointFor(2, 10), Qt::LeftButton);
  mouse(graph, QEvent::MouseMove, graph->pointFor(2, 70), Qt::LeftButton);
  mouse(graph, QEvent::MouseMove, graph->pointFor(3, 35), Qt::LeftButton);
  // A point above the graph, level with point 4, clamps that point to its top, 100.
  mouse(graph, QEvent::MouseMove, QPointF(graph->pointFor(4, 0).x(), -30), Qt::LeftButton);
  // Shown at once, not yet sent.
  QCOMPARE(graph->points()[2], 70);
  // Points are shown during the drag but nothing is sent until the button is released.
  QCOMPARE(editsSince(program->vqs(), since), 0);
  mouse(graph, QEvent::MouseButtonRelease, QPointF(graph->pointFor(4, 0).x(), -30), Qt::NoButton);
  // Points 1 and 2 are at 70, point 3 keeps 35 because it was drawn at its own value, and point 4
  // is at 100. The rest keep their Start values.
  const Points expected{5, 70, 70, 35, 100, 55, 65, 75, 85, 95, 100};
  QTRY_COMPARE(instrumentPoints(0), expected);
  QTRY_VERIFY(quiet(program->app()));
  // Column 3 was drawn at the value it had: points 1, 2 and 4 changed.
  QCOMPARE(editsSince(program->vqs(), since), 3);
  // The bar of point 4 follows the drawing.
  QCOMPARE(window->point(4)->value(), 100);
}

// Each row gives a shape's expected points 0, 5 and 10: Linear Up runs 0, 50, 100, and Initialize
// sets all three to 0.
void TrackingGeneratorTest::shapesSetEveryPoint_data() {
  QTest::addColumn<QString>("shape");
  QTest::addColumn<int>("p0");
  QTest::addColumn<int>("p5");
  QTest::addColumn<int>("p10");
  QTest::newRow("Initialize") << "Initialize" << 0 << 0 << 0;
  QTest::newRow("Linear Up") << "Linear Up" << 0 << 50 << 100;
  QTest::newRow("Linear Down") << "Linear Down" << 100 << 50 << 0;
}

void TrackingGeneratorTest::shapesSetEveryPoint() {
  QFETCH(QString, shape);
  QFETCH(int, p0);
  QFETCH(int, p5);
  QFETCH(int, p10);
  TrackingGeneratorWindow* window = open(0);
  QVERIFY(window);
  QAction* entry = nullptr;
  for (QAction* action : window->shapeList()->actions()) {
    if (action->text() == shape) entry = action;
  }
  QVERIFY(entry);
  entry->trigger();
  // Waits for the last point to land, then reads points 0 and 5 without waiting.
  QTRY_COMPARE(program->instrumentField(0, FirstPoint + 10), p10);
  QCOMPARE(program->instrumentField(0, FirstPoint), p0);
  QCOMPARE(program->instrumentField(0, FirstPoint + 5), p5);
  QCOMPARE(window->point(0)->value(), p0);
  // The whole shape is one step of undo.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentPoints(0), Start);
  // Nothing is left to undo: the shape was a single step, and init cleared everything before it.
  QVERIFY(!program->session().undoHistory().canUndo());
}

void TrackingGeneratorTest::restorePutsBackPointsAndInput() {
  TrackingGeneratorWindow* window = open(0);
  QVERIFY(window);
  // Two changes follow: point 0 through the window's bar, and the input through a direct edit that
  // does not go through the window.
  window->point(0)->slider()->setValue(60);
  program->edit(0, TrackingGeneratorWindow::InputField, 9);
  // The current Sound is put back to 0 after the direct edit, so the restore acts on Sound 0.
  program->state().CurrentSound = 0;
  QTRY_COMPARE(program->instrumentField(0, TrackingGeneratorWindow::InputField), 9);
  // Restore brings back the points and input the window saw when it opened (Start and 3), undoing
  // both the bar edit and the direct edit.
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
  QTRY_COMPARE(instrumentPoints(0), Start);
  QTRY_COMPARE(program->instrumentField(0, TrackingGeneratorWindow::InputField), 3);
  QCOMPARE(window->input()->button()->text(), QStringLiteral("Aftertouch"));
}

void TrackingGeneratorTest::undoAndRedoReachTheInstrument() {
  TrackingGeneratorWindow* window = open(0);
  QVERIFY(window);
  window->point(7)->slider()->setValue(20);
  QTRY_COMPARE(program->instrumentField(0, FirstPoint + 7), 20);
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
  // Undo returns point 7 to its Start value, 75.
  QTRY_COMPARE(program->instrumentField(0, FirstPoint + 7), 75);
  QTRY_COMPARE(window->point(7)->value(), 75);
  // Ctrl+Shift+Z also redoes; the drawing follows the bar.
  QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(program->instrumentField(0, FirstPoint + 7), 20);
  QCOMPARE(window->drawing()->points()[7], 20);
}

PW_GUI_TEST_MAIN(TrackingGeneratorTest)
#include "envelopes_pointers_test.moc"
