// The sound editor against the virtual instrument: every kind of control driven as a user would, each checked in
// the instrument's program edit buffer. Arrows stop at their limits (and repeat every 100 ms while held), sliders
// and drag labels clamp, lists send the index of the entry, pictures toggle, the Sound Enable pictures reach their
// own Sound, a section paste sends one edit per field, undo and redo reach the instrument, out-of-range values
// arrive shown clamped without sending, and a drum kit never opens a sound editor.
#include <QAbstractButton>
#include <QGroupBox>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include "core/program/program_record.h"
#include "core/program/sound_sections.h"
#include "gui/shell/window_names.h"
#include "gui/sound_editing/envelope_thumbnail.h"
#include "gui/sound_editing/generator_bars.h"
#include "gui/sound_editing/sound_editor_registration.h"
#include "gui/sound_editing/sound_editor_window.h"
#include "gui/sound_editing/velocity_curve_picture.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/widgets/value_label.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Same length as one arrow repeat: every advance of the manual clock by this amount gives one more
// step.
constexpr Milliseconds RepeatTick{100};

// Decodes the instrument's Program-mode edit buffer on every call, so each check reads what the
// instrument holds at that moment.
ProgramRecord instrumentProgram(VirtualQs& vqs) {
  ProgramRecord record;
  Unpack_Program(vqs.programEditBuffer(ProgramModeBuffer), record);
  return record;
}

int instrumentValue(VirtualQs& vqs, int sound, int field) { return instrumentProgram(vqs).sound(sound, field); }

// Parameter edits the instrument took in since `since` log entries.
int editsReceived(VirtualQs& vqs, std::size_t since) {
  // Only 11-byte messages with 0x10 at index 5 are counted; requests and three-byte channel
  // messages in the same log are skipped.
  int edits = 0;
  for (const Bytes& message : receivedByInstrument(vqs, since)) {
    if (message.size() == 11 && message[5] == 0x10) ++edits;
  }
  return edits;
}

QWidget* part(SoundEditorWindow* window, int field, const char* suffix) {
  // Parts are found by "fld_<field>_<suffix>", so field 18 with "up" looks for "fld_18_up".
  const QString name = QStringLiteral("fld_%1_%2").arg(field).arg(QString::fromLatin1(suffix));
  QWidget* found = window->findChild<QWidget*>(name);
  // A missing part records a test failure yet still returns nullptr, so callers must not rely on
  // the pointer after a failed lookup.
  if (found == nullptr) QTest::qFail(qPrintable(QStringLiteral("no part ") + name), __FILE__, __LINE__);
  return found;
}

void drag(QWidget* widget, QPoint from, QPoint to) {
  const auto send = [widget](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    // Qt expects no single button on a move event; the held button goes in `buttons` instead.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  };
  // One press, one move straight to the end point and one release: a widget under this drag only
  // sees the end point, never positions in between.
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

}  // namespace

// Each test gets a fresh app in Program mode with Sound 1's editor open from init(), and loses it
// in cleanup().
class SoundEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();

  void theCaptionNamesSoundWaveAndProgram();
  void everyControlShowsItsRangeInItsToolTip();
  void arrowClicksStopAtTheLimits_data();
  void arrowClicksStopAtTheLimits();
  void aHeldArrowRepeatsEvery100msAndStopsAt99();
  void theArrowKeysMoveTheLastPressedValueAndStopAtTheLimit();
  void thePitchSliderClampsAtPlusMinus24();
  void dragLabelsSetTheValueByPlace_data();
  void dragLabelsSetTheValueByPlace();
  void listEntriesSendTheirIndex_data();
  void listEntriesSendTheirIndex();
  void togglePicturesSendTheOtherValue_data();
  void togglePicturesSendTheOtherValue();
  void soundEnablePicturesToggleTheirOwnSound();
  void thumbnailsBarsAndCurveFollowTheirFields();
  void pastingThePitchEnvelopeSendsElevenEdits();
  void undoAndRedoReachTheInstrument();
  void outOfRangeValuesArriveClampedAndNothingIsSent();
  void aDrumKitNeverOpensASoundEditor();
  void escHidesAndOtherKeysPlayNotes();

 private:
  // Opens through the window command and fetches the window by its key; nullptr if none was built
  // or it never became exposed.
  SoundEditorWindow* open(int sound);
  // An editor of Sound 1 whose arrows repeat on `clock`, shown.
  std::unique_ptr<SoundEditorWindow> editorOnClock(ManualClock& clock);
  // Sets a field of a Sound in the program and the instrument, as if it had been edited there.
  void preset(int sound, int field, int value);

  // Built anew in init(), so edits from one test never reach the next.
  std::unique_ptr<StartedApp> program;
  // A plain pointer into the app's windows; it is cleared before the app is reset so it cannot
  // outlive it.
  SoundEditorWindow* editor = nullptr;
};

