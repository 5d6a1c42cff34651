// The seek window on a folder tree the test lends it: the last subfolder is searched first and a folder's files
// come after those below it, a folder that cannot be read is listed as skipped while the search goes on, Cancel
// keeps what was found, Add puts every selected file into the library's list (the dump-all manager only the
// current one), and Esc closes the window.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <map>

#include "core/files/library_list.h"
#include "gui/seek/seek_window.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Folders held in memory; one named in `unreadable` cannot be read; `whileReading` runs as a folder is read.
struct LentTree {
  // A path with no entry is listed as an empty folder, because operator[] inserts a default
  // listing.
  std::map<std::string, FolderListing> folders;
  std::vector<std::string> unreadable;
  // Every folder the search asks for, in order, including unreadable ones.
  std::vector<std::string> read;
  std::function<void(const std::string&)> whileReading;

  // The lambda captures this, so the tree must live as long as the window uses the lister; each
  // test keeps its tree on the stack for its whole run. For each folder it records the path, runs
  // the hook, then refuses or lists the folder.
  ListFolder lister() {
    return [this](const std::filesystem::path& folder) {
      read.push_back(folder.string());
      if (whileReading) whileReading(folder.string());
      if (std::find(unreadable.begin(), unreadable.end(), folder.string()) != unreadable.end())
        return FileRead<FolderListing>::refused("Permission denied");
      return FileRead<FolderListing>::accepted(folders[folder.string()]);
    };
  }
};

// Six files match *.qlp (a1, b1, b2, c1, d1 and the upper-case e1.QLP), one matches *.qbp and one
// *.syx.
LentTree abTree() {
  LentTree tree;
  tree.folders["/A"] = {.folders = {"B", "C", "D"}, .files = {"a1.qlp", "a2.qbp", "a3.syx"}};
  tree.folders["/A/B"] = {.folders = {}, .files = {"b1.qlp", "b2.qlp"}};
  tree.folders["/A/C"] = {.folders = {"E"}, .files = {"c1.qlp"}};
  tree.folders["/A/C/E"] = {.folders = {}, .files = {"e1.QLP"}};
  tree.folders["/A/D"] = {.folders = {}, .files = {"d1.qlp"}};
  return tree;
}

QStringList entries(QListWidget* list) {
  QStringList texts;
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

}  // namespace

class SeekSearchTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void searchesTheLastSubfolderFirstAndSkipsAnUnreadableFolder();
  void theCriteriaEntryGivesThePattern();
  void cancelKeepsWhatWasFound();
  void addPutsEverySelectedFileIntoTheLibrary();
  void dumpAllTakesOnlyTheCurrentEntry();
  void escapeClosesTheWindow();
  void aFoundFileOnDiskShowsItsDate();

 private:
  // Returns null when the registry has no seek window. The lister is set before the folder, and
  // both after openFor and show.
  SeekWindow* openSeekOn(LentTree& tree, SeekKind kind) {
    auto* seek = program->windows().windowAs<SeekWindow>(windows::Seek);
    if (seek == nullptr) return nullptr;
    // As a library window's "Search..." opens it.
    seek->openFor(kind);
    program->windows().show(windows::Seek);
    seek->setFolderLister(tree.lister());
    seek->setFolder(QStringLiteral("/A"));
    return seek;
  }
  // QTRY_VERIFY polls until searching() turns false, or fails the test at its default timeout.
  void search(SeekWindow* seek) {
    QTest::mouseClick(control<QPushButton>(seek, "cmdSearch"), Qt::LeftButton);
    QTRY_VERIFY(!seek->searching());
  }
};

void SeekSearchTest::searchesTheLastSubfolderFirstAndSkipsAnUnreadableFolder() {
  LentTree tree = abTree();
  tree.unreadable = {"/A/D"};
  SeekWindow* seek = openSeekOn(tree, SeekKind::Programs);
  QVERIFY(seek != nullptr);
  QVERIFY(seek->isVisible());
  QCOMPARE(seek->windowTitle(), QStringLiteral("Find: *.qlp Programs Library"));
  search(seek);
  QCOMPARE(entries(control<QListWidget>(seek, "lstFoundFiles")),
           QStringList({"/A/C/E/e1.QLP", "/A/C/c1.qlp", "/A/B/b1.qlp", "/A/B/b2.qlp", "/A/a1.qlp"}));
  // Subfolders are read last-first and depth-first: D, then C and its child E, then B. Files below
  // a folder come before the folder's own files, which is why e1 precedes c1 and a1 comes last.
  QCOMPARE(tree.read, (std::vector<std::string>{"/A", "/A/D", "/A/C", "/A/C/E", "/A/B"}));
  QCOMPARE(entries(control<QListWidget>(seek, "lstSkipped")), QStringList({"/A/D (Permission denied)"}));
  QCOMPARE(control<QLabel>(seek, "lblCount")->text(), QStringLiteral("5"));
  QCOMPARE(control<QLabel>(seek, "StatusText")->text(), QStringLiteral(" 5 Files Found."));
  QCOMPARE(control<QPushButton>(seek, "cmdSearch")->text(), QStringLiteral("&Reset"));
  QCOMPARE(control<QPushButton>(seek, "cmdExit")->text(), QStringLiteral("E&xit"));
  QVERIFY(!control<QPushButton>(seek, "CommAdd")->isEnabled());
  QVERIFY(program->running.boxes.shown.empty());

  // Reset brings the criteria back, with nothing found.
  QTest::mouseClick(control<QPushButton>(seek, "cmdSearch"), Qt::LeftButton);
  QCOMPARE(control<QListWidget>(seek, "lstFoundFiles")->count(), 0);
  QCOMPARE(control<QLabel>(seek, "lblCount")->text(), QStringLiteral("0"));
  QCOMPARE(control<QPushButton>(seek, "cmdSearch")->text(), QStringLiteral("&Search"));
  QVERIFY(control<QComboBox>(seek, "txtSearchSpec")->isVisible());
}

