// The bank organiser `Organ`, driven as a user would: a file dropped on the source list, lines dragged into the
// destination up to its limit and exchanged inside a list, the destination's pop-up menu (delete with
// renumbering, fill), renaming through the box and button, auditioning on the instrument, and refused files.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "core/program/program_name.h"
#include "gui/organise/organizer_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "gui_harness.h"
#include "session/session.h"
#include "virtualqs/virtual_qs.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;
using Side = BankOrganizer::Side;

namespace {

// Makes count default program dumps, readdressed with opcode 0x00 and slot i & 0x7F and renamed
// prefix plus i. Past 127 the slot wraps: i = 129 is given slot 1. With 130 items, the source list
// still shows only 128 rows.
Bytes programs(int count, const std::string& prefix) {
  Bytes out;
  for (int i = 0; i < count; ++i) {
    Bytes item = readdress(DefaultProgramDump(), 0x00, static_cast<Byte>(i & 0x7F));
    Rename_Program(prefix + std::to_string(i), item);
    append(out, item);
  }
  return out;
}

void dropFile(BankGrid* list, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QVERIFY(list->rows()->dropMimeData(&data, Qt::CopyAction, -1, -1, {}));
}

// A drag of one line onto another, as the grid's own drag hands it over.
void dragLine(BankGrid* from, int line, BankGrid* to, int target) {
  // rowOfItem maps an item number to its row. The mime data of that row's name cell is the same
  // payload that the grid's own drag creates.
  const QModelIndex index = from->rows()->index(from->rows()->rowOfItem(line), BankGridModel::NameColumn);
  std::unique_ptr<QMimeData> data(from->rows()->mimeData({index}));
  // A negative target drops with row -1, onto the list rather than onto a row; otherwise the drop
  // goes to the target item's row.
  const int row = target < 0 ? -1 : to->rows()->rowOfItem(target);
  QVERIFY(to->rows()->dropMimeData(data.get(), Qt::CopyAction, row, 0, {}));
}

QString lineOf(BankGrid* list, int row) { return list->rows()->rowAt(row).name; }

}  // namespace

class OrganiseOrganizerTest : public StartedAppSuite {
  Q_OBJECT

 private:
  OrganizerWindow* openWith(int count) {
    auto* window = qobject_cast<OrganizerWindow*>(program->windows().show(windows::Organizer));
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    dropFile(window->list(Side::Source),
             writeFile(program->home.dataDir(), QStringLiteral("src.qlp"), programs(count, "Prog ")));
    return window;
  }

 private Q_SLOTS:
  void dragsFillTheDestinationUpToABankAndExchangeInsideAList() {
    OrganizerWindow* window = openWith(130);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Organize Programs"));
    BankGrid* source = window->list(Side::Source);
    BankGrid* destination = window->list(Side::Destination);
    QCOMPARE(source->rows()->rowCount(), 128);
    for (int line = 0; line < 129; ++line) dragLine(source, line % 128, destination, -1);  // the 129th adds nothing
    QCOMPARE(destination->rows()->rowCount(), 128);
    QCOMPARE(lineOf(destination, 127), QStringLiteral("127  Prog 127  "));
    destination->selectItem(0);  // the press that starts the drag
    // Inside one list a drag exchanges the two lines: Prog 0 and Prog 5 swap places and keep their
    // row numbers.
    dragLine(destination, 0, destination, 5);
    QCOMPARE(lineOf(destination, 0), QStringLiteral("000  Prog 5    "));
    QCOMPARE(lineOf(destination, 5), QStringLiteral("005  Prog 0    "));
    // The box above the list shows the selected line's name.
    QCOMPARE(window->renameBox(Side::Destination)->text(), QStringLiteral("Prog 5    "));
  }