void SoundEditorTest::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
  QVERIFY(program->enterMode(QsMode::Program));
  // Index 0 is Sound 1, the editor most tests drive.
  editor = open(0);
  QVERIFY(editor != nullptr);
}

void SoundEditorTest::cleanup() {
  // Clearing the pointer first keeps it from pointing at a window that the reset below may remove.
  editor = nullptr;
  program.reset();
}

SoundEditorWindow* SoundEditorTest::open(int sound) {
  program->windows().open(windows::editSoundCommand(sound));
  auto* window = qobject_cast<SoundEditorWindow*>(program->windows().existing(soundEditorKey(sound)));
  // Waiting for exposure lets clicks and key presses reach a window that is actually on screen.
  if (window != nullptr && !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

std::unique_ptr<SoundEditorWindow> SoundEditorTest::editorOnClock(ManualClock& clock) {
  // Built outside the registry and owned by the caller, with the clock passed in so arrow repeats
  // only happen when the test advances it.
  auto window =
      std::make_unique<SoundEditorWindow>(Shell{program->session(), program->app().ui(), program->app().noteInput(),
                                                program->app().mainWindow(), program->windows()},
                                          0, clock);
  window->show();
  return window;
}

void SoundEditorTest::preset(int sound, int field, int value) {
  Session& session = program->session();
  // Send_SoundParam works on the current Sound, so the current one is swapped for `sound` and put
  // back afterwards.
  const int current = session.state().CurrentSound;
  session.state().CurrentSound = sound;
  session.Send_SoundParam(field, value);
  session.state().CurrentSound = current;
  // Seals the undo history after the preset, before any edit the test makes itself.
  session.Seal_Undo();
  // Returns only once the instrument holds the value, so every check after it starts from a known
  // state.
  QTRY_COMPARE(instrumentValue(program->vqs(), sound, field), value);
}

void SoundEditorTest::theCaptionNamesSoundWaveAndProgram() {
  const Session& session = program->session();
  const ProgramRecord& record = session.program();
  const int group = record.sound(0, WaveGroupField);
  // Expected form, spaces included: "Sound 1 -  <group> /  <wave> [ <name> ] ", with the wave
  // named from both group and wave fields.
  const QString expected =
      QStringLiteral("Sound 1 -  ") + QString::fromStdString(session.models().waveGroupName(group)) +
      QStringLiteral(" /  ") + QString::fromStdString(session.models().waveName(group, record.sound(0, WaveField))) +
      QStringLiteral(" [ ") + QString::fromLatin1(record.ProgramName.c_str()) + QStringLiteral(" ] ");
  QCOMPARE(editor->windowTitle(), expected);
  QCOMPARE(editor->objectName(), QStringLiteral("SoundA"));
  // Opening the editor also makes Sound 1 current and marks its window open in the state.
  QCOMPARE(session.state().CurrentSound, 0);
  QVERIFY(session.state().Windows.SoundWindowOpen[0]);
}

void SoundEditorTest::everyControlShowsItsRangeInItsToolTip() {
  QCOMPARE(part(editor, 8, "slider")->toolTip(), QStringLiteral("Pitch Semi: -24 .. 24"));
  // A list field shows its first and last entry names as its range instead of numbers.
  QCOMPARE(part(editor, 72, "button")->toolTip(), QStringLiteral("AMP LFO Trig: MONO .. KEYPOLY"));
  QCOMPARE(part(editor, 80, "slider")->toolTip(), QStringLiteral("Pitch EnvDel: 0 .. 99"));
  // Every control must carry a range in its tooltip and an accessible name on its focus proxy, not
  // just the three named above.
  for (FieldControl* control : editor->form().controls()) {
    QVERIFY2(control->focusProxy()->toolTip().contains(QStringLiteral(" .. ")), qPrintable(control->objectName()));
    QVERIFY(!control->focusProxy()->accessibleName().isEmpty());
  }
}

void SoundEditorTest::arrowClicksStopAtTheLimits_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("arrow");
  QTest::addColumn<int>("end");
  // Four clicks from a start one or two steps short of a limit: 97 plus 4 would be 101, so the
  // value must stop at 99.
  QTest::newRow("filter frequency up at 97") << 18 << 97 << "up" << 99;
  QTest::newRow("pitch semitones up at 23") << 8 << 23 << "up" << 24;
  QTest::newRow("pitch semitones down at -23") << 8 << -23 << "down" << -24;
  QTest::newRow("detune down at -98") << 9 << -98 << "down" << -99;
  QTest::newRow("wheel depth up at 11") << 11 << 11 << "up" << 12;
  // Two steps from the limit: -97 minus 4 would be -101 and must stop at -99.
  QTest::newRow("aftertouch mod down at -97") << 12 << -97 << "down" << -99;
  QTest::newRow("LFO speed down at 1") << 56 << 1 << "down" << 0;
  QTest::newRow("envelope delay up at 98") << 80 << 98 << "up" << 99;
  QTest::newRow("amp envelope sustain up at 98") << 100 << 98 << "up" << 99;
}

void SoundEditorTest::arrowClicksStopAtTheLimits() {
  QFETCH(int, field);
  QFETCH(int, start);
  QFETCH(QString, arrow);
  QFETCH(int, end);
  preset(0, field, start);
  // fill() reloads the window from the session, since the preset went around it.
  editor->fill();
  auto* button = qobject_cast<QToolButton*>(part(editor, field, qPrintable(arrow)));
  QVERIFY(button);
  for (int click = 0; click < 4; ++click) QTest::mouseClick(button, Qt::LeftButton);
  // The same end value is checked in three places: the instrument, the control and the session's
  // copy of the program.
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), end);
  QCOMPARE(editor->control(field)->value(), end);
  QCOMPARE(program->session().program().sound(0, field), end);
}