void SeekSearchTest::theCriteriaEntryGivesThePattern() {
  LentTree tree = abTree();
  SeekWindow* seek = openSeekOn(tree, SeekKind::Programs);
  QVERIFY(seek != nullptr);
  auto* criteria = control<QComboBox>(seek, "txtSearchSpec");
  // Programs offers four criteria; index 1 gives *.qbp, which only a2.qbp matches.
  QCOMPARE(criteria->count(), 4);
  criteria->setCurrentIndex(1);
  QCOMPARE(seek->windowTitle(), QStringLiteral("Find: *.qbp Program Bank "));
  search(seek);
  QCOMPARE(entries(control<QListWidget>(seek, "lstFoundFiles")), QStringList({"/A/a2.qbp"}));

  // Nothing found: the count says so and Add stays off.
  QTest::mouseClick(control<QPushButton>(seek, "cmdSearch"), Qt::LeftButton);
  // The Sounds kind has one criterion, and no file in abTree matches it.
  seek->openFor(SeekKind::Sounds);
  QCOMPARE(criteria->count(), 1);
  search(seek);
  QCOMPARE(control<QLabel>(seek, "StatusText")->text(), QStringLiteral(" 0 Files Found."));
  QVERIFY(!control<QPushButton>(seek, "CommAdd")->isEnabled());
}

void SeekSearchTest::cancelKeepsWhatWasFound() {
  LentTree tree = abTree();
  SeekWindow* seek = nullptr;
  // The user presses Cancel while folder B is being read.
  tree.whileReading = [&seek](const std::string& folder) {
    if (folder == "/A/B") {
      // The hook runs inside the search, while the exit button reads "Cancel".
      QCOMPARE(control<QPushButton>(seek, "cmdExit")->text(), QStringLiteral("Cancel"));
      QTest::mouseClick(control<QPushButton>(seek, "cmdExit"), Qt::LeftButton);
    }
  };
  seek = openSeekOn(tree, SeekKind::Programs);
  QVERIFY(seek != nullptr);
  search(seek);
  // The search stops at B, so B's files and /A's own files (which come after every subfolder) are
  // never added. tree.read still ends with /A/B, because the folder was recorded before the hook
  // ran.
  QCOMPARE(entries(control<QListWidget>(seek, "lstFoundFiles")),
           QStringList({"/A/D/d1.qlp", "/A/C/E/e1.QLP", "/A/C/c1.qlp"}));
  QCOMPARE(tree.read, (std::vector<std::string>{"/A", "/A/D", "/A/C", "/A/C/E", "/A/B"}));
  QCOMPARE(control<QLabel>(seek, "StatusText")->text(), QStringLiteral(" 3 Files Found."));
  // Cancel only stops the search; the button goes back to Exit and the window stays open.
  QCOMPARE(control<QPushButton>(seek, "cmdExit")->text(), QStringLiteral("E&xit"));
  QVERIFY(seek->isVisible());
}

