// The bank select windows against the virtual instrument, driven as a user would: tabs per model, a click on a
// slot making the instrument play it (and the 500 ms guard), the mix and effects windows' own selections, the
// filter box, renaming OFF-LINE, a user bank received through `RecPss` and transmitted through `QSTran`, and bank
// files that fit, are dropped, or are refused.
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QUrl>

#include "core/effects/effects_record.h"
#include "core/files/bank_tables.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "gui/app/qt_user_interface.h"
#include "gui/banks/bank_select_window.h"
#include "gui/shell/window_names.h"
#include "gui/widgets/bank_grid.h"
#include "gui/widgets/grid_filter_box.h"
#include "gui/widgets/qt_text.h"
#include "transfers_harness.h"
#include "virtualqs/user_memory.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Time in milliseconds that a whole-bank receive or read-back may take before the waiting checks
// give up. It is well above Qt's default of five seconds for the QTRY checks, which a full bank
// does not fit in.
constexpr int WholeBank = 30000;

// Shows the window through the app's window registry by its object name. The result is null when
// that name is not a bank select window, so the wait for exposure runs only on a real window and
// the caller can QVERIFY the pointer.
BankSelectWindow* openWindow(StartedApp& program, const QString& name) {
  auto* window = qobject_cast<BankSelectWindow*>(program.windows().show(name));
  if (window != nullptr) QTest::qWaitForWindowExposed(window);
  return window;
}

// Clicks the centre of the tab at position bank. The tab index equals the bank number: the tests
// click tab 2 and then expect the window's shown bank to be Bank(2). A real mouse click goes
// through the tab bar's own signals rather than a setter.
void clickTab(BankSelectWindow* window, int bank) {
  QTabBar* tabs = window->tabs();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(bank).center());
}

// Maps the slot to a row through rowOfItem, because a filtered grid places slots at other rows.
// Scrolling first is needed for slots like 127, whose rectangle lies outside the viewport before
// the scroll and would take no click.
void clickCell(BankSelectWindow* window, int slot, int column, Qt::MouseButton button = Qt::LeftButton) {
  BankGrid* grid = window->grid();
  const QModelIndex index = grid->rows()->index(grid->rows()->rowOfItem(slot), column);
  grid->scrollTo(index);
  const QPoint at = grid->visualRect(index).center();
  QTest::mouseClick(grid->viewport(), button, {}, at);
  // A right button also sends the context menu event at the same point, so the cell's popup menu
  // opens as it does for a user.
  if (button == Qt::RightButton) {
    // The platform turns a right click into a context menu request; the test does it by hand.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &menu);
  }
}

// Finds an action by its object name. When it is missing, the test is marked failed with that
// name, which pins the failure to the action that was asked for.
QAction* action(BankSelectWindow* window, const char* name) {
  auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
  if (found == nullptr)
    QTest::qFail(qPrintable(QStringLiteral("no action %1").arg(QLatin1String(name))), __FILE__, __LINE__);
  return found;
}

// Looks at the instrument's log only from index since onwards, so messages from earlier steps of
// the test cannot satisfy the check. A message counts only when it equals the given message byte
// for byte.
bool instrumentGot(const VirtualQs& vqs, std::size_t since, const Bytes& message) {
  const std::vector<Bytes> got = receivedByInstrument(vqs, since);
  return std::find(got.begin(), got.end(), message) != got.end();
}

// Counts the channel messages received since the given log index whose status byte equals status.
// The tests pass 0xC0, a program change on MIDI channel 1.
std::size_t countOf(const VirtualQs& vqs, std::size_t since, Byte status) {
  const std::vector<Bytes> got = channelMessagesReceived(vqs, since);
  return static_cast<std::size_t>(
      std::count_if(got.begin(), got.end(), [status](const Bytes& m) { return m[0] == status; }));
}

// Builds a program bank file as the concatenation of one named dump per user slot, each addressed
// to its own slot. With prefix "Card ", slot 100 is named "Card 100", which the grid shows padded
// to ten characters as "Card 100  ".
Bytes programBankFile(const char* prefix) {
  Bytes file;
  for (int slot = 0; slot < UserPrograms; ++slot) append(file, namedProgram(prefix + std::to_string(slot), slot));
  return file;
}

}  // namespace

