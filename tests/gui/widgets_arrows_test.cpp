// The arrow stepper and the arrow pairs of sliders: a press steps the field at once and then every 100 ms of the
// manual clock while it is held, stopping at the range's ends; the release stops it; refills never send.
#include <QSlider>
#include <QToolButton>

#include "gui/widgets/arrow_stepper.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;
using std::chrono::milliseconds;

// Each test builds a fresh KitBench with a stepper bound to a "Speed" field of range 0 to 99, as
// the tests at both ends show. Its sends are recorded in bench->sent, and the bench's manual clock
// drives the repeat, so timing is exact.
class ArrowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    // The placement name "LfoSpeed" becomes the prefix of the arrows' object names, as in
    // "LfoSpeed_down".
    stepper = bench->place(new ArrowStepper(bench->context(), numberRow(56, "Speed", 0, 99), bench->sent.setter()),
                           QStringLiteral("LfoSpeed"));
  }
  void cleanup() { bench.reset(); }

  void showsTheBoundValueWithoutSending();
  void aClickStepsOnce();
  void holdingRepeatsEvery100MillisecondsUntilReleased();
  void holdingUpAt97Sends98And99AndThenNothing();
  void holdingDownStopsAtTheMinimum();
  void aSlidersArrowsMoveTheThumbAndThePanel();
  void aHeldArrowWhoseWindowHidesStops();
  void refillsWhileHeldNeverSend();

 private:
  std::unique_ptr<KitBench> bench;
  ArrowStepper* stepper = nullptr;
};

void ArrowsTest::showsTheBoundValueWithoutSending() {
  // fill only displays a value; nothing is sent.
  stepper->fill(33);
  QCOMPARE(stepper->label()->text(), QStringLiteral("33"));
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(stepper->arrows()->decrease()->objectName(), QStringLiteral("LfoSpeed_down"));
  // Accessible names come from the field's label: "Increase Speed" for the up arrow and "Speed"
  // for the value.
  QCOMPARE(stepper->arrows()->increase()->accessibleName(), QStringLiteral("Increase Speed"));
  QCOMPARE(stepper->label()->accessibleName(), QStringLiteral("Speed"));
}

// A click is a press and release with no clock advance. It gives exactly one step per click and
// leaves no repeat timer running.
void ArrowsTest::aClickStepsOnce() {
  stepper->fill(10);
  QTest::mouseClick(stepper->arrows()->increase(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, std::vector<int>{11});
  QTest::mouseClick(stepper->arrows()->decrease(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, (std::vector<int>{11, 10}));
  QCOMPARE(bench->clock.activeTimers(), std::size_t(0));
}

void ArrowsTest::holdingRepeatsEvery100MillisecondsUntilReleased() {
  stepper->fill(10);
  QToolButton* up = stepper->arrows()->increase();
  QTest::mousePress(up, Qt::LeftButton);
  // The press itself sends the first step, before any time passes.
  QCOMPARE(bench->sent.values, std::vector<int>{11});
  // At 99 ms there is no repeat yet; the first repeat fires at exactly 100 ms.
  bench->clock.advance(milliseconds(99));
  QCOMPARE(bench->sent.values.size(), std::size_t(1));
  bench->clock.advance(milliseconds(1));
  QCOMPARE(bench->sent.values, (std::vector<int>{11, 12}));
  // 300 ms more gives three more repeats, at 200, 300 and 400 ms: 13, 14, 15.
  bench->clock.advance(milliseconds(300));
  QCOMPARE(bench->sent.values, (std::vector<int>{11, 12, 13, 14, 15}));
  QTest::mouseRelease(up, Qt::LeftButton);
  // After release a full second passes with no further sends.
  bench->clock.advance(milliseconds(1000));
  QCOMPARE(bench->sent.values.size(), std::size_t(5));
  QCOMPARE(stepper->label()->text(), QStringLiteral("15"));
}

// The press sends 98 and the 100 ms repeat sends 99. The later repeats at the maximum send
// nothing, so a one-second hold yields only two values.
void ArrowsTest::holdingUpAt97Sends98And99AndThenNothing() {
  stepper->fill(97);
  QToolButton* up = stepper->arrows()->increase();
  QTest::mousePress(up, Qt::LeftButton);
  bench->clock.advance(milliseconds(1000));
  QTest::mouseRelease(up, Qt::LeftButton);
  QCOMPARE(bench->sent.values, (std::vector<int>{98, 99}));
}

// The press sends 1, the first repeat sends 0, and the next 400 ms at the minimum send nothing.
void ArrowsTest::holdingDownStopsAtTheMinimum() {
  stepper->fill(2);
  QToolButton* down = stepper->arrows()->decrease();
  QTest::mousePress(down, Qt::LeftButton);
  bench->clock.advance(milliseconds(500));
  QTest::mouseRelease(down, Qt::LeftButton);
  QCOMPARE(bench->sent.values, (std::vector<int>{1, 0}));
}

void ArrowsTest::aSlidersArrowsMoveTheThumbAndThePanel() {
  // The same repeat behaviour on a vertical slider with arrows over −24 to 24.
  auto* slider = bench->place(new FieldSlider(bench->context(), numberRow(8, "Semitone", -24, 24), bench->sent.setter(),
                                              Qt::Vertical, Arrows::Shown),
                              QStringLiteral("vsaa_8"));
  slider->fill(23);
  QTest::mousePress(slider->arrows()->increase(), Qt::LeftButton);
  bench->clock.advance(milliseconds(200));
  QTest::mouseRelease(slider->arrows()->increase(), Qt::LeftButton);
  // From 23 the press sends 24. The repeats at 100 and 200 ms hit the maximum and send nothing,
  // while the thumb and the label both show 24.
  QCOMPARE(bench->sent.values, std::vector<int>{24});
  QCOMPARE(slider->slider()->value(), 24);
  QCOMPARE(slider->valueLabel()->text(), QStringLiteral("24"));
}

void ArrowsTest::aHeldArrowWhoseWindowHidesStops() {
  stepper->fill(10);
  QTest::mousePress(stepper->arrows()->increase(), Qt::LeftButton);
  // Hiding the window mid-hold stops the repeat: 500 ms later only the press's step has been sent.
  bench->window->hide();
  bench->clock.advance(milliseconds(500));
  QCOMPARE(bench->sent.values, std::vector<int>{11});
}

void ArrowsTest::refillsWhileHeldNeverSend() {
  stepper->fill(10);
  QToolButton* up = stepper->arrows()->increase();
  QTest::mousePress(up, Qt::LeftButton);
  // Refills while the arrow is held are not sent.
  for (int value : {40, 41, 42}) stepper->fill(value);
  QCOMPARE(bench->sent.values, std::vector<int>{11});
  // The repeat goes on from what the record now holds.
  bench->clock.advance(milliseconds(100));
  QTest::mouseRelease(up, Qt::LeftButton);
  // The next repeat steps from 42, the last fill, giving 43 rather than 12.
  QCOMPARE(bench->sent.values, (std::vector<int>{11, 43}));
}

PW_GUI_TEST_MAIN(ArrowsTest)
#include "widgets_arrows_test.moc"
