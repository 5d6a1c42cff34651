// The keyboard zone windows against the virtual instrument: dragging the bar's ends with their two rounding rules,
// the low slider passing the high limit, two keys played on the instrument setting the selected Sound's range,
// Restore, and in the mix window the check box switching MIDI out on for the channels that had it off and back
// off when the window is left.
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "core/mix/mix_record.h"
#include "gui/keyboard_zones/keyboard_zones_window.h"
#include "gui/keyboard_zones/zone_bar.h"
#include "gui/widgets/field_slider.h"
#include "midi/midi_message.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Drags on the bar with one button held, from `fromKeys` to `toKeys` (places in keys from key 0).
void dragOnBar(ZoneBar* bar, Qt::MouseButton button, double fromKeys, double toKeys) {
  // Both points lie on the bar's vertical middle. xOfKey takes fractional key positions, so a drag
  // can end just left or right of a key's middle.
  const QPointF from(bar->xOfKey(fromKeys), bar->height() / 2.0);
  const QPointF to(bar->xOfKey(toKeys), bar->height() / 2.0);
  QTest::mousePress(bar, button, {}, from.toPoint());
  // The move is built by hand so that it carries `button` as the held button, which makes the bar
  // see a drag; the release then carries no held buttons.
  QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &release);
}

}  // namespace

// Each test gets a fresh program already in Program mode. Fields 28 and 29 are a Sound's low and
// high limits, as their labels bp_ and tp_ show.
class KeyboardZonesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
  }
  void cleanup() { program.reset(); }

  void draggingTheEndsRoundsLowToTheNearestKeyAndHighDown_data();
  void draggingTheEndsRoundsLowToTheNearestKeyAndHighDown();
  void aLowAboveTheHighSendsOnlyTheLow();
  void twoKeysPlayedSetTheSelectedSoundsRange();
  void restoreSendsOnlyWhatDiffers();
  void theMixCheckBoxSwitchesMidiOutOnAndBack();
  void undoTakesALimitBackAndRedoAgain();

 private:
  KeyboardZonesWindow* openZones(const QString& name) {
    auto* window = qobject_cast<KeyboardZonesWindow*>(program->windows().show(name));
    // qWait(0) lets pending events run so that the window is laid out before the bar's geometry is
    // used.
    if (window != nullptr) QTest::qWait(0);
    return window;
  }
  // This decodes the mix the virtual instrument holds, not the session's copy, so a test can see
  // what actually arrived.
  MixRecord instrumentMix() {
    MixRecord mix;
    Decode_Mix(program->vqs().mixEditBuffer(), mix);
    return mix;
  }
  std::unique_ptr<ProgramModeApp> program;
};

// The left button drags the low end (field 28), and the right button drags the high end (29).
// Traced: a low at 40.6 goes to the nearest key, 41, and at 40.4 to 40; a high at 126.9 rounds
// down to 126, and at 140 it stops at 127; a low dragged to 110 stops at the high, 90.
void KeyboardZonesTest::draggingTheEndsRoundsLowToTheNearestKeyAndHighDown_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<double>("to");
  QTest::addColumn<int>("field");
  QTest::addColumn<int>("key");
  QTest::newRow("low just past a key's middle") << int(Qt::LeftButton) << 40.6 << 28 << 41;
  QTest::newRow("low before the middle") << int(Qt::LeftButton) << 40.4 << 28 << 40;
  QTest::newRow("high nearly at the next key") << int(Qt::RightButton) << 126.9 << 29 << 126;
  QTest::newRow("high to the far right") << int(Qt::RightButton) << 140.0 << 29 << 127;
  QTest::newRow("low never past the high end") << int(Qt::LeftButton) << 110.0 << 28 << 90;
}

