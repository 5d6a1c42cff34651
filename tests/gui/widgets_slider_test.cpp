// The slider with its value panel: it shows the bound value without sending, a press on the track or a click on
// the panel is one user change sent once, the panel cycles as Cycle_SliderValue does, and refills never send.
#include <QLabel>
#include <QSlider>

#include "gui/widgets/cycle_slider_value.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/value_label.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class SliderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    // The row runs 0 to 99 on a vertical track, and the object name given here is the stem of the
    // children's names "_slider" and "_value".
    slider = bench->place(
        new FieldSlider(bench->context(), numberRow(18, "Filter Frequency", 0, 99), bench->sent.setter(), Qt::Vertical),
        QStringLiteral("vsaa_0"));
  }
  void cleanup() { bench.reset(); }

  void showsTheBoundValueAndIsNamedForScreenReaders();
  void pressingTheTrackSendsTheValueThereOnce();
  void keysMoveItAsAUserChange();
  void theValuePanelCyclesMinimumMiddleMaximum_data();
  void theValuePanelCyclesMinimumMiddleMaximum();
  void cycleSliderValueOnSignedAndOddRanges();
  void refillsNeverSend();
  void thePanelShowsTheFieldsTextOrTheWindows();
  void aWindowAskingForRangesGetsThemInTheToolTip();
  void theValuePanelCanComeFirst();

 private:
  std::unique_ptr<KitBench> bench;
  FieldSlider* slider = nullptr;
};

void SliderTest::showsTheBoundValueAndIsNamedForScreenReaders() {
  slider->fill(42);
  QCOMPARE(slider->value(), 42);
  QCOMPARE(slider->slider()->value(), 42);
  QCOMPARE(slider->valueLabel()->text(), QStringLiteral("42"));
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(slider->slider()->accessibleName(), QStringLiteral("Filter Frequency"));
  QCOMPARE(slider->slider()->toolTip(), QStringLiteral("What the field does"));
  QCOMPARE(slider->slider()->objectName(), QStringLiteral("vsaa_0_slider"));
  QCOMPARE(slider->valueLabel()->objectName(), QStringLiteral("vsaa_0_value"));
  // Focus given to the widget goes to its track, which is why the key test below can focus the
  // whole widget and press keys on the track.
  QCOMPARE(slider->focusProxy(), slider->slider());
}

void SliderTest::pressingTheTrackSendsTheValueThereOnce() {
  slider->fill(50);
  QSlider* track = slider->slider();
  // The top of a vertical track is the maximum, the bottom the minimum.
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, 1));
  QCOMPARE(bench->sent.values, std::vector<int>{99});
  // Two pixels above the bottom edge lands on the minimum; each press sends just its own value, so
  // the list grows by one per click.
  QTest::mouseClick(track, Qt::LeftButton, {}, QPoint(track->width() / 2, track->height() - 2));
  QCOMPARE(bench->sent.values, (std::vector<int>{99, 0}));
  QCOMPARE(slider->value(), 0);
  QCOMPARE(slider->valueLabel()->text(), QStringLiteral("0"));
}

void SliderTest::keysMoveItAsAUserChange() {
  slider->fill(10);
  slider->setFocus();
  // One Up press moves by a single step, 10 to 11, and that counts as a user change that is sent.
  QTest::keyClick(slider->slider(), Qt::Key_Up);
  QCOMPARE(bench->sent.values, std::vector<int>{11});
  QCOMPARE(slider->valueLabel()->text(), QStringLiteral("11"));
}

void SliderTest::theValuePanelCyclesMinimumMiddleMaximum_data() {
  QTest::addColumn<int>("shown");
  QTest::addColumn<int>("sent");
  // On 0 to 99 the middle is (0 + 99) / 2 = 49, rounded down; a value that is none of minimum,
  // middle or maximum, like 12, goes back to the minimum.
  QTest::newRow("minimum to middle") << 0 << 49;
  QTest::newRow("middle to maximum") << 49 << 99;
  QTest::newRow("maximum to minimum") << 99 << 0;
  QTest::newRow("anything else to minimum") << 12 << 0;
}

void SliderTest::theValuePanelCyclesMinimumMiddleMaximum() {
  QFETCH(int, shown);
  QFETCH(int, sent);
  slider->fill(shown);
  QTest::mouseClick(slider->valueLabel(), Qt::LeftButton);
  QCOMPARE(bench->sent.values, std::vector<int>{sent});
  QCOMPARE(slider->slider()->value(), sent);
  QCOMPARE(slider->valueLabel()->text(), QString::number(sent));
}

