// The library windows against the virtual instrument, driven as a user would: a click in the play column makes
// the instrument play the item, the write column opens the write window, a copied block pastes last row first,
// a drag in the number column exchanges two items, a typed name sets the modified flag and switching files asks
// about it, a refused file changes nothing, the sort menu, the effects clipboard, the sound library's Dump menu,
// a received user bank, the file menu's enabling, the full path and the shared window place.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>

#include "core/files/file_kinds.h"
#include "core/files/library_items.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "gui/library/library_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Both waits ignore their results, so a window that never becomes active is still returned; only a
// missing window gives nullptr.
LibraryWindow* openWindow(StartedApp& program, const QString& name) {
  auto* window = qobject_cast<LibraryWindow*>(program.windows().show(name));
  if (window == nullptr) return nullptr;
  (void)QTest::qWaitForWindowExposed(window);
  window->activateWindow();
  (void)QTest::qWaitForWindowActive(window);
  return window;
}

Bytes programLibrary(const QStringList& names) {
  Bytes file;
  // Each name becomes a program dump addressed to its own position, and the dumps are joined into
  // one file.
  for (int i = 0; i < names.size(); ++i) append(file, namedProgram(names[i].toStdString(), i));
  return file;
}

QPoint cellCenter(LibraryWindow* window, int row, int column) {
  BankGrid* grid = window->grid();
  // Item numbers are turned into grid rows through rowOfItem. The cell is scrolled into view
  // first, because the rectangle of a cell off screen could not be clicked.
  const QModelIndex index = grid->rows()->index(grid->rows()->rowOfItem(row), column);
  grid->scrollTo(index);
  return grid->visualRect(index).center();
}

void clickCell(LibraryWindow* window, int row, int column) {
  // An item view takes its mouse events on its viewport, not on the view itself.
  QTest::mouseClick(window->grid()->viewport(), Qt::LeftButton, {}, cellCenter(window, row, column));
}

QAction* action(QWidget* window, const char* name) {
  auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
  // A missing action records a failure that names it.
  if (found == nullptr)
    QTest::qFail(qPrintable(QStringLiteral("no action %1").arg(QLatin1String(name))), __FILE__, __LINE__);
  return found;
}

// renameText gives the name without the grid's padding; the grid shows " Second    ", while this
// gives the plain name.
QString nameOf(LibraryWindow* window, int row) { return QString::fromStdString(window->library().renameText(row)); }

QByteArray contentOf(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty array, so a check of its contents fails instead of stopping
  // the test.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList namesOf(LibraryWindow* window) {
  QStringList names;
  for (int row = 0; row < window->library().itemCount(); ++row) names << nameOf(window, row);
  return names;
}

}  // namespace

class LibraryWindowsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void aClickInThePlayColumnMakesTheInstrumentPlayTheProgram();
  void theWriteColumnOpensTheWriteWindow();
  void rowsThreeToFivePastedAtRowZeroComeLastCopiedFirst();
  void aDragInTheNumberColumnExchangesTwoItems();
  void aTypedMixNameAsksToSaveWhenSwitchingFiles();
  void aRefusedFileLeavesTheListsAsTheyWere();
  void theSortMenuSortsByName();
  void effectsPasteIsEnabledOnlyAfterACopy();
  void theSoundDumpMenuSendsTheSound();
  void aReceivedUserBankListsPrograms0To127();
  void removeIsDisabledWhileNoFileIsSelected();
  void fullPathAndTheSharedWindowPlace();
  void closingAsksAboutUnsavedEditsAndWritesTheList();
  void duplicatesAreMarkedAndEditsUndone();
  void aSavedBankJoinsItsLibraryLoadedOrNot();

 private:
  // Lists and shows a file of the data folder in the window.
  void show(LibraryWindow* window, const QString& name, const Bytes& content);
  std::unique_ptr<StartedApp> program_;
};

void LibraryWindowsTest::init() {
  program_ = std::make_unique<StartedApp>();
  QVERIFY(program_->start());
  QVERIFY(program_->enterMode(QsMode::Program));
}

void LibraryWindowsTest::cleanup() { program_.reset(); }

void LibraryWindowsTest::show(LibraryWindow* window, const QString& name, const Bytes& content) {
  window->LoadTOLib(writeFile(program_->home.dataDir(), name, content));
}

