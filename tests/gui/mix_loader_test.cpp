// The Mix Loader against the virtual instrument, driven as a user would: a shared destination stops the write
// with its message, a write with only channel 3 ticked writes that one program (and the mix pointing to it and the
// effects), a unit saved from the window opens again bit for bit, and a cut-off file dropped in says what is
// missing and loads the rest.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "core/files/item_file.h"
#include "core/files/mix_with_programs.h"
#include "core/mix/mix_record.h"
#include "core/util/atomic_file.h"
#include "gui/mix_loader/mix_loader_window.h"
#include "gui/shell/window_names.h"
#include "transfers_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Builds a mix-with-programs file image: channels 0..3 use bank 0 and channels 4..15 bank 2,
// channel c uses program 50 + c, the effect channel is 2, and each program is named from Unit 1
// upward.
Bytes sampleUnit() {
  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  for (int c = 0; c < 16; ++c) {
    mix.Channels[static_cast<std::size_t>(c)][MixParam::Bank] = static_cast<std::int16_t>(c < 4 ? 0 : 2);
    mix.Channels[static_cast<std::size_t>(c)][MixParam::Program] = static_cast<std::int16_t>(50 + c);
  }
  mix.FxChannel = 2;
  MixWithPrograms unit{.mix = Pack_Mix(mix), .programs = {}, .effects = readdress(DefaultEffectsDump(), 0x08, 1)};
  Rename_Mix("Unit Mix", unit.mix);
  // unit.programs starts value-initialised and is then filled slot by slot; index 2 becomes Unit 3
  // and index 15 Unit 16.
  for (std::size_t c = 0; c < unit.programs.size(); ++c) {
    unit.programs[c] = namedProgram("Unit " + std::to_string(c + 1), 0);
  }
  return Build_MixWithPrograms(unit);
}

}  // namespace

class MixLoaderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each test gets a fresh program in Mix mode with the Mix Loader shown and unit.qmp written into
  // the data directory.
  void init() {
    program = std::make_unique<StartedApp>();
    QVERIFY(program->start());
    QVERIFY(program->enterMode(QsMode::Mix));
    window = qobject_cast<MixLoaderWindow*>(program->windows().show(windows::MixLoader));
    QVERIFY(window != nullptr);
    unitFile = program->home.dataDir() + QStringLiteral("/unit.qmp");
    QVERIFY(Write_WholeFile(unitFile.toStdString(), sampleUnit()).ok());
  }
  void cleanup() { program.reset(); }

  void theSameDestinationTwiceIsRefused();
  void writingWithOnlyChannel3TickedWritesOnlyThatProgram();
  void aSavedUnitOpensAgainBitForBit();
  void aCutOffFileSaysWhatIsMissingAndLoadsTheRest();
  void exitAfterALoadPutsTheMixBackEscDoesNot();
  void scrollingGivesTheTickedChannelsARunOfSlots();

 private:
  // Clicks only when the box differs from the wanted state, so calling it again leaves the box as
  // asked.
  void tick(int row, bool on) {
    auto* box = control<QCheckBox>(window, qPrintable(QStringLiteral("Check1_%1").arg(row)));
    if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton);
  }
  // Clicks the row's destination text, then scrolls the program list to the slot before clicking
  // its centre; without the scroll the item's rectangle can lie outside the viewport.
  void chooseDestination(int row, int slot) {
    QTest::mouseClick(control<QLabel>(window, qPrintable(QStringLiteral("Des_%1_text").arg(row))), Qt::LeftButton);
    auto* list = control<QListWidget>(window, "prglist");
    list->scrollToItem(list->item(slot));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(slot)).center());
  }
  // The open action takes its file from running.saveAs; the status text shows that the mix, the
  // programs and the effect all loaded.
  void loadUnit() {
    program->running.saveAs = unitFile;
    window->findChild<QAction*>(QStringLiteral("openfile"))->trigger();
    QCOMPARE(window->statusText(), QStringLiteral(" Mix, Programs and Effect Loaded!"));
  }
  std::unique_ptr<StartedApp> program;
  MixLoaderWindow* window = nullptr;
  QString unitFile;
};

// Rows 0 and 1 both aim at slot 7; the message names them as Channel 1 and Channel 2, and user
// memory must stay unchanged.
void MixLoaderTest::theSameDestinationTwiceIsRefused() {
  loadUnit();
  QTRY_VERIFY(quiet(program->app()));
  const UserMemory before = program->vqs().userMemory();
  tick(0, true);
  tick(1, true);
  chooseDestination(0, 7);
  chooseDestination(1, 7);
  // The duplicate choice is still stored; the refusal comes only at write time.
  QCOMPARE(window->loader().rows[1].destination, 7);
  window->findChild<QAction*>(QStringLiteral("write"))->trigger();
  QCOMPARE(program->running.boxes.shown.size(), std::size_t(1));
  QCOMPARE(program->running.boxes.shown.back().text,
           QStringLiteral("The Same destination selected for Channel 1 and Channel 2\n Please Change it!"));
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(program->vqs().userMemory().programs, before.programs);
  QCOMPARE(program->vqs().userMemory().mixes, before.mixes);
}

