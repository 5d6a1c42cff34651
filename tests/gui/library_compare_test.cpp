// Compare in the library and bank grids: two selected programs, or one and the edited program, open the list of
// the fields that differ, by Sound and display name, with the old and the new value.
#include <QFile>
#include <QTreeWidget>

#include "core/files/bank_tables.h"
#include "core/program/program_record.h"
#include "core/program/sound_fields.h"
#include "gui/banks/bank_select_window.h"
#include "gui/library/library_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/sound_editing/compare_view.h"
#include "gui/widgets/bank_grid.h"
#include "gui/widgets/qt_text.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Two programs of the same name, differing in the Sound 2 field 18 and the Sound 3 field 3.
struct ProgramPair {
  ProgramRecord first;
  ProgramRecord second;
};

ProgramPair programPair() {
  ProgramPair pair;
  (void)Unpack_Program(namedProgram("Pair", 0), pair.first);
  for (int sound = 0; sound < SoundCount; ++sound) pair.first.sound(sound, ModeField) = 0;
  pair.second = pair.first;
  pair.second.sound(1, 18) = static_cast<std::int16_t>(pair.first.sound(1, 18) == 5 ? 6 : 5);
  pair.second.sound(2, 3) = static_cast<std::int16_t>(pair.first.sound(2, 3) == 0 ? 1 : 0);
  return pair;
}

Bytes asUserDump(const ProgramRecord& record, int slot) {
  return readdress(Pack_Program(record, 0), static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(slot));
}

// The rows of the open compare list: Sound, parameter.
QStringList listed(StartedApp& program) {
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  if (view == nullptr || !view->isVisible()) return {QStringLiteral("no compare list")};
  QStringList rows;
  for (int i = 0; i < view->list()->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = view->list()->topLevelItem(i);
    rows << item->text(0) + QLatin1Char('/') + item->text(1);
  }
  return rows;
}

QStringList expectedRows() {
  return {QStringLiteral("Sound 2/") + qText(SoundField(18).name), QStringLiteral("Sound 3/") + qText(SoundField(3).name)};
}

}  // namespace

class LibraryCompareTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void twoSelectedLibraryProgramsListTheirTwoDifferingFields();
  void aBankSlotComparesWithTheEditedProgram();
  void twoSelectedBankSlotsListTheirDifferingFields();

 private:
  std::unique_ptr<StartedApp> program_;
};

void LibraryCompareTest::init() {
  program_ = std::make_unique<StartedApp>();
  QVERIFY(program_->start());
  QVERIFY(program_->enterMode(QsMode::Program));
}

void LibraryCompareTest::cleanup() { program_.reset(); }

void LibraryCompareTest::twoSelectedLibraryProgramsListTheirTwoDifferingFields() {
  StartedApp& program = *program_;
  const ProgramPair pair = programPair();
  Bytes file = asUserDump(pair.first, 0);
  append(file, asUserDump(pair.second, 1));
  const QString path = program.home.dataDir() + QStringLiteral("/pair.qlp");
  QFile out(path);
  QVERIFY(out.open(QIODevice::WriteOnly));
  out.write(reinterpret_cast<const char*>(file.data()), qsizetype(file.size()));
  out.close();

  auto* window = qobject_cast<LibraryWindow*>(program.windows().show(windows::ProgramLibrary));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  window->LoadTOLib(path);
  QCOMPARE(window->library().itemCount(), 2);
  window->grid()->selectRange(0, 1);
  QTest::keyClick(window->grid(), Qt::Key_D, Qt::ControlModifier);
  QTRY_COMPARE(listed(program), expectedRows());
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  const QTreeWidgetItem* first = view->list()->topLevelItem(0);
  QVERIFY(first->text(2) != first->text(3));  // old and new value
  QCOMPARE(view->list()->headerItem()->text(2), QStringLiteral("1 Pair"));
  QCOMPARE(view->list()->headerItem()->text(3), QStringLiteral("2 Pair"));
}

void LibraryCompareTest::aBankSlotComparesWithTheEditedProgram() {
  StartedApp& program = *program_;
  const ProgramPair pair = programPair();
  QVERIFY(program.session().banks().setSlot(DumpKind::Program, UserBank, 7, asUserDump(pair.first, 7)).ok());
  auto* window = qobject_cast<BankSelectWindow*>(program.windows().show(windows::ProgramSelect));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  window->Show_Bank(UserBank);
  window->Refresh_Bank();
  QVERIFY(window->grid()->selectItem(7));
  QTRY_VERIFY(!window->select().guardRunning());
  QTest::qWait(50);  // the instrument's answer to the selection has been taken in
  program.session().program() = pair.second;
  QTest::keyClick(window->grid(), Qt::Key_D, Qt::ControlModifier);
  QTRY_COMPARE(listed(program), expectedRows());
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  QCOMPARE(view->list()->headerItem()->text(3), QStringLiteral("Edited Program"));
}

void LibraryCompareTest::twoSelectedBankSlotsListTheirDifferingFields() {
  StartedApp& program = *program_;
  const ProgramPair pair = programPair();
  BankTables& banks = program.session().banks();
  QVERIFY(banks.setSlot(DumpKind::Program, UserBank, 3, asUserDump(pair.second, 3)).ok());
  QVERIFY(banks.setSlot(DumpKind::Program, UserBank, 4, asUserDump(pair.first, 4)).ok());
  auto* window = qobject_cast<BankSelectWindow*>(program.windows().show(windows::ProgramSelect));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  window->Show_Bank(UserBank);
  window->Refresh_Bank();
  window->grid()->selectRange(3, 4);
  QTest::keyClick(window->grid(), Qt::Key_D, Qt::ControlModifier);
  QTRY_COMPARE(listed(program), expectedRows());
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  const QTreeWidgetItem* first = view->list()->topLevelItem(0);
  QCOMPARE(first->text(2).isEmpty(), false);
  QVERIFY(view->list()->headerItem()->text(2).endsWith(QStringLiteral(" Pair")));
}

QTEST_MAIN(LibraryCompareTest)
#include "library_compare_test.moc"