void SoundEditorTest::aHeldArrowRepeatsEvery100msAndStopsAt99() {
  // Filter frequency starts two below its top, so a held arrow reaches 99 after the press and one
  // repeat.
  preset(0, 18, 97);
  ManualClock clock;
  std::unique_ptr<SoundEditorWindow> owned = editorOnClock(clock);
  SoundEditorWindow& window = *owned;
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Log size taken now, so only edits made by the held arrow are counted.
  const std::size_t since = program->vqs().log().size();
  QWidget* up = part(&window, 18, "up");
  // The press itself takes the first step without any clock advance: 97 to 98.
  QTest::mousePress(up, Qt::LeftButton);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 98);
  clock.advance(RepeatTick);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 99);
  // Five more repeat ticks at the limit must send nothing more.
  clock.advance(RepeatTick * 5);
  QTest::mouseRelease(up, Qt::LeftButton);
  QTRY_VERIFY(quiet(program->app()));
  // One edit from the press and one from the first repeat; the ticks at 99 add none.
  QCOMPARE(editsReceived(program->vqs(), since), 2);
  QCOMPARE(window.control(18)->value(), 99);
}

void SoundEditorTest::theArrowKeysMoveTheLastPressedValueAndStopAtTheLimit() {
  preset(0, 12, -97);
  ManualClock clock;
  std::unique_ptr<SoundEditorWindow> owned = editorOnClock(clock);
  SoundEditorWindow& window = *owned;
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QWidget* label = part(&window, 12, "value");
  // Clicking the label makes it the field the arrow keys move.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, label->height() / 2));
  // The click itself sets the value from its place: put it back where the case starts.
  window.control(12)->fill(-97);
  // Keeps Sound 1 as the Sound the key edits are sent for.
  program->session().state().CurrentSound = 0;
  QCOMPARE(window.form().arrowField(), window.control(12));
  // A held Left key steps down like a held arrow: one step at once, then one per tick, stopping at
  // -99.
  QTest::keyPress(label, Qt::Key_Left);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 12), -98);
  clock.advance(RepeatTick);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 12), -99);
  clock.advance(RepeatTick * 3);
  QTest::keyRelease(label, Qt::Key_Left);
  QCOMPARE(window.control(12)->value(), -99);
  QCOMPARE(instrumentValue(program->vqs(), 0, 12), -99);
}