void LibraryWindowsTest::aClickInThePlayColumnMakesTheInstrumentPlayTheProgram() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  QCOMPARE(window->windowTitle(), QStringLiteral("QS Programs"));
  show(window, QStringLiteral("play.qlp"), programLibrary({"First", "Second"}));
  QCOMPARE(window->grid()->rows()->rowCount(), 2);
  QCOMPARE(window->grid()->rows()->rowAt(1).name, QStringLiteral(" Second    "));
  const std::size_t since = program.vqs().log().size();
  clickCell(window, 1, LibraryWindow::AuditionColumn);
  // A program name is ten characters padded with spaces, and both the instrument and the session
  // must hold it.
  QTRY_COMPARE(Program_Name(program.vqs().programEditBuffer(0)), std::string("Second    "));
  QCOMPARE(program.session().program().ProgramName, std::string("Second    "));
  // All notes off went out on every channel first.
  std::size_t allNotesOff = 0;
  for (const Bytes& m : channelMessagesReceived(program.vqs(), since))
    allNotesOff += (m[0] & 0xF0) == 0xB0 && m.size() > 1 && m[1] == 123 ? 1 : 0;
  QCOMPARE(allNotesOff, std::size_t{16});
  // The name column plays nothing.
  clickCell(window, 0, LibraryWindow::NameColumn);
  // The test waits until everything the name click could have started is over, then checks that
  // the edit buffer was left alone.
  QTRY_VERIFY(quiet(program.app()));
  QCOMPARE(Program_Name(program.vqs().programEditBuffer(0)), std::string("Second    "));
}

void LibraryWindowsTest::theWriteColumnOpensTheWriteWindow() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  show(window, QStringLiteral("write.qlp"), programLibrary({"ToWrite"}));
  QVERIFY(!program.windows().isShown(windows::ProgramWrite));
  // A click in the write column opens the write window and also loads that program into the
  // instrument's edit buffer.
  clickCell(window, 0, LibraryWindow::WriteColumn);
  QTRY_VERIFY(program.windows().isShown(windows::ProgramWrite));
  QTRY_COMPARE(Program_Name(program.vqs().programEditBuffer(0)), std::string("ToWrite   "));
}

void LibraryWindowsTest::rowsThreeToFivePastedAtRowZeroComeLastCopiedFirst() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  show(window, QStringLiteral("six.qlp"), programLibrary({"R0", "R1", "R2", "R3", "R4", "R5"}));
  QCOMPARE(action(window, "mnuCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  QCOMPARE(action(window, "mnuPaste")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  // Rows 3 to 5 are copied and pasted at row 0. The pasted block comes out in reverse, R5 R4 R3,
  // ahead of the six originals, which makes nine items. The pasted rows are selected, and the slot
  // numbers are recounted, so row 8 reads "8".
  window->grid()->selectRange(3, 5);
  action(window, "mnuCopy")->trigger();
  window->grid()->selectItem(0);
  action(window, "mnuPaste")->trigger();
  QCOMPARE(namesOf(window), (QStringList{"R5", "R4", "R3", "R0", "R1", "R2", "R3", "R4", "R5"}));
  QCOMPARE(window->grid()->selectedItems(), (QList<int>{0, 1, 2}));
  QCOMPARE(window->grid()->rows()->rowAt(8).slot, QStringLiteral("8"));
  QVERIFY(window->library().modified());
  // Cut and Delete through the menu.
  window->grid()->selectItem(0);
  // Deleting row 0 removes the pasted R5, which leaves eight items starting with R4.
  action(window, "mnuDelete")->trigger();
  QCOMPARE(window->library().itemCount(), 8);
  QCOMPARE(nameOf(window, 0), QStringLiteral("R4"));
}

void LibraryWindowsTest::aDragInTheNumberColumnExchangesTwoItems() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  show(window, QStringLiteral("two.qlp"), programLibrary({"Top", "Bottom"}));
  QWidget* viewport = window->grid()->viewport();
  // The press on row 0's number cell and the release on row 1's swap the two items; a press and
  // release on the same row leaves them where they are.
  QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(window, 0, LibraryWindow::NumberColumn));
  QTest::mouseMove(viewport, cellCenter(window, 1, LibraryWindow::NumberColumn));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCenter(window, 1, LibraryWindow::NumberColumn));
  QCOMPARE(namesOf(window), (QStringList{"Bottom", "Top"}));
  QVERIFY(window->library().modified());
  // Released on the row it started from: nothing moves.
  QTest::mousePress(viewport, Qt::LeftButton, {}, cellCenter(window, 0, LibraryWindow::NumberColumn));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, cellCenter(window, 0, LibraryWindow::NumberColumn));
  QCOMPARE(namesOf(window), (QStringList{"Bottom", "Top"}));
}

