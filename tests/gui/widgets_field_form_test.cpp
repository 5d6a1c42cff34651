// A window's controls as a list plus a layout: the form makes, names, captions and binds each listed control, one
// refill shows the record in all of them without sending, a user change reaches the window's send once with its
// row, the program's one fill guard silences every control while anyone fills, and the arrow keys move the field
// last pressed, at once and every 100 ms while held.
#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>
#include <map>

#include "core/program/value_lists.h"
#include "gui/widgets/drag_label.h"
#include "gui/widgets/field_form.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/list_label.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/widgets/value_label.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;
using std::chrono::milliseconds;

namespace {

// Drives a FieldForm built from a list of four control descriptions, each giving kind, object
// name, row, caption, arrows and grid place, and adds the resulting grid to the bench window's
// layout. The form's send callback records each user change as a Sent pair of field number and
// value, while one entry brings its own setter that records the negated field number, so the two
// paths can be told apart. Before each test the window is shown and activated and the form filled
// from the record map. Arrow repeats run on the bench's ManualClock, which the tests advance by
// hand.
struct Sent {
  int field;
  int value;
  bool operator==(const Sent&) const = default;
};

// The record the window shows: a value per field number.
std::map<int, int> record{{8, -3}, {12, -97}, {19, 1}, {58, 2}};

const FieldRow PitchRow = numberRow(8, "Semitone", -24, 24);
// The record starts this field at -97, two steps above its minimum, so a held Left reaches -99
// after one repeat and then stops.
const FieldRow AfterTouchRow = numberRow(12, "AfterT Mod", -99, 99);
// Shown as a switch of range 0 to 1; the record's 1 makes it on, so a click sends 0.
const FieldRow KeyTrackRow = displayRow(19, "Key Track", 0, 1, {.display = ValueDisplay::Switch});
// The record's 2 shows as KEYMONO, and entry 3 of the popped list is the value the list test
// chooses.
const FieldRow TriggerRow =
    displayRow(58, "Trigger", 0, 3, {.display = ValueDisplay::Texts, .texts = LfoTriggerModes});

// Sends keys where the platform would: to the focused widget, or to the window itself when nothing
// has focus.
QWidget* keyTarget(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : window;
}

}  // namespace

class FieldFormTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    sent.clear();
    // Parented to the bench window, the form is destroyed with it when cleanup resets the bench.
    form = new FieldForm(
        bench->context(),
        [this](const FieldRow& row, int value) {
          sent.push_back({row.number, value});
        },
        bench->window.get());
    bench->layout->addLayout(form->grid({
        {.kind = ControlKind::VerticalSlider,
         .name = QStringLiteral("vsaa_0"),
         .row = PitchRow,
         .caption = QStringLiteral("SmT"),
         .arrows = Arrows::Shown,
         .place = {0, 0}},
        {.kind = ControlKind::DragLabel,
         .name = QStringLiteral("dlaa_12"),
         .row = AfterTouchRow,
         .caption = QStringLiteral("AfterT Mod"),
         .arrows = Arrows::Shown,
         .place = {0, 1},
         .captionPlace = CaptionPlace::Left},
        {.kind = ControlKind::TogglePicture, .name = QStringLiteral("KeyTrack"), .row = KeyTrackRow, .place = {1, 0}},
        {.kind = ControlKind::ListLabel,
         .name = QStringLiteral("LfoTrigger"),
         .row = TriggerRow,
         .caption = QStringLiteral("Trigger"),
         .place = {1, 1},
         .setter =
             [this](int value) {
               // The negated number marks values sent through this setter instead of the form's
               // send.
               sent.push_back({-58, value});
             }},
    }));
    bench->window->resize(420, 320);
    bench->window->show();
    QApplication::setActiveWindow(bench->window.get());
    // Activation is needed so key events reach the focused widget and so a later WindowDeactivate
    // means something.
    QVERIFY(QTest::qWaitForWindowActive(bench->window.get()));
    // This fill runs after sent was cleared, so any send it made would show in every test.
    form->fill([](const FieldRow& row) { return record.at(row.number); });
  }
  void cleanup() { bench.reset(); }

  void everyListedControlIsMadeNamedAndCaptioned();
  void oneRefillShowsTheRecordAndSendsNothing();
  void aUserChangeReachesTheSendOnceWithItsRow();
  void noControlSendsWhileAnyoneFills();
  void theArrowKeysMoveTheFieldLastPressed();
  void aPressOnAListTakesTheArrowKeysAway();
  void tabbingToASliderGivesItTheArrowKeys();
  void leavingTheWindowStopsTheRepeat();

 private:
  std::unique_ptr<KitBench> bench;
  FieldForm* form = nullptr;
  std::vector<Sent> sent;
};