  void deletingRenumbersAndFillingTopsUpWithInitialPrograms() {
    OrganizerWindow* window = openWith(10);
    BankGrid* destination = window->list(Side::Destination);
    for (int line = 0; line < 10; ++line) dragLine(window->list(Side::Source), line, destination, -1);
    destination->selectItem(3);
    window->destinationMenu()->findChild<QAction*>(QStringLiteral("mnuDelete"))->trigger();
    QCOMPARE(destination->rows()->rowCount(), 9);
    for (int row = 0; row < 9; ++row)
      QCOMPARE(lineOf(destination, row).left(5), QStringLiteral("%1  ").arg(row, 3, 10, QLatin1Char('0')));
    QCOMPARE(lineOf(destination, 3), QStringLiteral("003  Prog 4    "));
    // Fill tops the list up to 128 rows with initial programs, starting at row 9, the first empty
    // one.
    window->destinationMenu()->findChild<QAction*>(QStringLiteral("mnuFill"))->trigger();
    QCOMPARE(destination->rows()->rowCount(), 128);
    QCOMPARE(lineOf(destination, 9), QStringLiteral("009  IniProgram"));
  }

  void renamingKeepsTheNumberPrefixAndAuditionSendsTheProgram() {
    // Program mode is entered first, so the audition lands in the program-mode edit buffer checked
    // below.
    QVERIFY(program->enterMode(QsMode::Program));
    OrganizerWindow* window = openWith(4);
    BankGrid* source = window->list(Side::Source);
    source->selectItem(2);
    QCOMPARE(window->renameBox(Side::Source)->text(), QStringLiteral("Prog 2    "));
    window->renameBox(Side::Source)->setText(QStringLiteral("Grand"));
    QTest::mouseClick(window->renameButton(Side::Source), Qt::LeftButton);
    // The number prefix is kept and the new name is padded to the ten-character width seen in
    // "Prog 2    ": "Grand" becomes "Grand     ".
    QCOMPARE(lineOf(source, 2), QStringLiteral("002  Grand     "));
    QMenu* midi = window->findChild<QMenu*>(QStringLiteral("mnuMidi"));
    // Emitting aboutToShow refreshes the audition entry's text from the selected line.
    QMetaObject::invokeMethod(midi, "aboutToShow");
    QAction* audition = window->findChild<QAction*>(QStringLiteral("mnuDump"));
    QCOMPARE(audition->text(), QStringLiteral("Dump Grand           to edit"));
    audition->trigger();
    // The virtual instrument receives the dump asynchronously, so its edit buffer is polled until
    // it holds the renamed program.
    QTRY_COMPARE(Program_Name(program->vqs().programEditBuffer(ProgramModeBuffer)), std::string("Grand     "));
  }

  void aFileOfAnotherKindOrDamagedIsRefusedAndNothingChanges() {
    OrganizerWindow* window = openWith(3);
    const QString before = lineOf(window->list(Side::Source), 1);
    Bytes damaged = programs(3, "D");
    // A SysEx start byte (0xF0) placed inside the data damages the file while keeping its length.
    damaged[408 + 40] = 0xF0;
    const QString folder = program->home.dataDir();
    // Two files are dropped: 500 zero bytes under an unrelated extension, and a damaged program
    // file. Each must give one box that starts with its path and " is not opened: ", and must
    // leave the three source rows unchanged.
    for (const QString& path : {writeFile(folder, QStringLiteral("odd.bin"), Bytes(500, 0)),
                                writeFile(folder, QStringLiteral("bad.qlp"), damaged)}) {
      program->running.boxes.shown.clear();
      dropFile(window->list(Side::Source), path);
      QCOMPARE(program->running.boxes.shown.size(), std::size_t(1));
      QVERIFY(program->running.boxes.shown[0].text.startsWith(path + QStringLiteral(" is not opened: ")));
      QCOMPARE(window->list(Side::Source)->rows()->rowCount(), 3);
      QCOMPARE(lineOf(window->list(Side::Source), 1), before);
    }
  }
};

PW_GUI_TEST_MAIN(OrganiseOrganizerTest)
#include "organise_organizer_test.moc"