// Each test function runs against its own freshly started app and virtual instrument, made in init
// and dropped in cleanup. No window, bank cache or instrument state carries over from one test to
// the next.
class BanksSelectTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void eachModelShowsItsBankTabs_data();
  void eachModelShowsItsBankTabs();
  void clickingSlotFiveOfPresetTwoPlaysThatProgram();
  void aSecondClickWithinTheGuardSendsNothing();
  void inMixModeTheChannelTakesTheProgramAsEdits();
  void aUserMixIsAskedForByItsNumberAPresetOneAsTheEditBuffer();
  void aMixChannelCellGivesItsProgramToTheCurrentChannel();
  void theSoundMenuCopiesABankSoundIntoTheCurrentSound();
  void theEffectsWindowSendsASlotFromItsAuditionCell();
  void theFilterBoxNarrowsTheRowsByName();
  void aCopiedProgramIsWrittenIntoAUserSlot();
  void escHidesTheWindow();
  void renamingAUserProgramGoesOffLineFirst();
  void aUserBankReceivedThroughRecPssFillsTheGrid();
  void aBankTransmittedThroughQsTranLandsInTheInstrument();
  void aTransmitReadBackMarksWhatDidNotComeBackAndSendsItAgain();
  void aLoadedBankFileIsShownAndADamagedOneChangesNothing();
  void aDroppedBankFileFillsTheChannelsBank();

 private:
  // Owned here so that cleanup can destroy the whole app between tests, and so that the
  // data-driven test can replace it with one started under other settings.
  std::unique_ptr<StartedApp> program_;
};

// The app must be in Program mode before each test. Tests that need Mix mode switch over
// themselves, and a failed start ends the test function at this point.
void BanksSelectTest::init() {
  program_ = std::make_unique<StartedApp>();
  QVERIFY(program_->start());
  QVERIFY(program_->enterMode(QsMode::Program));
}

void BanksSelectTest::cleanup() { program_.reset(); }

// Each row gives a model number, the window to open, the number of bank tabs expected and the text
// of the fifth tab (index 4). For example, the QS8 row expects 13 tabs with "Preset 4" in fifth
// place.
void BanksSelectTest::eachModelShowsItsBankTabs_data() {
  QTest::addColumn<int>("model");
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("tabs");
  QTest::addColumn<QString>("fifth");
  QTest::newRow("QuadraSynth programs") << 0 << windows::ProgramSelect << 21 << QStringLiteral("Gen Midi");
  QTest::newRow("QS6 programs") << 2 << windows::ProgramSelect << 13 << QStringLiteral("Gen Midi");
  QTest::newRow("QS8 programs") << 4 << windows::ProgramSelect << 13 << QStringLiteral("Preset 4");
  QTest::newRow("QS7 mixes") << 3 << windows::MixSelect << 13 << QStringLiteral("Preset 4");
  QTest::newRow("QS6 effects") << 2 << windows::EffectsSelect << 21 << QStringLiteral("Gen Midi");
}

// Replaces the app that init started, because the model has to be written into the settings before
// start-up reads them. This path starts with running.start() and does not enter Program mode. A
// mix grid has 100 rows, and the program and effects grids have 128.
void BanksSelectTest::eachModelShowsItsBankTabs() {
  QFETCH(int, model);
  QFETCH(QString, window);
  QFETCH(int, tabs);
  QFETCH(QString, fifth);
  program_.reset();
  program_ = std::make_unique<StartedApp>();
  program_->home.writeSettings(model);
  QVERIFY(program_->running.start());
  BankSelectWindow* shown = openWindow(*program_, window);
  QVERIFY(shown);
  QCOMPARE(shown->objectName(), window);
  QCOMPARE(shown->tabs()->count(), tabs);
  QCOMPARE(shown->tabs()->tabText(4), fifth);
  QCOMPARE(shown->tabs()->tabText(0), QStringLiteral("User Bn"));
  QCOMPARE(shown->grid()->rows()->rowCount(), window == windows::MixSelect ? 100 : 128);
}

