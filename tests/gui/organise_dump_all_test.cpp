// The dump-all manager `DumpAll`, driven as a user would: files dropped on its lists (a dump-all file on any list,
// a bank on the list of its kind, refusals that name the file and change nothing), items dragged inside a list,
// between lists and in from a bank window, the enabling of the save and send commands, and the command line's
// file.
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>

#include "core/files/dump_all.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "gui/banks/bank_select_window.h"
#include "gui/organise/dump_all_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "gui_harness.h"
#include "session/session.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Builds one bank item by readdressing the default dump of the kind to its user opcode and the
// given slot. Programs and mixes are then renamed; effects items have byte 10 set from the slot
// instead. Masking the slot with 0x7F keeps it a 7-bit MIDI data byte, so 0 to 127 pass unchanged.
Bytes named(DumpKind kind, const std::string& name, int slot) {
  Bytes item = readdress(defaultDump(kind), userOpcodeOf(kind), static_cast<Byte>(slot));
  if (kind == DumpKind::Program) Rename_Program(name, item);
  if (kind == DumpKind::Mix) Rename_Mix(name, item);
  if (kind == DumpKind::Effects) item[10] = static_cast<Byte>(slot & 0x7F);
  return item;
}

// Joins bankSlotCount(kind) items named prefix plus slot number. For example, prefix "P" at slot 5
// gives "P5", which the list later shows as "05  P5        ".
Bytes bank(DumpKind kind, const std::string& prefix) {
  Bytes out;
  for (std::size_t s = 0; s < bankSlotCount(kind); ++s)
    append(out, named(kind, prefix + std::to_string(s), static_cast<int>(s)));
  return out;
}

Bytes dumpAllFile() {
  Bytes out = bank(DumpKind::Program, "P");
  append(out, bank(DumpKind::Mix, "M"));  // programs, mixes, effects, global: not the order this program writes
  append(out, bank(DumpKind::Effects, ""));
  append(out, defaultDump(DumpKind::Global));
  return out;
}

// Calls the list model's dropMimeData directly with one local-file URL. A row and column of -1
// mean a drop onto the list itself rather than onto a row. The call returns true for accepted
// drops and for refused files alike, because refusals are reported through a message box.
void dropFile(BankGrid* list, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QVERIFY(list->rows()->dropMimeData(&data, Qt::CopyAction, -1, -1, {}));
}

// Lists the names of all rows, so a whole list can be compared before and after a refused
// operation.
QStringList linesOf(BankGrid* list) {
  QStringList lines;
  for (int row = 0; row < list->rows()->rowCount(); ++row) lines << list->rows()->rowAt(row).name;
  return lines;
}

// Looks up an action by object name and records a test failure that names the action when it is
// not found.
QAction* action(QWidget* window, const char* name) {
  auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
  if (found == nullptr) QTest::qFail(qPrintable(QString::fromLatin1(name)), __FILE__, __LINE__);
  return found;
}

}  // namespace

class OrganiseDumpAllTest : public StartedAppSuite {
  Q_OBJECT

