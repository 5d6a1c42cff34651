// The cycle button: it shows the bound value's text without sending; each click (or Space) sends the next value,
// from the maximum round to the minimum; a refill never sends.
#include <QToolButton>

#include "core/program/value_lists.h"
#include "gui/widgets/cycle_button.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// Checks a CycleButton bound to a row of range 0 to 2 whose values are named by OutputLabels, so
// the inner button shows texts rather than numbers. The button takes the control's object name
// with a "_button" suffix and the row name as its accessible name. Each test gets a new KitBench,
// whose SetterLog records every value sent.
class CycleButtonTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    button = bench->place(
        new CycleButton(bench->context(), displayRow(5, "Output", 0, 2, listed(OutputLabels)), bench->sent.setter()),
        QStringLiteral("Out"));
  }
  void cleanup() { bench.reset(); }

  void eachClickSendsTheNextValueRoundToTheFirst();
  void spaceMovesItFromTheKeyboard();
  void aValueOutOfRangeMovesToTheMinimum();

 private:
  std::unique_ptr<KitBench> bench;
  CycleButton* button = nullptr;
};

void CycleButtonTest::eachClickSendsTheNextValueRoundToTheFirst() {
  button->fill(1);
  QCOMPARE(button->button()->text(), QStringLiteral("AUX"));
  QCOMPARE(button->button()->objectName(), QStringLiteral("Out_button"));
  QCOMPARE(button->button()->accessibleName(), QStringLiteral("Output"));
  QVERIFY(bench->sent.values.empty());
  // From 1 the clicks go 2, 0, 1: past the maximum of 2 the next value wraps to the minimum 0, so
  // the texts end back on the starting one.
  const QStringList shown{QStringLiteral("OFF"), QStringLiteral("L/R"), QStringLiteral("AUX")};
  for (const QString& text : shown) {
    QTest::mouseClick(button->button(), Qt::LeftButton);
    QCOMPARE(button->button()->text(), text);
  }
  QCOMPARE(bench->sent.values, (std::vector<int>{2, 0, 1}));
}

void CycleButtonTest::spaceMovesItFromTheKeyboard() {
  button->fill(2);
  button->button()->setFocus();
  QTest::keyClick(button->button(), Qt::Key_Space);
  QCOMPARE(bench->sent.values, std::vector<int>{0});
}

void CycleButtonTest::aValueOutOfRangeMovesToTheMinimum() {
  // nextValue is called directly: 3 lies above the maximum and -1 below the minimum, and both give
  // 0 rather than a step from them.
  QCOMPARE(button->nextValue(3), 0);
  QCOMPARE(button->nextValue(-1), 0);
  for (int value : {0, 2, 1}) button->fill(value);
  QVERIFY(bench->sent.values.empty());
}

PW_GUI_TEST_MAIN(CycleButtonTest)
#include "widgets_cycle_button_test.moc"
