// The check box: it shows the bound switch without sending, its text is the row's display name unless the window
// gives one, a click or Space sends the new state once, refills never send.
#include <QCheckBox>

#include "gui/widgets/field_check_box.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// Checks a FieldCheckBox bound to a numberRow with range 0 to 1, placed in a fresh KitBench before
// each test and destroyed after it, so each test starts with an empty SetterLog. The widget's
// inner box carries the text, the accessible name and the check state, while every value the
// control hands to its setter lands in bench->sent.values, which the tests read to count sends.
class CheckBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    // The name given to place becomes the control's object name, and place shows the window so the
    // mouse and keys reach the box.
    check =
        bench->place(new FieldCheckBox(bench->context(), numberRow(30, "FX Prg Channel", 0, 1), bench->sent.setter()),
                     QStringLiteral("C_fxpc"));
  }
  void cleanup() { bench.reset(); }

  void showsTheBoundSwitchWithoutSending();
  void aClickSendsTheNewStateOnce();
  void spaceTicksItFromTheKeyboard();
  void refillsNeverSend();

 private:
  std::unique_ptr<KitBench> bench;
  FieldCheckBox* check = nullptr;
};

void CheckBoxTest::showsTheBoundSwitchWithoutSending() {
  check->fill(1);
  QVERIFY(check->box()->isChecked());
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(check->box()->text(), QStringLiteral("FX Prg Channel"));
  QCOMPARE(check->box()->accessibleName(), QStringLiteral("FX Prg Channel"));
  // A fourth constructor argument replaces the row name as the box text; made on the stack, this
  // second control is destroyed when the test returns.
  FieldCheckBox captioned(bench->context(), numberRow(30, "FX Prg Channel", 0, 1), bench->sent.setter(),
                          QStringLiteral("&Sync All Sounds"));
  QCOMPARE(captioned.box()->text(), QStringLiteral("&Sync All Sounds"));
}

void CheckBoxTest::aClickSendsTheNewStateOnce() {
  check->fill(0);
  // The click lands six pixels in from the left edge at half the box's height, a point inside the
  // box.
  const QPoint onTheBox(6, check->box()->height() / 2);
  QTest::mouseClick(check->box(), Qt::LeftButton, {}, onTheBox);
  QCOMPARE(bench->sent.values, std::vector<int>{1});
  QTest::mouseClick(check->box(), Qt::LeftButton, {}, onTheBox);
  QCOMPARE(bench->sent.values, (std::vector<int>{1, 0}));
}

void CheckBoxTest::spaceTicksItFromTheKeyboard() {
  check->fill(0);
  check->setFocus();
  QTest::keyClick(check->box(), Qt::Key_Space);
  QCOMPARE(bench->sent.values, std::vector<int>{1});
  QVERIFY(check->box()->isChecked());
}

void CheckBoxTest::refillsNeverSend() {
  // Ending on 1 lets the last check confirm that the final fill is the one shown.
  for (int value : {1, 0, 1}) check->fill(value);
  QVERIFY(bench->sent.values.empty());
  QVERIFY(check->box()->isChecked());
}

PW_GUI_TEST_MAIN(CheckBoxTest)
#include "widgets_check_box_test.moc"
