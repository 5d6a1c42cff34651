// "Bank against File" driven from the program bank window against the virtual instrument: the received user bank
// against a bank file that differs in a few slots, one of them unticked before "Send Chosen", and a refused file.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include "core/files/bank_tables.h"
#include "core/program/program_name.h"
#include "gui/banks/bank_compare_model.h"
#include "gui/banks/bank_compare_window.h"
#include "gui/banks/bank_select_window.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"
#include "virtualqs/user_memory.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

QString cell(BankCompareWindow* window, int row, int column) {
  return window->rows()->index(row, column).data().toString();
}

bool sameData(const Bytes& a, const Bytes& b) {
  return a.size() == b.size() && std::equal(a.begin() + 7, a.end(), b.begin() + 7);
}

}  // namespace

class BankCompareTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void chosenSlotsOfTheFileGoIntoTheUserBankOnly();
};

void BankCompareTest::chosenSlotsOfTheFileGoIntoTheUserBankOnly() {
  StartedApp& app = *program;
  // The user bank as received: the tables hold what the instrument holds.
  const UserMemory original = app.vqs().userMemory();
  QVERIFY(app.session().banks().storeBlock(DumpKind::Program, UserBank, original.programs));
  std::vector<Bytes> fileItems(original.programs.begin(), original.programs.end());
  for (const int slot : {3, 7, 9}) Rename_Program("File " + std::to_string(slot), fileItems[std::size_t(slot)]);
  Bytes bank;
  for (const Bytes& item : fileItems) append(bank, item);
  const QString folder = app.home.dataDir();
  const QString bankPath = writeFile(folder, QStringLiteral("edited.qbp"), bank);
  const QString shortPath = writeFile(folder, QStringLiteral("short.qbp"), Bytes(1000, 0xF0));
  QString answer = bankPath;
  app.app().ui().chooseFile = [&answer](const FileDialogRequest&) -> std::optional<std::filesystem::path> {
    return std::filesystem::path(answer.toStdString());
  };

  auto* select = qobject_cast<BankSelectWindow*>(app.windows().show(windows::ProgramSelect));
  QVERIFY(select);
  select->Show_Bank(UserBank);
  auto* entry = select->findChild<QAction*>(QStringLiteral("mnuCompareFile"));
  QVERIFY(entry);
  entry->trigger();
  auto* window = qobject_cast<BankCompareWindow*>(app.windows().existing(windows::BankCompare));
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->rows()->rowCount(), UserPrograms);
  QCOMPARE(cell(window, 0, BankCompareModel::VerdictColumn), QStringLiteral("Equal"));
  QCOMPARE(cell(window, 7, BankCompareModel::VerdictColumn), QStringLiteral("Renamed"));
  QCOMPARE(cell(window, 7, BankCompareModel::FileColumn), QStringLiteral("File 7"));
  QCOMPARE(cell(window, 7, BankCompareModel::DifferencesColumn), QStringLiteral("Program Name"));
  QCOMPARE(window->rows()->chosen(), (std::vector<int>{3, 7, 9}));

  // Slot 9 unticked with the keyboard, then sent.
  window->table()->setFocus();
  window->table()->setCurrentIndex(window->rows()->index(9, BankCompareModel::SlotColumn));
  QTest::keyClick(window->table(), Qt::Key_Space);
  QCOMPARE(window->rows()->chosen(), (std::vector<int>{3, 7}));
  auto* send = control<QPushButton>(window, "SendChosen");
  QVERIFY(send->isEnabled());
  QTest::mouseClick(send, Qt::LeftButton);
  QTRY_COMPARE(Program_Name(app.vqs().userMemory().programs[7]), std::string("File 7    "));
  QTRY_VERIFY(quiet(app.app()));
  const UserMemory now = app.vqs().userMemory();
  for (int slot = 0; slot < UserPrograms; ++slot) {
    const auto s = std::size_t(slot);
    QVERIFY2(sameData(now.programs[s], slot == 3 || slot == 7 ? fileItems[s] : original.programs[s]),
             qPrintable(QString::number(slot)));
  }
  QCOMPARE(cell(window, 3, BankCompareModel::VerdictColumn), QStringLiteral("Equal"));
  QCOMPARE(cell(window, 9, BankCompareModel::VerdictColumn), QStringLiteral("Renamed"));

  // A file of no bank is refused with its name; the window and the instrument keep what they had.
  const std::size_t boxes = app.running.boxes.shown.size();
  answer = shortPath;
  entry->trigger();
  QCOMPARE(app.running.boxes.shown.size(), boxes + 1);
  QVERIFY(app.running.boxes.shown.back().text.contains(QStringLiteral("short.qbp")));
  QCOMPARE(window->compare().file(), std::filesystem::path(bankPath.toStdString()));
  QCOMPARE(cell(window, 9, BankCompareModel::VerdictColumn), QStringLiteral("Renamed"));

  // A preset bank can be compared, not written; Escape closes.
  answer = bankPath;
  select->Show_Bank(Bank(1));
  entry->trigger();
  QVERIFY(!send->isEnabled());
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
}

PW_GUI_TEST_MAIN(BankCompareTest)
#include "bank_compare_test.moc"