// Global channel 0 makes every channel message go out on MIDI channel 1, which the expected bytes
// below rely on.
void BanksSelectTest::clickingSlotFiveOfPresetTwoPlaysThatProgram() {
  StartedApp& program = *program_;
  program.state().GlobalChannel = 0;
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  QCOMPARE(window->windowTitle(), QStringLiteral("Program Banks"));
  clickTab(window, 2);
  QCOMPARE(window->shownBank(), Bank(2));
  const QString factoryName = qText(program.session().banks().BankProgramNames(5, Bank(2)));
  QCOMPARE(window->grid()->rows()->rowAt(5).name, factoryName);
  // The guard that runs after the tab click is awaited first, because a click inside it would send
  // nothing.
  QTRY_VERIFY(!window->select().guardRunning());

  // Everything the instrument received before this index belongs to earlier steps and is ignored.
  // After the click, the expected order is bank select (controller 0, value 2), then program
  // change 5, then the edit program request.
  const std::size_t since = program.vqs().log().size();
  clickCell(window, 5, BankGridModel::NameColumn);
  QTRY_VERIFY(instrumentGot(program.vqs(), since, editProgramRequest(0)));
  const std::vector<Bytes> sent = receivedByInstrument(program.vqs(), since);
  QVERIFY(sent.size() >= 3);
  QCOMPARE(sent[0], (Bytes{0xB0, 0x00, 0x02}));
  QCOMPARE(sent[1], (Bytes{0xC0, 0x05}));
  QCOMPARE(program.vqs().bank(), Bank(2));
  QCOMPARE(program.vqs().selectedNumber(), 5);
  QCOMPARE(program.state().ChannelBank[0], Bank(2));
  QCOMPARE(program.state().ChannelProgramNumber[0], 5);
  // The answer is what the editor now shows.
  QTRY_COMPARE(qText(Program_Name(program.state().ProgramBuffer[0])), factoryName);
}

// Two clicks and a Down key fall within the guard that the first click starts. Only one program
// change goes out, and the instrument stays on slot 10.
void BanksSelectTest::aSecondClickWithinTheGuardSendsNothing() {
  StartedApp& program = *program_;
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 1);
  QTRY_VERIFY(!window->select().guardRunning());
  const std::size_t since = program.vqs().log().size();
  clickCell(window, 10, BankGridModel::NameColumn);
  clickCell(window, 11, BankGridModel::NameColumn);
  QTest::keyClick(window->grid(), Qt::Key_Down);
  QVERIFY(window->select().guardRunning());
  QTRY_VERIFY(!window->select().guardRunning());
  // Counting program changes (0xC0) since the first click shows that the later input inside the
  // guard was dropped, and not merely delayed until the guard ran out.
  QCOMPARE(countOf(program.vqs(), since, 0xC0), std::size_t{1});
  QCOMPARE(program.vqs().selectedNumber(), 10);
  // Once the guard has run out the next click goes through.
  clickCell(window, 20, BankGridModel::NameColumn);
  QTRY_COMPARE(program.vqs().selectedNumber(), 20);
  QCOMPARE(countOf(program.vqs(), since, 0xC0), std::size_t{2});
}

// Selecting channel index 3 shows as "Mix Chn 4" in the title, since channels are shown from 1. In
// Mix mode a click writes the program into that mix channel, both in the session's mix and in the
// instrument's mix edit buffer, and sends no program change at all.
void BanksSelectTest::inMixModeTheChannelTakesTheProgramAsEdits() {
  StartedApp& program = *program_;
  QVERIFY(program.enterMode(QsMode::Mix));
  program.app().mainWindow().Select_Channel(3);
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  QVERIFY(window->menus()->findChild<QMenu*>(QStringLiteral("mnuChannel"))->menuAction()->isVisible());
  clickTab(window, 0);
  QTRY_VERIFY(!window->select().guardRunning());
  QCOMPARE(window->windowTitle(), QStringLiteral("Select Program (Mix Chn 4)"));
  const std::size_t since = program.vqs().log().size();
  clickCell(window, 12, BankGridModel::NameColumn);
  QTRY_COMPARE(program.session().mix().Channels[3][MixParam::Program], std::int16_t{12});
  MixRecord mix;
  // The comma expression decodes the edit buffer again on each retry before it tests the channel,
  // so the check waits for the edit to arrive.
  QTRY_VERIFY((Decode_Mix(program.vqs().mixEditBuffer(), mix), mix.Channels[3][MixParam::Program] == 12));
  QCOMPARE(mix.Channels[3][MixParam::Bank], std::int16_t{0});
  QCOMPARE(countOf(program.vqs(), since, 0xC0), std::size_t{0});
}