void SoundEditorTest::thePitchSliderClampsAtPlusMinus24() {
  auto* slider = qobject_cast<QSlider*>(part(editor, 8, "slider"));
  QVERIFY(slider);
  const QPoint middle(slider->width() / 2, slider->height() / 2);
  // Dragging far above the slider gives the top value and far below gives the bottom, 24 and -24.
  drag(slider, middle, QPoint(middle.x(), -60));
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 8), 24);
  QCOMPARE(editor->control(8)->value(), 24);
  drag(slider, middle, QPoint(middle.x(), slider->height() + 60));
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 8), -24);
  QCOMPARE(editor->control(8)->value(), -24);
}

void SoundEditorTest::dragLabelsSetTheValueByPlace_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<int>("leftEnd");
  QTest::addColumn<int>("rightEnd");
  QTest::newRow("wheel depth") << 11 << 0 << 12;
  QTest::newRow("pitch envelope amount") << 14 << -99 << 99;
  QTest::newRow("filter LFO delay") << 64 << 0 << 99;
  QTest::newRow("amp aftertouch") << 26 << -99 << 99;
}

void SoundEditorTest::dragLabelsSetTheValueByPlace() {
  QFETCH(int, field);
  QFETCH(int, leftEnd);
  QFETCH(int, rightEnd);
  QWidget* label = part(editor, field, "value");
  const int y = label->height() / 2;
  // Dragging 40 pixels past the right edge gives the field's top value and 40 past the left edge
  // its bottom, whatever the range.
  drag(label, QPoint(label->width() / 2, y), QPoint(label->width() + 40, y));
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), rightEnd);
  drag(label, QPoint(label->width() / 2, y), QPoint(-40, y));
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), leftEnd);
  // The label's text follows the value it last sent.
  QCOMPARE(qobject_cast<ValueLabel*>(label)->text(), QString::number(leftEnd));
}

void SoundEditorTest::listEntriesSendTheirIndex_data() {
  QTest::addColumn<int>("field");
  QTest::addColumn<QString>("entry");
  QTest::addColumn<int>("value");
  // The value is the entry's place in its list counted from 0: KEYPOLY is fourth of the trigger
  // entries shown in the tooltip above, so 3.
  QTest::newRow("amp LFO trigger KEYPOLY") << 72 << "KEYPOLY" << 3;
  QTest::newRow("pitch LFO trigger KEYMONO") << 58 << "KEYMONO" << 2;
  QTest::newRow("filter LFO wave NOISE") << 62 << "NOISE" << 6;
  QTest::newRow("detune EQUAL") << 10 << "EQUAL" << 1;
  QTest::newRow("velocity curve MINIMUM") << 25 << "MINIMUM" << 12;
  QTest::newRow("filter envelope trigger FREERUN") << 93 << "FREERUN" << 1;
  QTest::newRow("generator input Controller D") << 108 << "Controller D" << 22;
}

