// The drag label: it shows the bound value without sending; while the left button is held the pointer's
// horizontal place sets the value (left edge the minimum, right edge the maximum, clamped beyond them), each
// movement sent once; a press alone sends nothing; the arrow keys step it; refills never send.
#include <QToolButton>

#include "gui/widgets/drag_label.h"
#include "gui/widgets/value_label.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

void move(QWidget* widget, int x) {
  QMouseEvent event(QEvent::MouseMove, QPointF(x, widget->height() / 2), widget->mapToGlobal(QPointF(x, 1)),
                    Qt::NoButton, QApplication::mouseButtons(), Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class DragLabelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    label = bench->place(
        new DragLabel(bench->context(), numberRow(12, "AfterT Mod", -99, 99), bench->sent.setter(), Arrows::Shown),
        QStringLiteral("Aftertouch"));
    area = label->label();
  }
  void cleanup() { bench.reset(); }

  void showsTheBoundValueWithoutSending();
  void draggingSetsTheValueFromTheHorizontalPlace();
  void aPressAloneOrAMoveWithoutTheButtonSendsNothing();
  void arrowKeysStepItWithinTheRange();
  void refillsNeverSend();

 private:
  std::unique_ptr<KitBench> bench;
  DragLabel* label = nullptr;
  ValueLabel* area = nullptr;
};

void DragLabelTest::showsTheBoundValueWithoutSending() {
  label->fill(-37);
  QCOMPARE(area->text(), QStringLiteral("-37"));
  QCOMPARE(label->value(), -37);
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(area->accessibleName(), QStringLiteral("AfterT Mod"));
  QCOMPARE(area->objectName(), QStringLiteral("Aftertouch_value"));
  QVERIFY(label->arrows() != nullptr);
  QCOMPARE(label->arrows()->increase()->objectName(), QStringLiteral("Aftertouch_up"));
}

void DragLabelTest::draggingSetsTheValueFromTheHorizontalPlace() {
  label->fill(0);
  const int right = area->width() - 1;
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(right / 2, 3));
  move(area, 0);
  QCOMPARE(bench->sent.values, std::vector<int>{-99});
  move(area, right);
  QCOMPARE(bench->sent.values, (std::vector<int>{-99, 99}));
  // Beyond the edges it stays at the ends; the same value again is not sent twice.
  move(area, right + 40);
  move(area, -40);
  QCOMPARE(bench->sent.values, (std::vector<int>{-99, 99, -99}));
  move(area, right / 2);
  QCOMPARE(bench->sent.values.back(), label->valueAt(right / 2));
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(right / 2, 3));
  QCOMPARE(area->text(), QString::number(label->value()));
}

void DragLabelTest::aPressAloneOrAMoveWithoutTheButtonSendsNothing() {
  label->fill(5);
  QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(1, 3));
  move(area, area->width() - 1);
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(label->value(), 5);
}

void DragLabelTest::arrowKeysStepItWithinTheRange() {
  label->fill(98);
  area->setFocus();
  QTest::keyClick(area, Qt::Key_Right);
  QTest::keyClick(area, Qt::Key_Up);  // at the maximum: nothing more
  QCOMPARE(bench->sent.values, std::vector<int>{99});
  label->fill(-98);
  QTest::keyClick(area, Qt::Key_Left);
  QTest::keyClick(area, Qt::Key_Down);
  QCOMPARE(bench->sent.values, (std::vector<int>{99, -99}));
}

void DragLabelTest::refillsNeverSend() {
  for (int value : {-99, 0, 99, 12}) label->fill(value);
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(area->text(), QStringLiteral("12"));
}

PW_GUI_TEST_MAIN(DragLabelTest)
#include "widgets_drag_label_test.moc"