void KeyboardZonesTest::draggingTheEndsRoundsLowToTheNearestKeyAndHighDown() {
  QFETCH(int, button);
  QFETCH(double, to);
  QFETCH(int, field);
  QFETCH(int, key);
  // The limits are 30 and 90 so that the drag starts exactly on the end it moves.
  program->edit(1, 28, 30);
  program->edit(1, 29, 90);
  KeyboardZonesWindow* zones = openZones(windows::ProgramZones);
  QVERIFY(zones != nullptr);
  dragOnBar(zones->bar(1), Qt::MouseButton(button), field == 28 ? 30.0 : 90.0, to);
  // The session's value is checked at once, and the instrument's value with QTRY, because it
  // arrives later through the virtual instrument.
  QCOMPARE(int(program->session().program().sound(1, field)), key);
  QCOMPARE(zones->zones().selectedRow(), 1);
  QTRY_COMPARE(program->instrumentField(1, field), key);
  auto* name = zones->findChild<QLabel*>(field == 28 ? QStringLiteral("bp_1") : QStringLiteral("tp_1"));
  QCOMPARE(name->text(), noteNameText(key));
}

void KeyboardZonesTest::aLowAboveTheHighSendsOnlyTheLow() {
  program->edit(0, 28, 20);
  program->edit(0, 29, 60);
  KeyboardZonesWindow* zones = openZones(windows::ProgramZones);
  // The test waits for the instrument to hold 60 first, so that the later check on field 29 reads
  // a settled value.
  QTRY_COMPARE(program->instrumentField(0, 29), 60);
  // With the low at 70 over a high of 60, the session raises its high to 70 and the bar shows both
  // ends at 70. Only field 28 goes out, so the instrument and the high slider still show 60.
  zones->lowSlider(0)->slider()->setValue(70);
  QTRY_COMPARE(program->instrumentField(0, 28), 70);
  QCOMPARE(program->instrumentField(0, 29), 60);
  QCOMPARE(int(program->session().program().sound(0, 29)), 70);
  QCOMPARE(zones->highSlider(0)->value(), 60);
  QCOMPARE(zones->bar(0)->low(), 70);
  QCOMPARE(zones->bar(0)->high(), 70);
}