void MixLoaderTest::writingWithOnlyChannel3TickedWritesOnlyThatProgram() {
  loadUnit();
  QTRY_VERIFY(quiet(program->app()));
  const UserMemory before = program->vqs().userMemory();
  // Only row 2 is ticked and aimed at slot 100; every other program slot must match memory from
  // before, and a failure prints the slot number.
  for (int row = 0; row < 16; ++row) tick(row, row == 2);
  chooseDestination(2, 100);
  window->findChild<QAction*>(QStringLiteral("write"))->trigger();
  QTRY_VERIFY(quiet(program->app()));
  const UserMemory& after = program->vqs().userMemory();
  QCOMPARE(Program_Name(after.programs[100]), std::string("Unit 3    "));
  for (std::size_t slot = 0; slot < after.programs.size(); ++slot) {
    if (slot != 100) QVERIFY2(after.programs[slot] == before.programs[slot], qPrintable(QString::number(slot)));
  }
  MixRecord mix;
  Decode_Mix(after.mixes[static_cast<std::size_t>(window->loader().mixSlot)], mix);
  // The written mix points channel 2 at program 100 in bank 0, while channel 1 keeps 50 + 1 = 51.
  QCOMPARE(int(mix.Channels[2][MixParam::Program]), 100);
  QCOMPARE(int(mix.Channels[2][MixParam::Bank]), 0);
  QCOMPARE(int(mix.Channels[1][MixParam::Program]), 51);  // unticked channels keep theirs
  // The effects go to the user slot of the effect channel's destination (channel 3, slot 100).
  const Bytes unit = sampleUnit();
  // Effects are compared from byte 7 on against the file's effects section.
  QVERIFY(Bytes(after.effects[100].begin() + 7, after.effects[100].end()) ==
          Bytes(unit.begin() + static_cast<std::ptrdiff_t>(MixWithProgramsEffectsOffset + 7), unit.end()));
  QCOMPARE(program->running.boxes.shown.size(), std::size_t(0));
}

// Saves, reopens the saved file and saves again; the two saved images must match byte for byte,
// and the first must be MixWithProgramsLength bytes long.
void MixLoaderTest::aSavedUnitOpensAgainBitForBit() {
  loadUnit();
  const QString saved = program->home.dataDir() + QStringLiteral("/saved.qmp");
  program->running.saveAs = saved;
  window->findChild<QAction*>(QStringLiteral("savefile"))->trigger();
  const FileRead<Bytes> first = readWholeFile(saved.toStdString());
  QVERIFY(first);
  QCOMPARE(first->size(), MixWithProgramsLength);
  program->running.saveAs = saved;
  window->findChild<QAction*>(QStringLiteral("openfile"))->trigger();
  const QString again = program->home.dataDir() + QStringLiteral("/again.qmp");
  program->running.saveAs = again;
  window->findChild<QAction*>(QStringLiteral("savefile"))->trigger();
  QVERIFY(*readWholeFile(again.toStdString()) == *first);
  QCOMPARE(control<QLabel>(window, "SSp_15")->text(), QStringLiteral("Unit 16    "));
}

void MixLoaderTest::aCutOffFileSaysWhatIsMissingAndLoadsTheRest() {
  Bytes cut = sampleUnit();
  // Keeps the mix, five whole programs and 17 bytes of the sixth, so the programs for channels
  // 6..16 and the effects are missing.
  cut.resize(MixDumpLength + 5 * ProgramDumpLength + 17);
  const QString path = program->home.dataDir() + QStringLiteral("/cut.qmp");
  QVERIFY(Write_WholeFile(path.toStdString(), cut).ok());
  QVERIFY(program->windows().openFile(windows::MixLoader, path));
  QCOMPARE(program->running.boxes.shown.size(), std::size_t(1));
  QCOMPARE(program->running.boxes.shown.back().text,
           QStringLiteral("cut.qmp: the programs of channels 6..16 and the effects are missing; the rest is loaded."));
  QCOMPARE(control<QLabel>(window, "SSp_4")->text(), QStringLiteral("Unit 5     "));
  QCOMPARE(program->session().mix().Name, std::string("Unit Mix  "));
  // Opening a file only fills the window; nothing goes to the instrument's edit buffer.
  QVERIFY(program->vqs().mixEditBuffer() != cut);  // nothing was sent
}

void MixLoaderTest::exitAfterALoadPutsTheMixBackEscDoesNot() {
  const std::string before = program->session().mix().Name;
  loadUnit();
  QCOMPARE(program->session().mix().Name, std::string("Unit Mix  "));
  // SSCommand9 closes the window and puts the session's mix name back, whereas Escape only hides
  // it and keeps the loaded mix.
  QTest::mouseClick(control<QPushButton>(window, "SSCommand9"), Qt::LeftButton);
  QVERIFY(!window->isVisible());
  QVERIFY(!program->state().Windows.MixLoaderOpen);
  QCOMPARE(program->session().mix().Name, before);

  program->windows().show(windows::MixLoader);
  loadUnit();
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  QCOMPARE(program->session().mix().Name, std::string("Unit Mix  "));
}

void MixLoaderTest::scrollingGivesTheTickedChannelsARunOfSlots() {
  loadUnit();
  // Rows 0, 1 and 4 are ticked; scrolling to 40 gives them 40, 41 and 42 in row order, while
  // unticked row 2 is expected at 52, and the label pads the slot to three digits.
  for (int row = 0; row < 16; ++row) tick(row, row == 0 || row == 1 || row == 4);
  auto* scroll = control<QScrollBar>(window, "VScroll1");
  scroll->setValue(40);
  QCOMPARE(window->loader().rows[0].destination, 40);
  QCOMPARE(window->loader().rows[1].destination, 41);
  QCOMPARE(window->loader().rows[4].destination, 42);
  QCOMPARE(window->loader().rows[2].destination, 52);
  QVERIFY(control<QLabel>(window, "Des_4_text")->text().startsWith(QStringLiteral("042  ")));
}

PW_GUI_TEST_MAIN(MixLoaderTest)
#include "mix_loader_test.moc"