// A user mix is requested by its slot number, here 7. A preset bank's mix at slot 30 is requested
// as mixRequest(100), the edit buffer, and never as 30. The mix bank in the state still follows
// the tab that was clicked.
void BanksSelectTest::aUserMixIsAskedForByItsNumberAPresetOneAsTheEditBuffer() {
  StartedApp& program = *program_;
  QVERIFY(program.enterMode(QsMode::Mix));
  BankSelectWindow* window = openWindow(program, windows::MixSelect);
  QCOMPARE(window->windowTitle(), QStringLiteral("Mix Select"));
  clickTab(window, 0);
  QTRY_VERIFY(!window->select().guardRunning());
  std::size_t since = program.vqs().log().size();
  clickCell(window, 7, BankGridModel::NameColumn);
  QTRY_VERIFY(instrumentGot(program.vqs(), since, mixRequest(7)));
  QCOMPARE(program.state().MixNumber, 7);

  clickTab(window, 2);
  QTRY_VERIFY(!window->select().guardRunning());
  since = program.vqs().log().size();
  clickCell(window, 30, BankGridModel::NameColumn);
  QTRY_VERIFY(instrumentGot(program.vqs(), since, mixRequest(100)));
  QVERIFY(!instrumentGot(program.vqs(), since, mixRequest(30)));
  QCOMPARE(program.state().MixBank, Bank(2));
}

// User mix 4 is given bank 3, program 44 and volume 77 on channel index 1, which the grid shows as
// channel two. Column NameColumn + 2 shows details entry 1, here "P3:044".
void BanksSelectTest::aMixChannelCellGivesItsProgramToTheCurrentChannel() {
  StartedApp& program = *program_;
  QVERIFY(program.enterMode(QsMode::Mix));
  program.app().mainWindow().Select_Channel(5);
  BankTables& banks = program.session().banks();
  (void)banks.Open_BankCache(UserBank);
  MixRecord mix;
  Decode_Mix(banks.BankMixes(4, UserBank), mix);
  mix.Channels[1][MixParam::Bank] = 3;
  mix.Channels[1][MixParam::Program] = 44;
  mix.Channels[1][MixParam::Volume] = 77;
  QVERIFY(banks.setMix(UserBank, 4, readdress(Pack_Mix(mix), static_cast<Byte>(Opcode::MixDump), 4)).ok());

  BankSelectWindow* window = openWindow(program, windows::MixSelect);
  window->Refresh_Bank();
  const int channelTwo = BankGridModel::NameColumn + 2;
  QCOMPARE(window->grid()->rows()->rowAt(4).details.value(1), QStringLiteral("P3:044"));
  clickCell(window, 4, channelTwo, Qt::RightButton);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("mnuChannelPopup"))) != nullptr);
  QAction* assign = menu->findChild<QAction*>(QStringLiteral("mnuAssignCurrent"));
  // The current channel is index 5, so the menu names Channel 6. "Assign" carries over the bank
  // and the program, and the copy-and-paste of the whole channel below is what carries the volume.
  QCOMPARE(assign->text(), QStringLiteral("&Assign Program P3:044 to Channel 6"));
  assign->trigger();
  menu->close();
  MixRecord played;
  QTRY_VERIFY((Decode_Mix(program.vqs().mixEditBuffer(), played), played.Channels[5][MixParam::Program] == 44));
  QCOMPARE(played.Channels[5][MixParam::Bank], std::int16_t{3});

  // Copy and paste the whole channel: the volume comes along.
  clickCell(window, 4, channelTwo, Qt::RightButton);
  QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("mnuChannelPopup"))) != nullptr);
  menu->findChild<QAction*>(QStringLiteral("mnuCopyPasteChannel"))->trigger();
  menu->close();
  QTRY_VERIFY((Decode_Mix(program.vqs().mixEditBuffer(), played), played.Channels[5][MixParam::Volume] == 77));
}

// Setting ModeField to 1 on sound index 1 makes Sound 2 a drum kit. The grid then shows " DRUM" in
// that sound's column. The record is packed and readdressed as a user program dump of slot 8.
void BanksSelectTest::theSoundMenuCopiesABankSoundIntoTheCurrentSound() {
  StartedApp& program = *program_;
  BankTables& banks = program.session().banks();
  (void)banks.Open_BankCache(UserBank);
  // Slot 8 holds a program whose Sound 2 is a drum kit.
  ProgramRecord record;
  QVERIFY(Unpack_Program(DefaultProgramDump(), record));
  record.sound(1, ModeField) = 1;
  QVERIFY(
      banks.setProgram(UserBank, 8, readdress(Pack_Program(record, 0), static_cast<Byte>(Opcode::UserProgramDump), 8))
          .ok());
  // The current sound is index 3, so the menu pastes to "Snd: &4". Its first action copies slot
  // 8's Sound 2 into Sound 4 of the instrument's edit buffer.
  program.state().CurrentSound = 3;

  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  window->Refresh_Bank();
  const int soundTwo = BankGridModel::NameColumn + 2;
  QCOMPARE(window->grid()->rows()->rowAt(8).details.value(1), QStringLiteral(" DRUM"));
  clickCell(window, 8, soundTwo, Qt::RightButton);
  QMenu* menu = nullptr;
  QTRY_VERIFY((menu = window->findChild<QMenu*>(QStringLiteral("mnuSoundPopup"))) != nullptr);
  QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Copy 008 ") + window->grid()->rows()->rowAt(8).name +
                                              QStringLiteral(" Snd: 2 and Paste to Snd: &4"));
  menu->actions().at(0)->trigger();
  menu->close();
  // Sound 4 of the instrument's edit buffer is the drum kit now.
  QTRY_VERIFY(program.vqs().programEditBuffer(0).size() == ProgramDumpLength);
  ProgramRecord played;
  QTRY_VERIFY(Unpack_Program(program.vqs().programEditBuffer(0), played) && played.isDrumKit(3));
}