void SoundEditorTest::listEntriesSendTheirIndex() {
  QFETCH(int, field);
  QFETCH(QString, entry);
  QFETCH(int, value);
  auto* list = qobject_cast<ListLabel*>(editor->control(field));
  QVERIFY(list);
  // The button click opens the popup list; its entries are then matched by their text.
  QTest::mouseClick(list->button(), Qt::LeftButton);
  QTRY_VERIFY(list->openList() != nullptr);
  QAction* chosen = nullptr;
  for (QAction* action : list->openList()->actions()) {
    if (action->text() == entry) chosen = action;
  }
  QVERIFY(chosen);
  chosen->trigger();
  // trigger() does not close the popup, so it is hidden by hand before the next test.
  list->openList()->hide();
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), value);
  QCOMPARE(list->button()->text(), entry);
}

void SoundEditorTest::togglePicturesSendTheOtherValue_data() {
  QTest::addColumn<int>("field");
  for (int field : {19, 83, 84, 94, 95, 105, 106}) QTest::newRow(qPrintable(QString::number(field))) << field;
}

void SoundEditorTest::togglePicturesSendTheOtherValue() {
  QFETCH(int, field);
  const int before = instrumentValue(program->vqs(), 0, field);
  auto* toggle = qobject_cast<TogglePicture*>(editor->control(field));
  QVERIFY(toggle);
  QTest::mouseClick(toggle->button(), Qt::LeftButton);
  // These fields hold 0 or 1, so the other value is 1 minus the old one; a second click brings
  // back the first.
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), 1 - before);
  QCOMPARE(toggle->isOn(), before == 0);
  QTest::mouseClick(toggle->button(), Qt::LeftButton);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), before);
}

void SoundEditorTest::soundEnablePicturesToggleTheirOwnSound() {
  // A second editor, for Sound 2, is open so the change can be seen reaching another window.
  SoundEditorWindow* second = open(1);
  QVERIFY(second);
  const int before = instrumentValue(program->vqs(), 2, SoundEnableField);
  QWidget* label = part(editor, 13, "value");
  // A click near the left edge of field 13's label makes that field the arrow-key target.
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, label->height() / 2));
  QCOMPARE(editor->form().arrowField(), editor->control(13));
  // Clicking Sound 3's enable picture inside Sound 1's editor clears the arrow-key target and
  // edits Sound 3, not Sound 1.
  QTest::mouseClick(editor->soundEnable(2)->button(), Qt::LeftButton);
  QCOMPARE(editor->form().arrowField(), nullptr);
  QTRY_COMPARE(instrumentValue(program->vqs(), 2, SoundEnableField), 1 - before);
  QCOMPARE(instrumentValue(program->vqs(), 0, SoundEnableField), instrumentProgram(program->vqs()).sound(0, 120));
  QCOMPARE(editor->soundEnable(2)->isOn(), before == 0);
  // Sound 2's editor picks up Sound 3's new state as well.
  QTRY_COMPARE(second->soundEnable(2)->isOn(), before == 0);
}

void SoundEditorTest::thumbnailsBarsAndCurveFollowTheirFields() {
  // Field 78 feeds the first thumbnail's sustain, 81 its sustain decay, 112 the fourth generator
  // point and 25 the velocity curve.
  preset(0, 78, 40);
  preset(0, 81, 33);
  preset(0, 112, 77);
  preset(0, 25, 10);
  editor->fill();
  QCOMPARE(editor->thumbnail(0)->stages().sustain, 40);
  QCOMPARE(editor->thumbnail(0)->stages().sustainDecay, 33);
  QCOMPARE(editor->generatorBars()->points()[3], 77);
  QCOMPARE(editor->curvePicture()->curve(), 10);
  // A change made in the window redraws them at once.
  QTest::mouseClick(qobject_cast<QToolButton*>(part(editor, 100, "up")), Qt::LeftButton);
  // An up click on field 100 redraws the third thumbnail without a fill(), its sustain following
  // the instrument's new value.
  QTRY_COMPARE(editor->thumbnail(2)->stages().sustain, instrumentValue(program->vqs(), 0, 100));
  // The drawing follows the stages: the sustain corner sits lower for a lower level.
  const double high = editor->thumbnail(0)->outline()[3].y();
  preset(0, 78, 10);
  editor->fill();
  QVERIFY(editor->thumbnail(0)->outline()[3].y() > high);
}