void SliderTest::cycleSliderValueOnSignedAndOddRanges() {
  struct Case {
    int value, minimum, maximum, next;
  };
  // Each case is value, minimum, maximum and the next value: on -24 to 24 the middle is 0; on 0 to
  // 31 it is 15 because 31 / 2 rounds down; 5 on 0 to 100 is not an end or the middle 50, so it
  // goes to 0.
  constexpr std::array<Case, 7> cases{{
      {-24, -24, 24, 0},
      {0, -24, 24, 24},
      {24, -24, 24, -24},
      {0, 0, 31, 15},  // drum level: the middle rounds down
      {15, 0, 31, 31},
      {-99, -99, 99, 0},
      {5, 0, 100, 0},
  }};
  for (const Case& c : cases) QCOMPARE(Cycle_SliderValue(c.value, c.minimum, c.maximum), c.next);
}

void SliderTest::refillsNeverSend() {
  // 120 is above the row's maximum of 99, so the label keeps 120 while the slider clamps its thumb
  // to 99.
  for (int value : {0, 99, 49, 7, 120}) slider->fill(value);
  QVERIFY(bench->sent.values.empty());
  // A value out of the row's range is shown as the record holds it; the thumb stops at the end.
  QCOMPARE(slider->valueLabel()->text(), QStringLiteral("120"));
  QCOMPARE(slider->slider()->value(), 99);
}

void SliderTest::thePanelShowsTheFieldsTextOrTheWindows() {
  // A row with its own display shows that display's text in the panel, not the raw number the
  // record holds.
  FieldSlider level(bench->context(), displayRow(4, "Level", 0, 31, {.display = ValueDisplay::DrumLevel}),
                    bench->sent.setter(), Qt::Vertical);
  level.fill(10);
  QCOMPARE(level.valueLabel()->text(), QStringLiteral("36"));

  // The mix's effect level shows "PRG" at 100: a text of the window's own.
  const ValueTexts programAt100 = [](const FieldRow&, int value) -> std::optional<QString> {
    if (value == 100) return QStringLiteral("PRG");
    return std::nullopt;
  };
  FieldSlider fxLevel(bench->context(programAt100), numberRow(21, "FX Level", 0, 100), bench->sent.setter(),
                      Qt::Vertical);
  fxLevel.fill(100);
  QCOMPARE(fxLevel.valueLabel()->text(), QStringLiteral("PRG"));
  fxLevel.fill(99);
  QCOMPARE(fxLevel.valueLabel()->text(), QStringLiteral("99"));
  QVERIFY(bench->sent.values.empty());
}

void SliderTest::aWindowAskingForRangesGetsThemInTheToolTip() {
  ControlContext context = bench->context();
  // With ranges asked for, the tooltip gains the row's range after its help text, or after its
  // name when the help is empty.
  context.rangeInToolTip = true;
  FieldRow pitch = numberRow(8, "Pitch Semi", -24, 24);
  // The help is cleared, so the tooltip begins with the name: "Pitch Semi: -24 .. 24".
  pitch.help = {};
  auto* ranged =
      bench->place(new FieldSlider(context, pitch, bench->sent.setter(), Qt::Vertical), QStringLiteral("ranged"));
  QCOMPARE(ranged->slider()->toolTip(), QStringLiteral("Pitch Semi: -24 .. 24"));
  static constexpr std::array<std::string_view, 4> Triggers{"MONO", "POLY", "KEYMONO", "KEYPOLY"};
  // A listed row shows its range as the first and last entries of its list, not as 0 and 3.
  auto* listed = bench->place(new FieldSlider(context, displayRow(58, "Trigger", 0, 3, pw::listed(Triggers)),
                                              bench->sent.setter(), Qt::Vertical),
                              QStringLiteral("listed"));
  QCOMPARE(listed->slider()->toolTip(), QStringLiteral("What the field does: MONO .. KEYPOLY"));
}

void SliderTest::theValuePanelCanComeFirst() {
  auto* across = bench->place(
      new FieldSlider(bench->context(), numberRow(3, " Keyboard Scale", 0, 99), bench->sent.setter(), Qt::Horizontal),
      QStringLiteral("G_keyS"));
  // QTRY_VERIFY polls until the check passes, since the children's positions settle only once the
  // layout has run; by default the panel sits after the track.
  QTRY_VERIFY(across->valueLabel()->x() > across->slider()->x());
  // Moving the panel is done before the fill, and the filled value still shows in the moved panel.
  across->putValueFirst();
  across->fill(65);
  QTRY_VERIFY(across->valueLabel()->x() < across->slider()->x());
  QCOMPARE(across->valueLabel()->text(), QStringLiteral("65"));
}

PW_GUI_TEST_MAIN(SliderTest)
#include "widgets_slider_test.moc"