// Slot 9 holds configuration 3, which the grid shows as " #4 Reverb and EQ". Slot 10 gets 5
// written through configuration 3's parameter layout, and the grid shows it only as " - 5 -".
void BanksSelectTest::theEffectsWindowSendsASlotFromItsAuditionCell() {
  StartedApp& program = *program_;
  BankTables& banks = program.session().banks();
  (void)banks.Open_BankCache(UserBank);
  Bytes effects = readdress(DefaultEffectsDump(), static_cast<Byte>(Opcode::UserEffectsDump), 9);
  QVERIFY(Put_EffectsParam(effects, effectsConfigOf(effects), EffectsConfigParam, 3));
  QVERIFY(banks.setEffects(UserBank, 9, effects).ok());
  Bytes odd = effects;
  QVERIFY(Put_EffectsParam(odd, 3, EffectsConfigParam, 5));
  QVERIFY(banks.setEffects(UserBank, 10, odd).ok());

  BankSelectWindow* window = openWindow(program, windows::EffectsSelect);
  QCOMPARE(window->windowTitle(), QStringLiteral("FX Select"));
  window->Refresh_Bank();
  const SlotRow& row = window->grid()->rows()->rowAt(9);
  QCOMPARE(row.name, QStringLiteral("FX - ") + qText(banks.BankProgramNames(9, UserBank)));
  QCOMPARE(row.details.value(1), QStringLiteral(" #4 Reverb and EQ"));
  QCOMPARE(window->grid()->rows()->rowAt(10).details.value(1), QStringLiteral(" - 5 -"));

  // Column 2 is the audition cell. Pressing it sends slot 9 into the Program-mode effects edit
  // buffer, and a second press on the same cell sends exactly one message again.
  clickCell(window, 9, 2);
  QTRY_COMPARE(program.vqs().effectsEditBuffer(QsMode::Program).size(), EffectsDumpLength);
  QTRY_COMPARE(effectsConfigOf(program.vqs().effectsEditBuffer(QsMode::Program)), 3);
  // A second press on the same cell sends again.
  const std::size_t since = program.vqs().log().size();
  clickCell(window, 9, 2);
  QTRY_VERIFY(receivedByInstrument(program.vqs(), since).size() == 1);
}

// The expected count is taken from the bank tables with the same case-insensitive match. It must
// lie strictly between zero and the whole bank, or the filter would prove nothing.
void BanksSelectTest::theFilterBoxNarrowsTheRowsByName() {
  StartedApp& program = *program_;
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 1);
  BankTables& banks = program.session().banks();
  int expected = 0;
  for (int slot = 0; slot < UserPrograms; ++slot) {
    expected +=
        qText(banks.BankProgramNames(slot, Bank(1))).contains(QStringLiteral("pian"), Qt::CaseInsensitive) ? 1 : 0;
  }
  QVERIFY(expected > 0 && expected < UserPrograms);
  const std::size_t since = program.vqs().log().size();
  QTest::keyClicks(window->filterBox(), QStringLiteral("Pian"));
  QCOMPARE(window->grid()->rows()->rowCount(), expected);
  for (int row = 0; row < expected; ++row) {
    QVERIFY(window->grid()->rows()->rowAt(row).name.contains(QStringLiteral("pian"), Qt::CaseInsensitive));
  }
  QCOMPARE(countOf(program.vqs(), since, 0xC0), std::size_t{0});  // typing plays nothing
  // Escape in the filter box clears the filter and restores all 128 rows. Unlike Escape in the
  // grid or the tabs, it leaves the window open.
  QTest::keyClick(window->filterBox(), Qt::Key_Escape);
  QCOMPARE(window->grid()->rows()->rowCount(), UserPrograms);
  QVERIFY(window->isVisible());
}

