// The list label: it shows the name of the bound value without sending; a click pops the field's values as a menu
// with the shown one ticked, and choosing an entry sends its value once; the keyboard opens it too; the window's
// texts name model-dependent values; refills never send.
#include <QMenu>
#include <QToolButton>

#include "core/program/value_lists.h"
#include "gui/widgets/list_label.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

// Checks a ListLabel bound to a row of range 0 to 3 whose values are named by LfoTriggerModes. The
// inner button shows the bound value's name, and openList returns the popped menu, or null while
// none is open. Each test gets a fresh KitBench whose SetterLog records sends, and the harness's
// entry helper finds a menu action by its text.
class ListLabelTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    bench = std::make_unique<KitBench>();
    list = bench->place(
        new ListLabel(bench->context(),
                      displayRow(72, "Trigger", 0, 3, {.display = ValueDisplay::Texts, .texts = LfoTriggerModes}),
                      bench->sent.setter()),
        QStringLiteral("AmpLfoTrigger"));
  }
  void cleanup() { bench.reset(); }

  void showsTheNameOfTheBoundValueWithoutSending();
  void choosingAnEntryOfThePoppedListSendsItOnce();
  void theKeyboardOpensTheListAndChooses();
  void theWindowNamesModelDependentValues();
  void refillsNeverSend();

 private:
  std::unique_ptr<KitBench> bench;
  ListLabel* list = nullptr;
};

void ListLabelTest::showsTheNameOfTheBoundValueWithoutSending() {
  list->fill(1);
  QCOMPARE(list->button()->text(), QStringLiteral("POLY"));
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(list->button()->accessibleName(), QStringLiteral("Trigger"));
  // No menu exists until the list is popped.
  QVERIFY(list->openList() == nullptr);
}

void ListLabelTest::choosingAnEntryOfThePoppedListSendsItOnce() {
  list->fill(0);
  QTest::mouseClick(list->button(), Qt::LeftButton);
  QMenu* menu = list->openList();
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->actions().size(), 4);
  // The entry for the filled value 0 is ticked when the menu opens, before anything is chosen.
  QVERIFY(entry(menu, QStringLiteral("MONO"))->isChecked());
  QVERIFY(bench->sent.values.empty());

  QAction* keyPoly = entry(menu, QStringLiteral("KEYPOLY"));
  // Clicking the centre of the entry's geometry chooses it the way a user would.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(keyPoly).center());
  QCOMPARE(bench->sent.values, std::vector<int>{3});
  QCOMPARE(list->button()->text(), QStringLiteral("KEYPOLY"));
  // QTRY_VERIFY keeps checking while events run, since the menu may close only after the click
  // returns.
  QTRY_VERIFY(list->openList() == nullptr);
}

void ListLabelTest::theKeyboardOpensTheListAndChooses() {
  list->fill(2);
  list->setFocus();
  QTest::keyClick(list->button(), Qt::Key_Space);
  QMenu* menu = list->openList();
  QVERIFY(menu != nullptr);
  QTest::keyClick(menu, Qt::Key_Down);  // the first entry
  // With nothing highlighted the first Down lands on entry 0, so the second reaches entry 1, POLY,
  // which Return sends.
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  QCOMPARE(bench->sent.values, std::vector<int>{1});
  QCOMPARE(list->button()->text(), QStringLiteral("POLY"));
}

void ListLabelTest::theWindowNamesModelDependentValues() {
  // These texts answer only for rows shown as Wave; for any other row they return nullopt.
  const ValueTexts waveNames = [](const FieldRow& row, int value) -> std::optional<QString> {
    if (row.labels.display != ValueDisplay::Wave) return std::nullopt;
    return QStringLiteral("Wave %1").arg(value);
  };
  ListLabel wave(bench->context(waveNames), displayRow(3, "Wave", 0, 5, {.display = ValueDisplay::Wave}),
                 bench->sent.setter());
  wave.fill(4);
  QCOMPARE(wave.button()->text(), QStringLiteral("Wave 4"));
  // text gives the name any value would show, here also taken from the window's texts.
  QCOMPARE(wave.text(0), QStringLiteral("Wave 0"));
  // Without the window's names the value shows as its number.
  ListLabel bare(bench->context(), displayRow(3, "Wave", 0, 5, {.display = ValueDisplay::Wave}), bench->sent.setter());
  bare.fill(4);
  // With the bench's default texts, the Wave value falls back to its number.
  QCOMPARE(bare.button()->text(), QStringLiteral("4"));
}

void ListLabelTest::refillsNeverSend() {
  for (int value : {3, 0, 2}) list->fill(value);
  QVERIFY(bench->sent.values.empty());
  QCOMPARE(list->button()->text(), QStringLiteral("KEYMONO"));
}

PW_GUI_TEST_MAIN(ListLabelTest)
#include "widgets_list_label_test.moc"