void LibraryWindowsTest::aTypedMixNameAsksToSaveWhenSwitchingFiles() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::MixLibrary);
  Bytes mixes;
  for (int i = 0; i < 2; ++i) {
    Bytes mix = readdress(DefaultMixDump(), 0x0E, Byte(i));
    (void)Rename_Mix(i == 0 ? "Mix A" : "Mix B", mix);
    append(mixes, mix);
  }
  show(window, QStringLiteral("first.qlm"), mixes);
  // The second file holds only the first mix of the first file, so after the switch one item means
  // the new file is shown.
  show(window, QStringLiteral("second.qlm"), Bytes(mixes.begin(), mixes.begin() + MixDumpLength));
  window->Select_File(0);
  QCOMPARE(window->library().itemCount(), 2);
  // A mix row shows each channel's bank and program.
  QVERIFY(window->grid()->rows()->rowAt(0).details.at(2).contains(QLatin1Char(':')));

  // Enter on a name does what a double click on it does.
  window->grid()->selectItem(1);
  // Return opens the rename box with the current name. Selecting all and typing replaces that
  // name, and Return commits it and closes the box.
  QTest::keyClick(window->grid(), Qt::Key_Return);
  QLineEdit* box = window->renameBox();
  QTRY_VERIFY(box->isVisible());
  QCOMPARE(box->text(), QStringLiteral("Mix B"));
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("Renamed"));
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(!box->isVisible());
  QCOMPARE(nameOf(window, 1), QStringLiteral("Renamed"));
  QVERIFY(window->library().modified());

  program.running.boxes.answerOk = false;  // Cancel: let the edit go
  QListWidget* list = window->fileList();
  // The click on the second file asks about the edited first file; with the answer Cancel the
  // switch still happens and the edit is dropped, so the library is no longer marked modified.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  QCOMPARE(program.running.boxes.shown.back().text, QStringLiteral("Save changes in first.qlm"));
  QCOMPARE(window->library().itemCount(), 1);
  QCOMPARE(list->currentRow(), 1);
  QVERIFY(!window->library().modified());
}

void LibraryWindowsTest::aRefusedFileLeavesTheListsAsTheyWere() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  show(window, QStringLiteral("good.qlp"), programLibrary({"Good"}));
  // A thousand repeated bytes are not a library. The box names the file, and the items shown stay
  // as they were, although the refused file is still added to the file list, which then holds two
  // entries.
  const QString foreign = writeFile(program.home.dataDir(), QStringLiteral("foreign.qlp"), Bytes(1000, 0x41));
  window->LoadTOLib(foreign);
  QVERIFY(program.running.boxes.shown.back().text.contains(QStringLiteral("foreign.qlp")));
  QCOMPARE(namesOf(window), QStringList{"Good"});
  QCOMPARE(window->fileList()->currentRow(), 0);
  QCOMPARE(window->fileList()->count(), 2);

  // A listed file that has gone: "Not Found!" and the entry leaves the list.
  QFile::remove(foreign);
  // Selecting an entry whose file is gone drops that entry, and the items shown do not change.
  window->Select_File(1);
  QVERIFY(program.running.boxes.shown.back().text.endsWith(QStringLiteral("Not Found!")));
  QCOMPARE(window->fileList()->count(), 1);
  QCOMPARE(namesOf(window), QStringList{"Good"});
}

void LibraryWindowsTest::theSortMenuSortsByName() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  show(window, QStringLiteral("sort.qlp"), programLibrary({"Cello", "Accordion", "Brass"}));
  action(window, "mnuSortName")->trigger();
  QCOMPARE(namesOf(window), (QStringList{"Accordion", "Brass", "Cello"}));
  QVERIFY(window->library().modified());
  // Sorting by Sound 1 is checked only for keeping every item.
  action(window, "mnuSortSound1")->trigger();
  QCOMPARE(window->library().itemCount(), 3);
}