void FieldFormTest::everyListedControlIsMadeNamedAndCaptioned() {
  QCOMPARE(form->controls().size(), std::size_t(4));
  auto* pitch = form->controlAs<FieldSlider>(QStringLiteral("vsaa_0"));
  QVERIFY(pitch != nullptr);
  QCOMPARE(bench->window->findChild<FieldSlider*>(QStringLiteral("vsaa_0")), pitch);
  QVERIFY(pitch->arrows() != nullptr);
  QCOMPARE(pitch->arrows()->increase()->objectName(), QStringLiteral("vsaa_0_up"));
  QCOMPARE(pitch->slider()->accessibleName(), QStringLiteral("Semitone"));

  // Each caption labels its control: the part that takes the focus is its buddy.
  QLabel* caption = pitch->caption();
  QVERIFY(caption != nullptr);
  QCOMPARE(caption->text(), QStringLiteral("SmT"));
  QCOMPARE(caption->objectName(), QStringLiteral("vsaa_0_caption"));
  QCOMPARE(caption->buddy(), pitch->slider());
  // Screen readers announce the part with the focus by its caption.
  for (FieldControl* control : form->controls()) {
    if (control->caption() == nullptr) continue;
    // Each captioned control's focus proxy must carry exactly one Label relation, and it must
    // point at that control's caption.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(control->focusProxy());
    QVERIFY(announced != nullptr);
    const auto labels = announced->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), control->caption());
  }
  auto* afterTouch = form->controlAs<DragLabel>(QStringLiteral("dlaa_12"));
  QCOMPARE(afterTouch->caption()->buddy(), afterTouch->label());
  // No caption was listed for KeyTrack, so none is made.
  QVERIFY(form->control(QStringLiteral("KeyTrack"))->caption() == nullptr);
  QCOMPARE(form->control(QStringLiteral("LfoTrigger"))->caption()->buddy(),
           form->controlAs<ListLabel>(QStringLiteral("LfoTrigger"))->button());
  // An unknown name gives null rather than failing.
  QVERIFY(form->control(QStringLiteral("nothing")) == nullptr);
}

void FieldFormTest::oneRefillShowsTheRecordAndSendsNothing() {
  QVERIFY(sent.empty());
  QCOMPARE(form->controlAs<FieldSlider>(QStringLiteral("vsaa_0"))->valueLabel()->text(), QStringLiteral("-3"));
  QCOMPARE(form->controlAs<DragLabel>(QStringLiteral("dlaa_12"))->label()->text(), QStringLiteral("-97"));
  QVERIFY(form->controlAs<TogglePicture>(QStringLiteral("KeyTrack"))->isOn());
  QCOMPARE(form->controlAs<ListLabel>(QStringLiteral("LfoTrigger"))->button()->text(), QStringLiteral("KEYMONO"));

  // Every value differs from the record, and 8 and 12 move to their maxima.
  std::map<int, int> other{{8, 24}, {12, 99}, {19, 0}, {58, 0}};
  form->fill([&other](const FieldRow& row) { return other.at(row.number); });
  QVERIFY(sent.empty());
  QCOMPARE(form->controlAs<FieldSlider>(QStringLiteral("vsaa_0"))->slider()->value(), 24);
  // The fill guard is released again once fill returns.
  QVERIFY(!bench->fill.active());
}

void FieldFormTest::aUserChangeReachesTheSendOnceWithItsRow() {
  auto* pitch = form->controlAs<FieldSlider>(QStringLiteral("vsaa_0"));
  QTest::mouseClick(pitch->valueLabel(), Qt::LeftButton);  // -3 is not a stop of the cycle: to the minimum
  // Each pair carries the row's field number, 8 here and 19 for Key Track, taken from the row the
  // control was built with.
  QCOMPARE(sent, (std::vector<Sent>{{8, -24}}));
  QTest::mouseClick(form->controlAs<TogglePicture>(QStringLiteral("KeyTrack"))->button(), Qt::LeftButton);
  QCOMPARE(sent, (std::vector<Sent>{{8, -24}, {19, 0}}));
  // A control with a setter of its own goes there instead.
  auto* trigger = form->controlAs<ListLabel>(QStringLiteral("LfoTrigger"));
  trigger->popList();
  // Index 3 is the fourth value, KEYPOLY, and it goes to the entry's own setter, recorded with the
  // -58 marker.
  trigger->openList()->actions().at(3)->trigger();
  QCOMPARE(sent, (std::vector<Sent>{{8, -24}, {19, 0}, {-58, 3}}));
}

void FieldFormTest::noControlSendsWhileAnyoneFills() {
  auto* pitch = form->controlAs<FieldSlider>(QStringLiteral("vsaa_0"));
  {
    // The session loading a record holds the same guard the windows do.
    const FillGuard sessionFilling(bench->fill);
    // Both clicks send once the guard is gone, so the empty log shows the guard, shared through
    // the context, silencing the form.
    QTest::mouseClick(pitch->valueLabel(), Qt::LeftButton);
    QTest::mouseClick(form->controlAs<TogglePicture>(QStringLiteral("KeyTrack"))->button(), Qt::LeftButton);
  }
  QVERIFY(sent.empty());
  QTest::mouseClick(pitch->valueLabel(), Qt::LeftButton);
  // Outside the guard the same click sends exactly once.
  QCOMPARE(sent.size(), std::size_t(1));
}