void SoundEditorTest::pastingThePitchEnvelopeSendsElevenEdits() {
  for (int field = 76; field <= 86; ++field) {
    const FieldRow& row = SoundField(field);
    // Gives each field of Sound 2's pitch envelope its own in-range value: field 80 with range 0
    // to 99 gets 560 mod 99, which is 65.
    preset(1, field, row.min + (field * 7) % (row.max - row.min));
  }
  const ProgramRecord before = instrumentProgram(program->vqs());
  const std::size_t since = program->vqs().log().size();
  QMenu* menu = editor->sectionMenu(QStringLiteral("PitchEnvFrame"));
  QVERIFY(menu);
  QMenu* paste = menu->findChild<QMenu*>(QStringLiteral("PitchEnvFrame_paste"));
  QVERIFY(paste);
  QCOMPARE(paste->title(), QStringLiteral("&Paste PITCH ENV from"));
  QCOMPARE(paste->actions().size(), 4);
  // Entry 1 of the paste menu copies from Sound 2, as the comparison with before.sound(1, field)
  // shows.
  paste->actions()[1]->trigger();
  for (int field = 76; field <= 86; ++field) {
    QTRY_COMPARE(instrumentValue(program->vqs(), 0, field), int(before.sound(1, field)));
  }
  QTRY_VERIFY(quiet(program->app()));
  // Fields 76 to 86 are eleven fields and each is sent as its own edit, not as one dump.
  QCOMPARE(editsReceived(program->vqs(), since), 11);
  QCOMPARE(editor->control(77)->value(), int(before.sound(1, 77)));
  // Field 87 lies outside the section and keeps Sound 1's own value.
  QCOMPARE(instrumentValue(program->vqs(), 0, 87), int(before.sound(0, 87)));
  // The menu's other entries open their windows.
  QMenu* again = editor->sectionMenu(QStringLiteral("PitchEnvFrame"));
  QStringList entries;
  for (QAction* action : again->actions()) entries << action->text();
  QCOMPARE(entries, (QStringList{QStringLiteral("&Paste PITCH ENV from"), QStringLiteral("&Modulation"),
                                 QStringLiteral("S&how Piano"), QStringLiteral("&Joystick")}));
  // Entry 2 of the section menu opens the mouse piano.
  again->actions()[2]->trigger();
  QTRY_VERIFY(program->windows().isShown(windows::MousePiano));
}

void SoundEditorTest::undoAndRedoReachTheInstrument() {
  preset(0, 18, 50);
  editor->fill();
  editor->activateWindow();
  QTest::mouseClick(qobject_cast<QToolButton*>(part(editor, 18, "up")), Qt::LeftButton);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 51);
  // The undo step is named after the edited field.
  QCOMPARE(program->session().undoHistory().undoText(), std::string("Filter Frq"));
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 50);
  QTRY_COMPARE(editor->control(18)->value(), 50);
  // Ctrl+Shift+Z and Ctrl+Y both redo; the test goes through each in turn.
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 51);
  QTRY_COMPARE(editor->control(18)->value(), 51);
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 50);
  QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 51);
  // Each press of a control is a step of its own: two clicks are undone one at a time.
  QTest::mouseClick(qobject_cast<QToolButton*>(part(editor, 18, "up")), Qt::LeftButton);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 52);
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(instrumentValue(program->vqs(), 0, 18), 51);
  QTRY_COMPARE(editor->control(18)->value(), 51);
}