void LibraryWindowsTest::effectsPasteIsEnabledOnlyAfterACopy() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::EffectsLibrary);
  Bytes records;
  append(records, effectsLibraryRecord("Hall", DefaultEffectsDump()));
  append(records, effectsLibraryRecord("Room", DefaultEffectsDump()));
  show(window, QStringLiteral("fx.lfx"), records);
  QCOMPARE(window->grid()->rows()->rowAt(1).name.trimmed(), QStringLiteral("Room"));
  QAction* paste = action(window, "mnuPaste");
  // Paste's enabling is worked out when the Edit menu is about to show, so the signal is emitted
  // by hand before each check.
  Q_EMIT window->findChild<QMenu*>(QStringLiteral("mnuEdit"))->aboutToShow();
  QVERIFY(!paste->isEnabled());
  window->grid()->selectItem(1);
  action(window, "mnuCopy")->trigger();
  Q_EMIT window->findChild<QMenu*>(QStringLiteral("mnuEdit"))->aboutToShow();
  QVERIFY(paste->isEnabled());
  window->grid()->selectItem(0);
  // Pasting at row 0 puts the copied Room before Hall, which gives Room, Hall, Room.
  paste->trigger();
  QCOMPARE(namesOf(window), (QStringList{"Room", "Hall", "Room"}));
  // Playing an effects record sends its effects dump.
  clickCell(window, 0, LibraryWindow::AuditionColumn);
  // The effects dump counts as sent once the instrument's Program mode effects buffer has the full
  // length.
  QTRY_COMPARE(program.vqs().effectsEditBuffer(QsMode::Program).size(), EffectsDumpLength);
}

void LibraryWindowsTest::theSoundDumpMenuSendsTheSound() {
  StartedApp& program = *program_;
  Session& session = program.session();
  // Copying Sound 1 fills the session clipboard; the entry's bytes become the only record of a
  // Sound library file.
  session.Copy_Sound(1);
  QVERIFY(session.soundClipboard().entry.has_value());
  LibraryWindow* window = openWindow(program, windows::SoundLibrary);
  QCOMPARE(window->windowTitle(), QStringLiteral("QS Program Sounds"));
  show(window, QStringLiteral("one.qls"), bytesOf(*session.soundClipboard().entry));
  QCOMPARE(window->library().itemCount(), 1);
  window->grid()->selectItem(0);
  const std::size_t since = program.vqs().log().size();
  // The menu sends the selected Sound to the instrument; the record in the library keeps its full
  // length.
  action(window, "mnuDump3")->trigger();
  QTRY_VERIFY(quiet(program.app()));
  QCOMPARE(window->library().items()[0].size(), SoundLibraryRecordLength);
  // The sound went to the instrument.
  QVERIFY(!receivedByInstrument(program.vqs(), since).empty());
}

void LibraryWindowsTest::aReceivedUserBankListsPrograms0To127() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  action(window, "mnuReceiveBank")->trigger();
  // The receive window must be open before the transfer pool is started.
  QTRY_VERIFY(program.state().Windows.BankReceiveOpen);
  program.session().pool().Start();
  // Receiving 128 programs through the virtual instrument can take a while, hence the 30 second
  // limit; the first two slots and the last are compared with its user memory.
  QTRY_COMPARE_WITH_TIMEOUT(window->library().itemCount(), 128, 30000);
  for (const int slot : {0, 1, 127}) {
    QCOMPARE(window->library().items()[std::size_t(slot)], program.vqs().userMemory().programs[std::size_t(slot)]);
  }
  QCOMPARE(window->grid()->rows()->rowCount(), 128);
}

void LibraryWindowsTest::removeIsDisabledWhileNoFileIsSelected() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  QMenu* file = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
  // The File menu works out its enabling when it is about to show, so the signal is emitted again
  // after a file is listed.
  Q_EMIT file->aboutToShow();
  QVERIFY(!action(window, "mnuRemove")->isEnabled());
  QVERIFY(!action(window, "mnuSaveAs")->isEnabled());
  show(window, QStringLiteral("rm.qlp"), programLibrary({"Gone"}));
  Q_EMIT file->aboutToShow();
  QVERIFY(action(window, "mnuRemove")->isEnabled());
  // Remove takes the file off the list and empties the grid, but the file stays on disk.
  action(window, "mnuRemove")->trigger();
  QCOMPARE(window->fileList()->count(), 0);
  QCOMPARE(window->grid()->rows()->rowCount(), 0);
  QVERIFY(QFile::exists(program.home.dataDir() + QStringLiteral("/rm.qlp")));
}

void LibraryWindowsTest::fullPathAndTheSharedWindowPlace() {
  StartedApp& program = *program_;
  LibraryWindow* programs = openWindow(program, windows::ProgramLibrary);
  show(programs, QStringLiteral("path.qlp"), programLibrary({"P"}));
  // The list shows the base name without its extension until Full Path is switched on.
  QCOMPARE(programs->fileList()->item(0)->text(), QStringLiteral("path"));
  action(programs, "mnuFullPath")->trigger();
  QCOMPARE(programs->fileList()->item(0)->text(), program.home.dataDir() + QStringLiteral("/path.qlp"));
  QCOMPARE(programs->fileList()->currentRow(), 0);
  // Resizing one library window sets the shared geometry, and a library window opened later takes
  // that size.
  programs->resize(700, 610);
  QTRY_COMPARE(LibraryWindow::sharedGeometry().size(), QSize(700, 610));
  LibraryWindow* mixes = openWindow(program, windows::MixLibrary);
  QCOMPARE(mixes->size(), QSize(700, 610));
}