void KeyboardZonesTest::twoKeysPlayedSetTheSelectedSoundsRange() {
  KeyboardZonesWindow* zones = openZones(windows::ProgramZones);
  // A click on a Sound's tp_ label selects its row. Check1 starts taking keys from the instrument
  // and sets ZoneWindowOpen to 1 in the program window; the mix window sets it to 2.
  QTest::mouseClick(zones->findChild<QLabel*>(QStringLiteral("tp_2")), Qt::LeftButton);
  QCOMPARE(zones->zones().selectedRow(), 2);
  QTest::mouseClick(zones->findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton);
  QCOMPARE(program->state().Link.ZoneWindowOpen, 1);
  MidiInputQueue& input = program->session().link().QsInput();
  input.Receive(MidiMessage::shortMessage(0x90, 60, 0));  // a note-off as note-on: nothing
  // The first real key only updates the label. The second key, 48, lower than 72, becomes the low
  // and 72 the high, so the order of the two keys does not decide which is the low.
  input.Receive(MidiMessage::shortMessage(0x90, 72, 100));
  QTRY_COMPARE(zones->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
               QStringLiteral(" Note No. 72. Velocity - 100"));
  input.Receive(MidiMessage::shortMessage(0x90, 48, 90));
  QTRY_COMPARE(program->instrumentField(2, 28), 48);
  QTRY_COMPARE(program->instrumentField(2, 29), 72);
  QCOMPARE(zones->findChild<QLabel*>(QStringLiteral("bp_2"))->text(), noteNameText(48));
  // Hiding the window clears the flag and unchecks Check1, so key capture does not outlive the
  // window.
  zones->hide();
  QCOMPARE(program->state().Link.ZoneWindowOpen, 0);
  QVERIFY(!zones->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
  // The program panel's range label follows.
  auto* range = program->part<QPushButton>(windows::ProgramPanel, QStringLiteral("Range_2"));
  QCOMPARE(range->text(), noteNameText(48) + QStringLiteral(" <> ") + noteNameText(72));
}

void KeyboardZonesTest::restoreSendsOnlyWhatDiffers() {
  program->edit(3, 28, 10);
  program->edit(3, 29, 100);
  KeyboardZonesWindow* zones = openZones(windows::ProgramZones);
  // These slider moves change the limits away from the 10 and 100 the Sound had when the window
  // opened.
  zones->lowSlider(3)->slider()->setValue(20);
  zones->highSlider(3)->slider()->setValue(80);
  QTRY_COMPARE(program->instrumentField(3, 29), 80);
  QTRY_VERIFY(quiet(program->app()));
  // The log position is taken only after quiet, so the slider sends are not counted; Restore must
  // send exactly two messages, one for each field that differs.
  const std::size_t logged = program->vqs().log().size();
  QTest::mouseClick(zones->findChild<QPushButton*>(QStringLiteral("SSCommand1")), Qt::LeftButton);
  QTRY_COMPARE(program->instrumentField(3, 28), 10);
  QTRY_COMPARE(program->instrumentField(3, 29), 100);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(receivedByInstrument(program->vqs(), logged).size(), std::size_t(2));
}

void KeyboardZonesTest::theMixCheckBoxSwitchesMidiOutOnAndBack() {
  QVERIFY(program->enterMode(QsMode::Mix));
  Session& session = program->session();
  // Every channel is switched on and then 2 and 4 are switched off, so the check box has exactly
  // two channels to change; channel 4 is sent last, which is why the wait is on it.
  for (int channel = 0; channel < MixChannelCount; ++channel) session.Send_MixParam(channel, MixParam::MidiOut, 1);
  session.Send_MixParam(2, MixParam::MidiOut, 0);
  session.Send_MixParam(4, MixParam::MidiOut, 0);
  QTRY_COMPARE(int(instrumentMix().Channels[4][MixParam::MidiOut]), 0);
  QTRY_VERIFY(quiet(program->app()));
  KeyboardZonesWindow* zones = openZones(windows::MixZones);
  QVERIFY(zones != nullptr);
  // From here the log must show two messages, for channels 2 and 4 only. Escape then turns those
  // two off again and leaves channel 3, which was on already, as it was.
  const std::size_t logged = program->vqs().log().size();
  QTest::mouseClick(zones->findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton);
  QCOMPARE(program->state().Link.ZoneWindowOpen, 2);
  QTRY_COMPARE(int(instrumentMix().Channels[2][MixParam::MidiOut]), 1);
  QTRY_COMPARE(int(instrumentMix().Channels[4][MixParam::MidiOut]), 1);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(receivedByInstrument(program->vqs(), logged).size(), std::size_t(2));
  QTest::keyClick(zones, Qt::Key_Escape);
  QVERIFY(!zones->isVisible());
  QCOMPARE(program->state().Link.ZoneWindowOpen, 0);
  QTRY_COMPARE(int(instrumentMix().Channels[2][MixParam::MidiOut]), 0);
  QTRY_COMPARE(int(instrumentMix().Channels[4][MixParam::MidiOut]), 0);
  QCOMPARE(int(instrumentMix().Channels[3][MixParam::MidiOut]), 1);
}

void KeyboardZonesTest::undoTakesALimitBackAndRedoAgain() {
  program->edit(1, 29, 100);
  // Sealing after the first edit ends that undo step, so the later Ctrl+Z takes back only the
  // slider's 64 and returns to 100, not to the value before it.
  program->session().Seal_Undo();
  KeyboardZonesWindow* zones = openZones(windows::ProgramZones);
  QTRY_COMPARE(program->instrumentField(1, 29), 100);
  zones->highSlider(1)->slider()->setValue(64);
  program->session().Seal_Undo();
  QTRY_COMPARE(program->instrumentField(1, 29), 64);
  // The shortcuts are sent to the zones window itself; undo must also move the slider and the tp_
  // label back, not only the instrument's field.
  QTest::keyClick(zones, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(program->instrumentField(1, 29), 100);
  QCOMPARE(zones->highSlider(1)->value(), 100);
  QCOMPARE(zones->findChild<QLabel*>(QStringLiteral("tp_1"))->text(), noteNameText(100));
  QTest::keyClick(zones, Qt::Key_Y, Qt::ControlModifier);
  QTRY_COMPARE(program->instrumentField(1, 29), 64);
  QCOMPARE(zones->highSlider(1)->value(), 64);
}

// The macro builds a main that runs on the offscreen platform unless QT_QPA_PLATFORM is already
// set.
PW_GUI_TEST_MAIN(KeyboardZonesTest)
#include "keyboard_zones_test.moc"