 private:
  // Shows the manager through the window registry and waits until it is exposed, so the mouse
  // clicks below reach a mapped viewport. It returns null if the window never appears.
  DumpAllWindow* open() {
    auto* window = qobject_cast<DumpAllWindow*>(program->windows().show(windows::DumpAll));
    if (window != nullptr && !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }

 private Q_SLOTS:
  void aDumpAllFileDroppedOnAnyListFillsAllThree() {
    DumpAllWindow* window = open();
    QVERIFY(window != nullptr);
    QVERIFY(!action(window, "savefile")->isEnabled());
    // The file is dropped on the mix list, yet the program, mix and effects lists are all filled
    // from it.
    dropFile(window->list(DumpKind::Mix), writeFile(program->home.dataDir(), QStringLiteral("all._qs"), dumpAllFile()));
    // Program rows are named as a two-digit slot, two spaces and a padded name. Effects items have
    // no name, so row 0 is just "00".
    QCOMPARE(window->list(DumpKind::Program)->rows()->rowCount(), 128);
    QCOMPARE(window->list(DumpKind::Program)->rows()->rowAt(5).name, QStringLiteral("05  P5        "));
    QCOMPARE(window->list(DumpKind::Mix)->rows()->rowAt(99).name, QStringLiteral("99  M99       "));
    QCOMPARE(window->list(DumpKind::Effects)->rows()->rowAt(0).name, QStringLiteral("00"));
    QCOMPARE(window->manager().global(), defaultDump(DumpKind::Global));
    QVERIFY(action(window, "savefile")->isEnabled());
    QVERIFY(action(window, "transmit")->isEnabled());
    // A press on a list shows the file it came from.
    QTest::mouseClick(window->list(DumpKind::Effects)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(window->statusPanel()->text().endsWith(QStringLiteral("all._qs")));
  }

  void wrongDamagedOrCutFilesAreRefusedWithTheFileAndNothingChanges() {
    DumpAllWindow* window = open();
    const QString folder = program->home.dataDir();
    // A program bank is loaded first, so the refusals below have something they must leave
    // unchanged.
    dropFile(window->list(DumpKind::Program), writeFile(folder, QStringLiteral("p.qbp"), bank(DumpKind::Program, "X")));
    QCOMPARE(window->list(DumpKind::Program)->rows()->rowAt(1).name, QStringLiteral("01  X1        "));
    const QStringList before = linesOf(window->list(DumpKind::Program));
    Bytes damaged = dumpAllFile();
    // A SysEx start byte (0xF0) written into the middle of the data is expected to make the
    // dump-all file be refused.
    damaged[408 * 7 + 30] = 0xF0;
    Bytes cut = bank(DumpKind::Mix, "C");
    // Dropping the last byte leaves the final mix item short, so the bank file is refused.
    cut.pop_back();
    const struct {
      QString file;
      DumpKind list;
      Bytes bytes;
      QString text;
    } cases[] = {
        {QStringLiteral("p2.qbp"), DumpKind::Mix, bank(DumpKind::Program, "Y"),
         QStringLiteral(" file does not contain QS Mixes ")},
        {QStringLiteral("bad._qs"), DumpKind::Program, damaged,
         QStringLiteral(" is not a QS6, QS7, QS8 dump-all file! ")},
        {QStringLiteral("cut.qbm"), DumpKind::Mix, cut, QStringLiteral(" file does not contain QS Mixes ")},
    };
    for (const auto& c : cases) {
      const QString path = writeFile(folder, c.file, c.bytes);
      // The list of shown boxes is cleared for each case, so exactly one message per refusal is
      // counted.
      program->running.boxes.shown.clear();
      dropFile(window->list(c.list), path);
      QCOMPARE(program->running.boxes.shown.size(), std::size_t(1));
      QVERIFY2(program->running.boxes.shown[0].text.startsWith(path + c.text),
               qPrintable(program->running.boxes.shown[0].text));
      QCOMPARE(linesOf(window->list(DumpKind::Program)), before);
      // The mix list stays empty, which shows that the damaged dump-all file was not partly loaded
      // before it was refused.
      QCOMPARE(window->list(DumpKind::Mix)->rows()->rowCount(), 0);
    }
    // With only the program list filled the whole image can be neither saved nor sent.
    QMenu* file = window->menus()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // Emitting aboutToShow makes the menu update its enabled states the way opening it would.
    QMetaObject::invokeMethod(file, "aboutToShow");
    QVERIFY(!action(window, "mnuSave")->isEnabled());
    QVERIFY(!action(window, "mnuSendAll")->isEnabled());
    QVERIFY(action(window, "mnuProgramBankSave")->isEnabled());
    QVERIFY(!action(window, "mnuMixBankSave")->isEnabled());
  }

  void dragsMoveInsideAListAreRefusedBetweenKindsAndCopyFromABankWindow() {
    DumpAllWindow* window = open();
    action(window, "mnuUserBanks")->trigger();
    QCOMPARE(window->list(DumpKind::Effects)->rows()->rowAt(127).name, QStringLiteral("127FX"));
    Session& session = program->session();
    // The user programs are copied before any move, so later comparisons use their original order.
    const std::vector<Bytes> user(session.banks().slots(UserBank).programs.begin(),
                                  session.banks().slots(UserBank).programs.end());
    // The arguments are the source grid, the kind of the target list, the source items and the
    // target slot. Moving item 4 to slot 0 puts it first and shifts the old slot 0 down to slot 1,
    // rather than swapping the two.
    window->dropItems(window->list(DumpKind::Program), DumpKind::Program, {4}, 0);
    QCOMPARE(window->manager().slots(DumpKind::Program)[0], user[4]);
    QCOMPARE(window->manager().slots(DumpKind::Program)[1], user[0]);

    const QStringList mixes = linesOf(window->list(DumpKind::Mix));
    program->running.boxes.shown.clear();
    // Program items dragged onto the mix list at slot 2 are refused with a message, and the mix
    // list stays as it was.
    window->dropItems(window->list(DumpKind::Program), DumpKind::Mix, {0}, 2);
    QCOMPARE(program->running.boxes.shown.size(), std::size_t(1));
    QCOMPARE(program->running.boxes.shown[0].text,
             QStringLiteral("The Mix Bank list takes only mix items, not program items."));
    QCOMPARE(linesOf(window->list(DumpKind::Mix)), mixes);

    // From the program bank window's preset bank 1, two items onto slots 126 and 127; three would not fit.
    auto* bankWindow = qobject_cast<BankSelectWindow*>(program->windows().show(windows::ProgramSelect));
    QVERIFY(bankWindow != nullptr);
    bankWindow->Show_Bank(Bank(1));
    const QStringList programs = linesOf(window->list(DumpKind::Program));
    // Three items starting at slot 126 would run past slot 127, so the whole drop is refused and
    // nothing changes.
    window->dropItems(bankWindow->grid(), DumpKind::Program, {5, 6, 7}, 126);
    QCOMPARE(linesOf(window->list(DumpKind::Program)), programs);
    window->dropItems(bankWindow->grid(), DumpKind::Program, {5, 6}, 126);
    // Two items starting at 126 fit: item 5 lands in slot 126 and item 6 in slot 127. The row name
    // then comes from that dump.
    QCOMPARE(window->manager().slots(DumpKind::Program)[127], session.banks().BankPrograms(6, Bank(1)));
    QCOMPARE(window->list(DumpKind::Program)->rows()->rowAt(127).name,
             QString::fromStdString(Program_Name(session.banks().BankPrograms(6, Bank(1)))));
  }

  // Opens a file through the registry's openFile, the way a path given on the command line is
  // handled. This opens and shows the manager, loads the file's 100 mixes and sets the DumpAllOpen
  // state flag.
  void theCommandLineFileOpensTheManager() {
    const QString path = writeFile(program->home.dataDir(), QStringLiteral("cmd._qs"), dumpAllFile());
    QVERIFY(program->windows().openFile(windows::DumpAll, path));
    auto* window = qobject_cast<DumpAllWindow*>(program->windows().existing(windows::DumpAll));
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->list(DumpKind::Mix)->rows()->rowCount(), 100);
    QVERIFY(program->state().Windows.DumpAllOpen);
  }
};

PW_GUI_TEST_MAIN(OrganiseDumpAllTest)
#include "organise_dump_all_test.moc"