void LibraryWindowsTest::closingAsksAboutUnsavedEditsAndWritesTheList() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  show(window, QStringLiteral("close.qlp"), programLibrary({"Close"}));
  window->library().Rename(0, "Edited");
  // The box's OK means save, but with saveAs empty the save dialog is cancelled, so the close is
  // refused and the window stays open.
  program.running.boxes.answerOk = true;  // OK: save, but the dialog is cancelled
  program.running.saveAs.clear();
  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  QCOMPARE(program.running.boxes.shown.back().text, QStringLiteral("Save changes in close.qlp"));
  // With a path to save to, the close goes through, the file is written and the program library's
  // list file names it.
  program.running.saveAs = program.home.dataDir() + QStringLiteral("/saved.qlp");
  QVERIFY(window->close());
  QVERIFY(QFile::exists(program.running.saveAs));
  QFile list(program.home.dataDir() + QStringLiteral("/qproglib.cfg"));
  QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
  QVERIFY(list.readAll().contains("saved.qlp"));
}

void LibraryWindowsTest::duplicatesAreMarkedAndEditsUndone() {
  StartedApp& program = *program_;
  LibraryWindow* window = openWindow(program, windows::ProgramLibrary);
  // Three default programs: equal content under three names.
  show(window, QStringLiteral("same.qlp"), programLibrary({"Same A", "Same B", "Same C"}));
  QCOMPARE(window->grid()->rows()->rowAt(0).slot, QStringLiteral("0"));
  action(window, "mnuDuplicates")->trigger();
  QCOMPARE(window->grid()->rows()->rowAt(0).slot, QStringLiteral("0 ="));
  QCOMPARE(window->grid()->rows()->rowAt(2).slot, QStringLiteral("2 ="));

  window->grid()->selectItem(1);
  action(window, "mnuDelete")->trigger();
  QCOMPARE(window->library().itemCount(), 2);
  QCOMPARE(action(window, "mnuUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Undo brings back the deleted row and clears the modified flag; redo deletes it again.
  action(window, "mnuUndo")->trigger();
  QCOMPARE(namesOf(window), (QStringList{"Same A", "Same B", "Same C"}));
  QVERIFY(!window->library().modified());
  action(window, "mnuRedo")->trigger();
  QCOMPARE(window->library().itemCount(), 2);
}

void LibraryWindowsTest::aSavedBankJoinsItsLibraryLoadedOrNot() {
  StartedApp& program = *program_;
  const QString data = program.home.dataDir();
  // A loaded library lists the saved bank at once, and its list file keeps it when the window closes.
  LibraryWindow* mixes = openWindow(program, windows::MixLibrary);
  QWidget* mixBank = program.windows().show(windows::MixSelect);
  program.running.saveAs = data + QStringLiteral("/mixes.qbm");
  action(mixBank, "mnuSaveBank")->trigger();
  QVERIFY(QFile::exists(program.running.saveAs));
  QCOMPARE(mixes->fileList()->count(), 1);
  QCOMPARE(mixes->fileList()->item(0)->text(), QStringLiteral("mixes"));
  QVERIFY(mixes->close());
  QVERIFY(contentOf(data + QStringLiteral("/qmixlib.cfg")).contains("mixes.qbm"));

  // One not loaded yet finds it in its list file when it opens.
  QWidget* programBank = program.windows().show(windows::ProgramSelect);
  program.running.saveAs = data + QStringLiteral("/programs.qbp");
  action(programBank, "mnuSaveBank")->trigger();
  QVERIFY(contentOf(data + QStringLiteral("/qproglib.cfg")).contains("programs.qbp"));
  LibraryWindow* programs = openWindow(program, windows::ProgramLibrary);
  QCOMPARE(programs->fileList()->count(), 1);
  QCOMPARE(programs->fileList()->item(0)->text(), QStringLiteral("programs"));
}

// The macro builds a main that runs on the offscreen platform unless QT_QPA_PLATFORM is already
// set.
PW_GUI_TEST_MAIN(LibraryWindowsTest)
#include "library_windows_test.moc"