// Bank 5 slot 3 is given a program named "CardPiano", copied with Ctrl+C, and pasted and written
// into user slot 20. The name arrives padded to ten characters.
void BanksSelectTest::aCopiedProgramIsWrittenIntoAUserSlot() {
  StartedApp& program = *program_;
  BankTables& banks = program.session().banks();
  (void)banks.Open_BankCache(Bank(5));
  QVERIFY(banks.setProgram(Bank(5), 3, namedProgram("CardPiano", 3)).ok());
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 5);
  clickCell(window, 3, BankGridModel::NameColumn);
  const QString copiedName = window->grid()->rows()->rowAt(3).name;
  QCOMPARE(copiedName, QStringLiteral("CardPiano "));
  QTest::keyClick(window->grid(), Qt::Key_C, Qt::ControlModifier);
  QVERIFY(program.session().clipboards().ProgramClipboard.hasEntry);

  clickTab(window, 0);
  QTRY_VERIFY(!window->select().guardRunning());
  clickCell(window, 20, BankGridModel::NameColumn);
  QMenu* edit = window->menus()->findChild<QMenu*>(QStringLiteral("mnuEdit"));
  // The Edit menu's aboutToShow is emitted by hand, since enabling "Paste and Write" is decided
  // there and the menu is never opened in this test.
  Q_EMIT edit->aboutToShow();
  QVERIFY(action(window, "mnuPasteWrite")->isEnabled());
  action(window, "mnuPasteWrite")->trigger();
  QTRY_COMPARE(qText(Program_Name(program.vqs().userMemory().programs[20])), copiedName);
  QTRY_COMPARE(window->grid()->rows()->rowAt(20).name, copiedName);
  QCOMPARE(qText(program.session().banks().BankProgramNames(20, UserBank)), copiedName);

  // On a preset bank there is nothing to write into.
  clickTab(window, 2);
  Q_EMIT edit->aboutToShow();
  QVERIFY(!action(window, "mnuPasteWrite")->isEnabled());
}

// Escape hides the window both from the grid and from the tab bar. The state's MixBankWindowOpen
// flag follows the window's visibility.
void BanksSelectTest::escHidesTheWindow() {
  StartedApp& program = *program_;
  BankSelectWindow* window = openWindow(program, windows::MixSelect);
  QVERIFY(program.state().Windows.MixBankWindowOpen);
  QTest::keyClick(window->grid(), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QVERIFY(!program.state().Windows.MixBankWindowOpen);
  window = openWindow(program, windows::MixSelect);
  QTest::keyClick(window->tabs(), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
}

// Renaming a user program first asks a question and then shows the OFF-LINE notice, so two boxes
// appear in all under the three box keys counted. The new name goes into the grid and the bank
// tables, while the instrument's memory keeps its old bytes.
void BanksSelectTest::renamingAUserProgramGoesOffLineFirst() {
  StartedApp& program = *program_;
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 0);
  clickCell(window, 3, BankGridModel::NameColumn);
  const Bytes before = program.vqs().userMemory().programs[3];
  action(window, "mnuRename")->trigger();
  QCOMPARE(program.running.boxes.count(QStringLiteral("msbo")) + program.running.boxes.count(QStringLiteral("Mesx")) +
               program.running.boxes.count(QStringLiteral("MsOK")),
           2);  // the question, then the OFF-LINE notice
  QVERIFY(program.state().offLine());
  QCOMPARE(action(window, "mnuOnLine")->text(), QStringLiteral("ON-LINE"));
  QLineEdit* box = window->renameBox();
  QTRY_VERIFY(box->isVisible());
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("Renamed"));
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(!box->isVisible());
  QCOMPARE(window->grid()->rows()->rowAt(3).name, QStringLiteral("Renamed   "));
  QCOMPARE(program.session().banks().BankProgramNames(3, UserBank), std::string("Renamed   "));
  QCOMPARE(program.vqs().userMemory().programs[3], before);  // OFF-LINE: the instrument learns it later

  // On a preset bank rename is refused.
  clickTab(window, 1);
  clickCell(window, 3, BankGridModel::NameColumn);
  action(window, "mnuRename")->trigger();
  QVERIFY(!box->isVisible());
}