void FieldFormTest::theArrowKeysMoveTheFieldLastPressed() {
  auto* afterTouch = form->controlAs<DragLabel>(QStringLiteral("dlaa_12"));
  // A plain click on the drag label makes it the arrow field without sending, since the pointer
  // does not move.
  QTest::mouseClick(afterTouch->label(), Qt::LeftButton);
  QCOMPARE(form->arrowField(), afterTouch);
  QVERIFY(sent.empty());

  // Holding Left at -97 stops at -99.
  QTest::keyPress(keyTarget(bench->window.get()), Qt::Key_Left);
  // The press steps once at once, -97 to -98.
  QCOMPARE(sent, (std::vector<Sent>{{12, -98}}));
  // The platform's own key repeat does not restart the 100 ms repeat.
  QTest::simulateEvent(keyTarget(bench->window.get()), true, Qt::Key_Left, {}, {}, true);
  bench->clock.advance(milliseconds(100));
  // One 100 ms tick steps again, to the minimum -99.
  QCOMPARE(sent, (std::vector<Sent>{{12, -98}, {12, -99}}));
  bench->clock.advance(milliseconds(500));
  // Five more ticks would be five more steps, but at the minimum nothing further is sent.
  QCOMPARE(sent.size(), std::size_t(2));
  QTest::keyRelease(keyTarget(bench->window.get()), Qt::Key_Left);
  QVERIFY(!form->repeating());
  // Release stops the repeat and leaves no timer on the clock.
  QCOMPARE(bench->clock.activeTimers(), std::size_t(0));

  // Up moves it the other way, a tap once.
  QTest::keyClick(keyTarget(bench->window.get()), Qt::Key_Up);
  // From -99 one step up gives -98, shown in the label too.
  QCOMPARE(sent.back(), (Sent{12, -98}));
  QCOMPARE(afterTouch->label()->text(), QStringLiteral("-98"));
}

void FieldFormTest::aPressOnAListTakesTheArrowKeysAway() {
  auto* afterTouch = form->controlAs<DragLabel>(QStringLiteral("dlaa_12"));
  QTest::mouseClick(afterTouch->label(), Qt::LeftButton);
  QVERIFY(form->arrowField() != nullptr);
  QTest::mouseClick(form->controlAs<TogglePicture>(QStringLiteral("KeyTrack"))->button(), Qt::LeftButton);
  // Pressing the Key Track toggle, a control without arrows, clears the arrow field.
  QVERIFY(form->arrowField() == nullptr);
  sent.clear();
  // Without an arrow field, 300 ms of held Right would have given four steps; here none are sent.
  QTest::keyPress(bench->window.get(), Qt::Key_Right);
  bench->clock.advance(milliseconds(300));
  QTest::keyRelease(bench->window.get(), Qt::Key_Right);
  QVERIFY(sent.empty());
}

void FieldFormTest::tabbingToASliderGivesItTheArrowKeys() {
  auto* pitch = form->controlAs<FieldSlider>(QStringLiteral("vsaa_0"));
  // Tab focus, not only a mouse press, makes the slider the arrow field.
  pitch->slider()->setFocus(Qt::TabFocusReason);
  QCOMPARE(form->arrowField(), pitch);
  QTest::keyPress(pitch->slider(), Qt::Key_Up);
  bench->clock.advance(milliseconds(200));
  QTest::keyRelease(pitch->slider(), Qt::Key_Up);
  // Up from the record's -3: one step at the press, then one at 100 and one at 200 ms, giving -2,
  // -1, 0.
  QCOMPARE(sent, (std::vector<Sent>{{8, -2}, {8, -1}, {8, 0}}));
  QCOMPARE(pitch->slider()->value(), 0);
}

void FieldFormTest::leavingTheWindowStopsTheRepeat() {
  auto* afterTouch = form->controlAs<DragLabel>(QStringLiteral("dlaa_12"));
  QTest::mouseClick(afterTouch->label(), Qt::LeftButton);
  QTest::keyPress(keyTarget(bench->window.get()), Qt::Key_Right);
  QVERIFY(form->repeating());
  QEvent deactivate(QEvent::WindowDeactivate);
  // Deactivation stops the repeat and clears the arrow field.
  QApplication::sendEvent(bench->window.get(), &deactivate);
  QVERIFY(!form->repeating());
  QVERIFY(form->arrowField() == nullptr);
  bench->clock.advance(milliseconds(500));
  // Only the press's first step, -97 to -96, is sent; the 500 ms after deactivation add none.
  QCOMPARE(sent, (std::vector<Sent>{{12, -96}}));
}

PW_GUI_TEST_MAIN(FieldFormTest)
#include "widgets_field_form_test.moc"
