// Windows built apart, wired to each other and driven as a user would: slots dragged from a bank window into the
// dump-all manager; a dump-all file found by the seek window added to the manager; the mix window's key range
// cell opening the mix zone window, whose zone and MIDI out changes the mix window shows; coming back to the mix
// window putting the program and mix bank windows away.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

#include "gui/banks/bank_select_window.h"
#include "core/sysex/catalogue.h"
#include "gui/keyboard_zones/keyboard_zones_window.h"
#include "gui/mix_editing/mix_cell.h"
#include "gui/mix_editing/mix_texts.h"
#include "gui/mix_editing/mix_window.h"
#include "gui/organise/dump_all_window.h"
#include "gui/widgets/field_slider.h"
#include "gui/widgets/toggle_picture.h"
#include "gui/seek/seek_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/bank_grid.h"
#include "gui_harness.h"
#include "session/session.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Looks up a named action anywhere under the window and records a failure naming it when it is
// absent.
QAction* action(QWidget* window, const char* name) {
  auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
  if (found == nullptr) QTest::qFail(qPrintable(QString::fromLatin1(name)), __FILE__, __LINE__);
  return found;
}

// Maps a bank item to its row's name cell and scrolls it into view first, so the returned centre
// lies inside the viewport and a click there lands on that row.
QPoint centreOfRow(BankGrid* grid, int item) {
  const QModelIndex cell = grid->rows()->index(grid->rows()->rowOfItem(item), BankGridModel::NameColumn);
  grid->scrollTo(cell);
  return grid->visualRect(cell).center();
}

// Same lookup as action, for any child widget type, failing with the missing name.
template <typename T>
T* control(QWidget* window, const char* name) {
  auto* found = window->findChild<T*>(QString::fromLatin1(name));
  if (found == nullptr) QTest::qFail(qPrintable(QString::fromLatin1(name)), __FILE__, __LINE__);
  return found;
}

// QVERIFY returns from this helper when the file cannot be opened, so a failed open writes
// nothing.
void writeFile(const QString& path, const Bytes& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(content.data()), qsizetype(content.size()));
}

}  // namespace

class WindowsWiringTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void slotsDraggedFromABankWindowAreCopiedIntoTheDumpAllList() {
    auto* manager = qobject_cast<DumpAllWindow*>(program->windows().show(windows::DumpAll));
    QVERIFY(manager != nullptr);
    // The manager's user-bank entry fills its lists, so the slots read below come from the user
    // banks.
    action(manager, "mnuUserBanks")->trigger();
    auto* bankWindow = qobject_cast<BankSelectWindow*>(program->windows().show(windows::ProgramSelect));
    QVERIFY(bankWindow != nullptr && QTest::qWaitForWindowExposed(bankWindow));
    bankWindow->Show_Bank(UserBank);
    BankGrid* grid = bankWindow->grid();

    // Slot 3 clicked, slot 4 shift-clicked: the two are dragged out together.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOfRow(grid, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, centreOfRow(grid, 4));
    QCOMPARE(grid->selectedItems(), (QList<int>{3, 4}));
    std::unique_ptr<QMimeData> drag(grid->rows()->mimeData(grid->selectionModel()->selectedIndexes()));
    QVERIFY(drag != nullptr);

    Session& session = program->session();
    // The two dragged programs and the program in slot 12 are kept before the drop, to tell what
    // the drop changed.
    const Bytes third = session.banks().BankPrograms(3, UserBank);
    const Bytes fourth = session.banks().BankPrograms(4, UserBank);
    const Bytes twelfth = manager->manager().slots(DumpKind::Program)[12];
    BankGrid* list = manager->list(DumpKind::Program);
    // Dropping on the row of item 10 copies the two items into slots 10 and 11 and leaves slot 12
    // as it was, so a drop overwrites exactly as many slots as were dragged.
    QVERIFY(list->rows()->dropMimeData(drag.get(), Qt::CopyAction, -1, -1,
                                       list->rows()->index(list->rows()->rowOfItem(10), 0)));
    QCOMPARE(manager->manager().slots(DumpKind::Program)[10], third);
    QCOMPARE(manager->manager().slots(DumpKind::Program)[11], fourth);
    QCOMPARE(manager->manager().slots(DumpKind::Program)[12], twelfth);
    // The list's row names are refreshed from the manager's lines after the drop.
    QCOMPARE(list->rows()->rowAt(11).name, QString::fromStdString(manager->manager().lines(DumpKind::Program)[11]));