void SoundEditorTest::outOfRangeValuesArriveClampedAndNothingIsSent() {
  Session& session = program->session();
  ProgramRecord record = session.program();
  // Values outside each field's range, put in a dump as if the instrument had sent them.
  record.sound(0, 18) = 120;
  record.sound(0, 8) = 39;
  record.sound(0, 80) = 100;
  record.sound(0, 11) = 15;
  Bytes dump = Pack_Program(record, session.state().QsModel);
  const std::size_t since = program->vqs().log().size();
  // Handled as received data, so nothing is edited through the editor itself.
  session.Dispatch_Received(dump);
  // The session keeps the raw 120 while the control shows it clamped to the field's range: 99, 24,
  // 99 and 12.
  QCOMPARE(session.program().sound(0, 18), 120);
  QCOMPARE(editor->control(18)->value(), 99);
  QCOMPARE(qobject_cast<QSlider*>(part(editor, 18, "slider"))->value(), 99);
  QCOMPARE(editor->control(8)->value(), 24);
  QCOMPARE(editor->control(80)->value(), 99);
  QCOMPARE(editor->control(11)->value(), 12);
  // An arrow up at the clamped maximum sends nothing either.
  QTest::mouseClick(qobject_cast<QToolButton*>(part(editor, 18, "up")), Qt::LeftButton);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(editsReceived(program->vqs(), since), 0);
  // The first real move sends.
  QTest::mouseClick(qobject_cast<QToolButton*>(part(editor, 18, "down")), Qt::LeftButton);
  QTRY_COMPARE(editsReceived(program->vqs(), since), 1);
}

void SoundEditorTest::aDrumKitNeverOpensASoundEditor() {
  Session& session = program->session();
  session.state().CurrentSound = 2;
  // Mode 1 makes the current Sound, Sound 3, a drum kit on the instrument.
  session.Send_SoundMode(1);
  QTRY_VERIFY(instrumentProgram(program->vqs()).isDrumKit(2));
  program->windows().open(windows::editSoundCommand(2));
  QWidget* third = program->windows().existing(soundEditorKey(2));
  // Passes when no editor was built or when one was built but stays hidden.
  QVERIFY(third == nullptr || !third->isVisible());
  QCOMPARE(session.state().CurrentSound, 2);
  // Its paste entry is not offered.
  QMenu* menu = editor->sectionMenu(QStringLiteral("FilterFrame"));
  // Entry 2 of the filter section's paste menu stands for Sound 3 and is disabled while that Sound
  // is a drum kit.
  QVERIFY(!menu->findChild<QMenu*>(QStringLiteral("FilterFrame_paste"))->actions()[2]->isEnabled());
  // An open editor whose Sound becomes a drum kit closes when it is activated again.
  session.state().CurrentSound = 0;
  session.Send_SoundMode(1);
  // Snd_Refresh sees that Sound 1 has become a drum kit, hides the editor and clears its open
  // flag.
  editor->Snd_Refresh();
  QVERIFY(!editor->isVisible());
  QVERIFY(!session.state().Windows.SoundWindowOpen[0]);
}

void SoundEditorTest::escHidesAndOtherKeysPlayNotes() {
  editor->activateWindow();
  const std::size_t since = program->vqs().log().size();
  QTest::keyClick(editor, Qt::Key_X, Qt::NoModifier);
  // A letter key plays a note: two channel messages reach the instrument, the first a note-on for
  // note 60 at velocity 100.
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), since).size(), std::size_t(2));
  QCOMPARE(channelMessagesReceived(program->vqs(), since)[0], (Bytes{0x90, 60, 100}));
  // Escape hides the editor and clears its open flag in the state.
  QTest::keyClick(editor, Qt::Key_Escape);
  QVERIFY(!editor->isVisible());
  QVERIFY(!program->state().Windows.SoundWindowOpen[0]);
}

PW_GUI_TEST_MAIN(SoundEditorTest)
#include "sound_editor_test.moc"
