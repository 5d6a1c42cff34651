// The note-name label: key numbers shown as the system names notes (key 0 "C -2", 60 "C 3", 127 "G 8"); a click
// pops the keys by octave and choosing one sends it once; refills never send.
#include <QMenu>
#include <QToolButton>

#include "gui/widgets/note_name_label.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

class NoteNameTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each test gets a fresh bench, so the list of sent values starts empty and a value seen by one
  // test never leaks into the next.
  void init() {
    bench = std::make_unique<KitBench>();
    // Row 13 takes keys 0 to 127, so the popped list spans octaves -2 to 8; the rows below fit
    // octave = key / 12 - 2, for example 61 gives 5 - 2 = 3, and its remainder 1 gives C#.
    note = bench->place(new NoteNameLabel(bench->context(), numberRow(13, "Note", 0, 127), bench->sent.setter()),
                        QStringLiteral("DrumNote"));
  }
  void cleanup() { bench.reset(); }

  void showsKeysAsNoteNames_data();
  void showsKeysAsNoteNames();
  void choosingAKeyFromItsOctaveSendsItOnce();
  void aNarrowRangeListsOnlyItsKeys();
  void refillsNeverSend();

 private:
  std::unique_ptr<KitBench> bench;
  NoteNameLabel* note = nullptr;
};

void NoteNameTest::showsKeysAsNoteNames_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("name");
  QTest::newRow("lowest") << 0 << QStringLiteral("C -2");
  QTest::newRow("middle C") << 60 << QStringLiteral("C 3");
  QTest::newRow("sharp") << 61 << QStringLiteral("C# 3");
  QTest::newRow("highest") << 127 << QStringLiteral("G 8");
}

void NoteNameTest::showsKeysAsNoteNames() {
  QFETCH(int, key);
  QFETCH(QString, name);
  // A fill shows a value held elsewhere, so the check that nothing was sent proves that showing a
  // key is not a user change.
  note->fill(key);
  QCOMPARE(note->button()->text(), name);
  QVERIFY(bench->sent.values.empty());
}

void NoteNameTest::choosingAKeyFromItsOctaveSendsItOnce() {
  note->fill(60);
  QTest::mouseClick(note->button(), Qt::LeftButton);
  QMenu* menu = note->openList();
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->actions().size(), 11);  // octaves -2 .. 8
  QAction* octave = entry(menu, QStringLiteral("Octave 3"));
  QVERIFY(octave != nullptr && octave->menu() != nullptr);
  // The octave holding the shown key comes up active, so the user starts where the current key is.
  QCOMPARE(menu->activeAction(), octave);
  QMenu* keys = octave->menu();
  QVERIFY(entry(keys, QStringLiteral("C 3"))->isChecked());
  // E is four keys above C, so choosing E 3 sends 60 + 4 = 64, once, and the button then shows the
  // new key.
  entry(keys, QStringLiteral("E 3"))->trigger();
  QCOMPARE(bench->sent.values, std::vector<int>{64});
  QCOMPARE(note->button()->text(), QStringLiteral("E 3"));
}

void NoteNameTest::aNarrowRangeListsOnlyItsKeys() {
  // Range 36 to 103: 36 / 12 - 2 = 1 with remainder 0 gives C 1, and 103 / 12 - 2 = 6 with
  // remainder 7 gives G 6, so the list holds only octaves 1 to 6.
  NoteNameLabel root(bench->context(), numberRow(22, "Root Note", 36, 103), bench->sent.setter());
  root.fill(36);
  QCOMPARE(root.button()->text(), QStringLiteral("C 1"));
  root.popList();
  QMenu* menu = root.openList();
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->actions().first()->text(), QStringLiteral("Octave 1"));
  QCOMPARE(menu->actions().last()->text(), QStringLiteral("Octave 6"));
  QCOMPARE(menu->actions().last()->menu()->actions().last()->text(), QStringLiteral("G 6"));
  // The list popped for the local label is closed before that label goes out of scope.
  menu->hide();
}

void NoteNameTest::refillsNeverSend() {
  // The last fill, 64, sits between the two ends, so every kind of key is filled and none of them
  // is sent.
  for (int key : {0, 127, 64}) note->fill(key);
  QVERIFY(bench->sent.values.empty());
}

PW_GUI_TEST_MAIN(NoteNameTest)
#include "widgets_note_name_test.moc"