    // A mix bank window's slots are refused by the program list, with the reason.
    auto* mixWindow = qobject_cast<BankSelectWindow*>(program->windows().show(windows::MixSelect));
    QVERIFY(mixWindow != nullptr && QTest::qWaitForWindowExposed(mixWindow));
    QTest::mouseClick(mixWindow->grid()->viewport(), Qt::LeftButton, {}, centreOfRow(mixWindow->grid(), 0));
    std::unique_ptr<QMimeData> mixes(
        mixWindow->grid()->rows()->mimeData(mixWindow->grid()->selectionModel()->selectedIndexes()));
    // The shown message boxes are cleared first, so exactly one message can be counted for the
    // refused drop.
    program->running.boxes.shown.clear();
    // The drop of mix items still returns true; the refusal shows in the one message and in slot
    // 10 keeping the program copied earlier.
    QVERIFY(list->rows()->dropMimeData(mixes.get(), Qt::CopyAction, -1, -1, {}));
    QCOMPARE(program->running.boxes.shown.size(), std::size_t(1));
    QCOMPARE(program->running.boxes.shown[0].text,
             QStringLiteral("The Program Bank list takes only program items, not mix items."));
    QCOMPARE(manager->manager().slots(DumpKind::Program)[10], third);
  }

  void aDumpAllFileFoundBySeekIsAddedToTheManager() {
    // A dump-all file of the user banks, in a folder below the one searched.
    auto* manager = qobject_cast<DumpAllWindow*>(program->windows().show(windows::DumpAll));
    QVERIFY(manager != nullptr && QTest::qWaitForWindowExposed(manager));
    action(manager, "mnuUserBanks")->trigger();
    Bytes image;
    // The file is the manager's user banks in order, programs, mixes and effects, followed by a
    // default global dump, so adding it should leave the same slots.
    for (const DumpKind kind : {DumpKind::Program, DumpKind::Mix, DumpKind::Effects})
      for (const Bytes& item : manager->manager().slots(kind)) append(image, item);
    append(image, defaultDump(DumpKind::Global));
    const QString top = program->home.dataDir() + QStringLiteral("/found");
    // The file is put one folder below the searched one, so finding it shows that the search goes
    // into subfolders.
    QVERIFY(QDir().mkpath(top + QStringLiteral("/below")));
    const QString path = top + QStringLiteral("/below/user._qs");
    writeFile(path, image);
    // The manager's file name must not already end with the new name, or the check after the add
    // would prove nothing.
    QVERIFY(!QString::fromStdString(manager->manager().fileName(DumpKind::Program)).endsWith(QStringLiteral("user._qs")));

    // The manager's "Search..." opens the seek window on dump-all files.
    action(manager, "mnuSearch")->trigger();
    auto* seek = qobject_cast<SeekWindow*>(program->windows().existing(windows::Seek));
    QVERIFY(seek != nullptr && seek->isVisible());
    QCOMPARE(seek->kind(), SeekKind::DumpAll);
    auto* folder = control<QLineEdit>(seek, "dirPath");
    // The folder field is cleared and then typed into, as a user would replace the folder to
    // search.
    folder->clear();
    QTest::keyClicks(folder, top);
    QTest::mouseClick(control<QPushButton>(seek, "cmdSearch"), Qt::LeftButton);
    // The search runs in the background, so the test polls until it has finished before reading
    // the results.
    QTRY_VERIFY(!seek->searching());
    auto* found = control<QListWidget>(seek, "lstFoundFiles");
    QCOMPARE(found->count(), 1);
    auto* add = control<QPushButton>(seek, "CommAdd");
    // Add stays disabled until a found file is chosen.
    QVERIFY(!add->isEnabled());  // nothing chosen yet
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, found->visualItemRect(found->item(0)).center());
    QVERIFY(add->isEnabled());

    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(manager->isVisible());
    QCOMPARE(manager->list(DumpKind::Mix)->rows()->rowCount(), 100);
    // Slot 7 of the added file equals the session's user bank slot 7, since the file was built
    // from those banks.
    QCOMPARE(manager->manager().slots(DumpKind::Program)[7], program->session().banks().BankPrograms(7, UserBank));
    // Every kind takes the added file's name, not just programs.
    for (const DumpKind kind : {DumpKind::Program, DumpKind::Mix, DumpKind::Effects})
      QVERIFY(QString::fromStdString(manager->manager().fileName(kind)).endsWith(QStringLiteral("user._qs")));
  }

  void theKeyRangeCellOpensTheMixZonesWhoseChangesTheMixWindowShows() {
    QVERIFY(program->enterMode(QsMode::Mix));
    QTRY_VERIFY(program->windows().isShown(windows::MixWindow));
    auto* mix = program->windows().windowAs<MixWindow>(windows::MixWindow);
    QVERIFY(mix != nullptr);
    Session& session = program->session();
    // Channel 5 does not send to MIDI out: a click on its picture switches it off.
    auto* midiOut = mix->findChild<TogglePicture*>(QStringLiteral("MixMO_5"));
    QVERIFY(midiOut != nullptr);
    // Channel 5 is first switched on if it was off, so the next click always switches it off,
    // whatever the starting state.
    if (!midiOut->isOn()) QTest::mouseClick(midiOut->button(), Qt::LeftButton);
    QTest::mouseClick(midiOut->button(), Qt::LeftButton);
    QVERIFY(!midiOut->isOn());
    // The picture writes through to the session's mix, so channel 5's MIDI out is now 0 there.
    QCOMPARE(int(session.mix().Channels[5][MixParam::MidiOut]), 0);

    auto* keys = mix->findChild<MixCell*>(QStringLiteral("Mixkbd_3"));
    QVERIFY(keys != nullptr);
    // Clicking channel 3's key range cell opens the mix zones window and makes channel 3 the
    // current channel.
    QTest::mouseClick(keys, Qt::LeftButton);
    auto* zones = qobject_cast<KeyboardZonesWindow*>(program->windows().existing(windows::MixZones));
    QVERIFY(zones != nullptr);
    QTRY_VERIFY(zones->isVisible());
    QCOMPARE(session.state().CurrentChannel, 3);

    const QString before = keys->text();
    // Moving the sliders is a user change written to the session, and the cell redraws its text
    // from the new key range.
    zones->lowSlider(3)->slider()->setValue(40);
    zones->highSlider(3)->slider()->setValue(90);
    QCOMPARE(int(session.mix().Channels[3][MixParam::KeyLow]), 40);
    QCOMPARE(keys->text(), mixKeyRangeText(session.mix().Channels[3]));
    QVERIFY(keys->text() != before);

    // Keys from the keyboard: MIDI out goes on for the channels that had it off, and back when the window is left.
    QTest::mouseClick(zones->findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton);
    QVERIFY(midiOut->isOn());
    // Escape closes the zones window and puts channel 5's MIDI out back to off, while the new key
    // range stays.
    QTest::keyClick(zones, Qt::Key_Escape);
    QVERIFY(!zones->isVisible());
    QVERIFY(!midiOut->isOn());
    QCOMPARE(keys->text(), mixKeyRangeText(session.mix().Channels[3]));
  }

  void comingBackToTheMixWindowPutsTheProgramAndMixBankWindowsAway() {
    QVERIFY(program->enterMode(QsMode::Mix));
    QTRY_VERIFY(program->windows().isShown(windows::MixWindow));
    QWidget* main = program->windows().existing(windows::MixWindow)->window();
    // Each bank window is waited for until it is active, so the main window taking focus
    // afterwards is a real return to it.
    for (const QString& name : {windows::ProgramSelect, windows::MixSelect, windows::EffectsSelect}) {
      QWidget* bankWindow = program->windows().show(name);
      QVERIFY(bankWindow != nullptr);
      QVERIFY(QTest::qWaitForWindowActive(bankWindow));
    }
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The program and mix bank windows go away after the main window is active, so the test polls;
    // the effects bank window stays.
    QTRY_VERIFY(!program->windows().isShown(windows::ProgramSelect));
    QVERIFY(!program->windows().isShown(windows::MixSelect));
    QVERIFY(program->windows().isShown(windows::EffectsSelect));
  }

  void inProgramModeTheBankWindowsStay() {
    QVERIFY(program->enterMode(QsMode::Program));
    QWidget* bankWindow = program->windows().show(windows::ProgramSelect);
    QVERIFY(bankWindow != nullptr && QTest::qWaitForWindowActive(bankWindow));
    QWidget* main = nullptr;
    // The main window is found by its object name among the top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == windows::Main) main = window;
    QVERIFY(main != nullptr);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // In program mode the program bank window stays shown after the main window becomes active.
    QVERIFY(program->windows().isShown(windows::ProgramSelect));
  }
};

PW_GUI_TEST_MAIN(WindowsWiringTest)
#include "windows_wiring_test.moc"