// The instrument is loaded with a dump-all image whose 128 user programs are named "Recv N". The
// receive window closes by itself once the whole bank has arrived.
void BanksSelectTest::aUserBankReceivedThroughRecPssFillsTheGrid() {
  StartedApp& program = *program_;
  UserMemory memory = UserMemory::defaults();
  for (int slot = 0; slot < UserPrograms; ++slot) {
    memory.programs[static_cast<std::size_t>(slot)] = namedProgram("Recv " + std::to_string(slot), slot);
  }
  QVERIFY(program.vqs().loadState(Build_DumpAllImage(memory)));
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 0);
  QMenu* midi = window->menus()->findChild<QMenu*>(QStringLiteral("mnuMidi"));
  Q_EMIT midi->aboutToShow();
  QCOMPARE(action(window, "mnuReceiveBank")->text(), QStringLiteral("&Receive Program User Bn Bank"));
  QVERIFY(action(window, "mnuTransmitBank")->isEnabled());
  action(window, "mnuReceiveBank")->trigger();
  QWidget* receive = program.windows().existing(windows::BankReceive);
  QVERIFY(receive && receive->isVisible());
  control<QPushButton>(receive, "cmdStart")->click();
  QTRY_VERIFY_WITH_TIMEOUT(!receive->isVisible(), WholeBank);
  QTRY_COMPARE(window->grid()->rows()->rowAt(127).name, QStringLiteral("Recv 127  "));
  QCOMPARE(window->grid()->rows()->rowAt(0).name, QStringLiteral("Recv 0    "));
  // The cache keeps it for the next run.
  BankTables cache(program.session().banks().cacheFolder());
  QVERIFY(cache.Open_BankCache(UserBank).ok());
  QCOMPARE(cache.BankProgramNames(64, UserBank), std::string("Recv 64   "));
}

// The stored dumps carry numbers that differ from their slots: slot 3 carries (3*5)%128 = 15. The
// instrument must still end with each program under its own slot, so transmit addresses each item
// by the slot it is sent to.
void BanksSelectTest::aBankTransmittedThroughQsTranLandsInTheInstrument() {
  StartedApp& program = *program_;
  BankTables& banks = program.session().banks();
  (void)banks.Open_BankCache(UserBank);
  for (int slot = 0; slot < UserPrograms; ++slot) {
    QVERIFY(banks.setProgram(UserBank, slot, namedProgram("Send " + std::to_string(slot), (slot * 5) % 128)).ok());
  }
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 0);
  action(window, "mnuTransmitBank")->trigger();
  QWidget* transmit = program.windows().existing(windows::BankTransmit);
  QVERIFY(transmit && transmit->isVisible());
  control<QPushButton>(transmit, "cmdStart")->click();
  QTRY_COMPARE(Program_Name(program.vqs().userMemory().programs[127]), std::string("Send 127  "));
  for (int slot = 0; slot < UserPrograms; ++slot) {
    QCOMPARE(program.vqs().userMemory().programs[static_cast<std::size_t>(slot)],
             namedProgram("Send " + std::to_string(slot), slot));
  }
  control<QPushButton>(transmit, "cmdExit")->click();
}

// Every hundredth reply of the read-back arrives truncated, and with answerOk false the user gives
// up at the question that follows. Starting the transmit hides its window at once and opens the
// receive window for the read-back.
void BanksSelectTest::aTransmitReadBackMarksWhatDidNotComeBackAndSendsItAgain() {
  StartedApp& program = *program_;
  BankTables& banks = program.session().banks();
  (void)banks.Open_BankCache(UserBank);
  for (int slot = 0; slot < UserPrograms; ++slot) {
    QVERIFY(banks.setProgram(UserBank, slot, namedProgram("Check " + std::to_string(slot), slot)).ok());
  }
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 0);
  // A reply of the read-back comes broken and the user gives up: that slot and the rest never came back.
  program.vqs().setFaults(ReplyFaultOptions{.dropEvery = 0, .truncateEvery = 100});
  program.running.boxes.answerOk = false;
  action(window, "mnuTransmitVerify")->trigger();
  QWidget* transmit = program.windows().existing(windows::BankTransmit);
  QVERIFY(transmit && transmit->isVisible());
  control<QPushButton>(transmit, "cmdStart")->click();
  QVERIFY(!transmit->isVisible());
  QWidget* receive = program.windows().existing(windows::BankReceive);
  QVERIFY(receive && receive->isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!receive->isVisible(), WholeBank);
  // Slots from the first broken reply to the end of the bank never came back, so every slot from
  // first through 127 differs. A differing slot's label gets a trailing "≠".
  const std::vector<int>& differing = window->verify().differing();
  QVERIFY(!differing.empty());
  const int first = differing.front();
  QVERIFY(first > 50);
  QCOMPARE(int(differing.size()), UserPrograms - first);
  QCOMPARE(window->grid()->rows()->rowAt(first).slot, QStringLiteral("%1 \u2260").arg(first, 3, 10, QLatin1Char('0')));
  QCOMPARE(window->grid()->rows()->rowAt(first - 1).slot, QStringLiteral("%1").arg(first - 1, 3, 10, QLatin1Char('0')));

  // Sent again and read back once more, everything matches.
  program.vqs().setFaults(ReplyFaultOptions{});
  program.running.boxes.answerOk = true;
  QMenu* midi = window->menus()->findChild<QMenu*>(QStringLiteral("mnuMidi"));
  Q_EMIT midi->aboutToShow();
  QVERIFY(action(window, "mnuResendDiffering")->isEnabled());
  action(window, "mnuResendDiffering")->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!window->verify().readingBack(), WholeBank);
  QVERIFY(window->verify().differing().empty());
  QCOMPARE(window->grid()->rows()->rowAt(first).slot, QStringLiteral("%1").arg(first, 3, 10, QLatin1Char('0')));
  for (int slot = 0; slot < UserPrograms; ++slot) {
    QCOMPARE(program.vqs().userMemory().programs[static_cast<std::size_t>(slot)],
             namedProgram("Check " + std::to_string(slot), slot));
  }
}