void SeekSearchTest::addPutsEverySelectedFileIntoTheLibrary() {
  LentTree tree = abTree();
  // The extra file gives *.syx, index 3, two matches.
  tree.folders["/A"].files.push_back("z.syx");
  SeekWindow* seek = openSeekOn(tree, SeekKind::Programs);
  QVERIFY(seek != nullptr);
  control<QComboBox>(seek, "txtSearchSpec")->setCurrentIndex(3);
  search(seek);
  auto* found = control<QListWidget>(seek, "lstFoundFiles");
  QCOMPARE(entries(found), QStringList({"/A/a3.syx", "/A/z.syx"}));
  // The second click on cmdSearch is Reset, which brings the criteria back for the *.qlp search.
  seek->setFolder(QStringLiteral("/A"));
  QTest::mouseClick(control<QPushButton>(seek, "cmdSearch"), Qt::LeftButton);
  control<QComboBox>(seek, "txtSearchSpec")->setCurrentIndex(0);
  search(seek);
  // All six .qlp files are found, in the order d1, e1, c1, b1, b2, a1, so row 1 is e1.QLP and row
  // 3 is b1.qlp.
  QCOMPARE(found->count(), 6);
  found->setCurrentRow(1);
  found->item(3)->setSelected(true);
  QVERIFY(control<QPushButton>(seek, "CommAdd")->isEnabled());
  QTest::mouseClick(control<QPushButton>(seek, "CommAdd"), Qt::LeftButton);
  std::vector<std::string> library = program->session().Read_LibraryList(LibraryKind::Programs);
  QVERIFY(library.size() >= 2);
  // Selected files are appended to the end of the list in list order.
  QCOMPARE(QString::fromStdString(library[library.size() - 2]), QStringLiteral("/A/C/E/e1.QLP"));
  QCOMPARE(QString::fromStdString(library.back()), QStringLiteral("/A/B/b1.qlp"));
  // Added again, they are not listed twice; the window stays open.
  QTest::mouseClick(control<QPushButton>(seek, "CommAdd"), Qt::LeftButton);
  QCOMPARE(program->session().Read_LibraryList(LibraryKind::Programs).size(), library.size());
  QVERIFY(seek->isVisible());
}

void SeekSearchTest::dumpAllTakesOnlyTheCurrentEntry() {
  LentTree tree = abTree();
  // Only B holds files the dump-all search finds.
  tree.folders["/A/B"].files = {"one._qs", "two._qs"};
  QStringList handed;
  SeekWindow* seek = openSeekOn(tree, SeekKind::DumpAll);
  QVERIFY(seek != nullptr);
  search(seek);
  auto* found = control<QListWidget>(seek, "lstFoundFiles");
  QCOMPARE(entries(found), QStringList({"/A/B/one._qs", "/A/B/two._qs"}));
  // The dump-all manager's own handler is stood in for, to see what it is handed.
  program->windows().addFileHandler(windows::DumpAll, [&handed](const QString& path) { handed << path; });
  found->selectAll();
  // Both rows are selected with row 1 current, yet only two._qs is handed over.
  found->setCurrentRow(1, QItemSelectionModel::Select);
  QVERIFY(control<QPushButton>(seek, "CommAdd")->isEnabled());
  QTest::mouseClick(control<QPushButton>(seek, "CommAdd"), Qt::LeftButton);
  QCOMPARE(handed, QStringList({"/A/B/two._qs"}));
}

void SeekSearchTest::escapeClosesTheWindow() {
  LentTree tree = abTree();
  SeekWindow* seek = openSeekOn(tree, SeekKind::Mixes);
  QVERIFY(seek != nullptr);
  // For Mixes, index 1 is the mix bank pattern.
  QCOMPARE(control<QComboBox>(seek, "txtSearchSpec")->itemText(1), QStringLiteral("*.qbm Mix Bank"));
  QTest::keyClick(seek, Qt::Key_Escape);
  QVERIFY(!seek->isVisible());
}

void SeekSearchTest::aFoundFileOnDiskShowsItsDate() {
  auto* seek = program->windows().windowAs<SeekWindow>(windows::Seek);
  QVERIFY(seek != nullptr);
  seek->openFor(SeekKind::Sounds);
  program->windows().show(windows::Seek);
  const QString root = program->home.dataDir() + QStringLiteral("/sounds");
  QVERIFY(QDir().mkpath(root + QStringLiteral("/inner")));
  // Real files of 240 spaces; keys.txt does not match the Sounds pattern and is left out.
  for (const char* name : {"/inner/pads.qls", "/keys.qls", "/keys.txt"}) {
    QFile file(root + QString::fromLatin1(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(240, ' '));
  }
  seek->setFolder(root);
  search(seek);
  auto* found = control<QListWidget>(seek, "lstFoundFiles");
  // The file in the subfolder comes before the folder's own file.
  QCOMPARE(entries(found), QStringList({root + "/inner/pads.qls", root + "/keys.qls"}));
  // Clicking row 1 puts the file's date in the status line and turns Add on.
  QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(found->item(1)).center());
  QVERIFY(control<QLabel>(seek, "StatusText")->text().startsWith(QStringLiteral("Date: ")));
  QVERIFY(control<QPushButton>(seek, "CommAdd")->isEnabled());
  QTest::mouseClick(control<QPushButton>(seek, "CommAdd"), Qt::LeftButton);
  // The Sounds list must hold exactly this one path after Add.
  QCOMPARE(program->session().Read_LibraryList(LibraryKind::Sounds),
           std::vector<std::string>{(root + "/keys.qls").toStdString()});
}

PW_GUI_TEST_MAIN(SeekSearchTest)
#include "seek_search_test.moc"