// Card A2 is tab 6. Three files are written: one whose byte at 408 * 2 + 50 is overwritten with
// 0xA0, one that is whole, and one of 1000 bytes.
void BanksSelectTest::aLoadedBankFileIsShownAndADamagedOneChangesNothing() {
  StartedApp& program = *program_;
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 6);  // Card A2
  const QString folder = program.home.dataDir();
  Bytes damaged = programBankFile("Bad ");
  damaged[408 * 2 + 50] = 0xA0;
  const QString damagedPath = writeFile(folder, QStringLiteral("damaged.qbp"), damaged);
  const QString goodPath = writeFile(folder, QStringLiteral("good.qbp"), programBankFile("Card "));
  const QString shortPath = writeFile(folder, QStringLiteral("short.qbp"), Bytes(1000, 0xF0));

  // A file of the wrong length is refused with its name, and the dialog asks again until the user cancels.
  QStringList answers{shortPath};
  // Each dialog takes the next queued path. An empty queue answers Cancel, which ends the dialog's
  // asking again after a refused file.
  program.app().ui().chooseFile = [&answers](const FileDialogRequest&) -> std::optional<std::filesystem::path> {
    if (answers.isEmpty()) return std::nullopt;
    return std::filesystem::path(answers.takeFirst().toStdString());
  };
  const QString before = window->grid()->rows()->rowAt(0).name;
  action(window, "mnuLoadBank")->trigger();
  QVERIFY(program.running.boxes.shown.back().text.contains(QStringLiteral("short.qbp")));
  QVERIFY(program.running.boxes.shown.back().text.contains(QStringLiteral(" file does not contain QS Program Bank ")));

  // The damaged file is refused with its name, and the grid keeps the name that row 0 showed
  // before.
  answers = {damagedPath};
  action(window, "mnuLoadBank")->trigger();
  QVERIFY(program.running.boxes.shown.back().text.contains(QStringLiteral("damaged.qbp")));
  QCOMPARE(window->grid()->rows()->rowAt(0).name, before);

  answers = {goodPath};
  action(window, "mnuLoadBank")->trigger();
  QCOMPARE(window->grid()->rows()->rowAt(0).name, QStringLiteral("Card 0    "));
  QCOMPARE(program.session().banks().BankProgramNames(100, Bank(6)), std::string("Card 100  "));
}

// A bank file dropped on the grid with row and column -1, so on no particular row, fills the whole
// bank shown, here the user bank, from slot 0 to 127.
void BanksSelectTest::aDroppedBankFileFillsTheChannelsBank() {
  StartedApp& program = *program_;
  BankSelectWindow* window = openWindow(program, windows::ProgramSelect);
  clickTab(window, 0);
  const QString path = writeFile(program.home.dataDir(), QStringLiteral("dropped.qbp"), programBankFile("Drop "));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QVERIFY(window->grid()->rows()->dropMimeData(&data, Qt::CopyAction, -1, -1, {}));
  QCOMPARE(window->grid()->rows()->rowAt(9).name, QStringLiteral("Drop 9    "));
  QCOMPARE(program.session().banks().BankProgramNames(127, UserBank), std::string("Drop 127  "));
}

PW_GUI_TEST_MAIN(BanksSelectTest)
#include "banks_select_test.moc"
