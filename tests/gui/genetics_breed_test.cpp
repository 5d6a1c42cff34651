// The genetics window against the virtual instrument: a click on a parent plays it and makes it that parent,
// Morph of identical parents without the Chaos Gene gives them back 128 times, a typed seed breeds the same
// brood twice, Mutate stays between the parents, a click on a kid plays it, Keep puts it in Top Offspring, and
// Save Programs As writes a library that joins the program library's list.
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <random>

#include "core/files/library_list.h"
#include "core/program/program_clamp.h"
#include "core/program/program_name.h"
#include "gui/genetics/genetics_window.h"
#include "sound_editing_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Field 3 is the first Sound field that breedableProgram draws at random, so the gene pool check
// and the Mutate range check both start from it.
constexpr int kLevelField = 3;

// A program of normal Sounds that breeding passes unchanged: values in range, factory wave groups, no detune.
Bytes breedableProgram(const ModelTables& tables, std::uint32_t seed, const std::string& name) {
  // A seeded generator makes each seed give the same program on every run, so seeds 1 to 14 below
  // are fixed, distinct parents.
  std::mt19937 rng(seed);
  ProgramRecord record;
  // Starting from the default dump leaves every field the loops below do not set at its default
  // value.
  Unpack_Program(DefaultProgramDump(), record);
  for (int s = 0; s < SoundCount; ++s) {
    record.sound(s, ModeField) = 0;
    // Each field from 3 up is drawn uniformly over the row's inclusive min..max, so every value
    // starts in range.
    for (int f = 3; f < SoundFieldCount; ++f) {
      const FieldRow& row = SoundField(f);
      record.sound(s, f) = static_cast<std::int16_t>(std::uniform_int_distribution<int>(row.min, row.max)(rng));
    }
    // These assignments come after the random draw and overwrite it: each Sound gets its own index
    // as wave group and wave 1, and fields 8 and 9 end up zero.
    record.sound(s, WaveGroupField) = static_cast<std::int16_t>(s);
    record.sound(s, WaveField) = 1;
    record.sound(s, 8) = record.sound(s, 9) = 0;
  }
  // Clamping with the session's tables happens before packing, so the bytes that the kids are
  // later compared against are already clamped.
  Clamp_Program(record, tables);
  Bytes program = Pack_Program(record, 0);
  // The name is written into the packed bytes, so Program_Name on the result reads it back.
  Rename_Program(name, program);
  return program;
}

// Unpacking lets tests compare single fields and SoundParams rather than raw dump bytes.
ProgramRecord decoded(const Bytes& program) {
  ProgramRecord record;
  Unpack_Program(program, record);
  return record;
}

}  // namespace

class GeneticsBreedTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each test gets a new app in program mode with the Genetics window open. The wait for quiet
  // lets the opening traffic finish before any test reads the instrument.
  void init() {
    program = std::make_unique<ProgramModeApp>();
    QVERIFY(program->startInProgramMode());
    QVERIFY(program->windows().open(windows::Genetics));
    window = program->windows().windowAs<GeneticsWindow>(windows::Genetics);
    QVERIFY(window != nullptr);
    QTRY_VERIFY(quiet(program->app()));
  }
  // Dropping the app also drops its window, so `window` is only valid again after the next init.
  void cleanup() { program.reset(); }

  void opensWithTheUserBankAsParents();
  void theNotesPanelGoesAwayAtTheFirstParentClick();
  void clickingAParentPlaysItAndMakesItThatParent();
  void morphOfIdenticalParentsGivesThemBack();
  void aTypedSeedBreedsTheSameKidsTwice();
  void mutateValuesLieBetweenTheParents();
  void aClickedKidPlaysAndKeepPutsItInTopOffspring();
  void savedKidsJoinTheProgramLibrary();
  void renamingTheLastTopOffspringKeepsItLast();
  void breedingWithoutParentsSaysSo();

 private:
  // The session's own model tables are used, so the clamping matches what the running app clamps
  // against.
  Bytes parent(std::uint32_t seed, const std::string& name) {
    return breedableProgram(program->session().models(), seed, name);
  }
  // Each parent list is replaced by a single entry labelled with a space and the name. Daddy is
  // clicked after Mommy, so he is the one the instrument ends up playing.
  void setParents(const Bytes& mommy, const Bytes& daddy) {
    window->showParents(GeneticsList::Mommy, {{mommy, " " + Program_Name(mommy)}});
    window->showParents(GeneticsList::Daddy, {{daddy, " " + Program_Name(daddy)}});
    click(GeneticsList::Mommy, 0);
    click(GeneticsList::Daddy, 0);
  }
  // The row is scrolled into view first, because visualItemRect of an off-screen row gives a point
  // outside the viewport. The click goes to the viewport, which is where the list takes mouse
  // events.
  void click(GeneticsList which, int row) {
    QListWidget* list = window->listOf(which);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  void press(const char* name) { QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton); }
  // Reads the kids from the lab's list instead of the widget, so comparisons are made on program
  // bytes, not on labels.
  std::vector<Bytes> kids() {
    std::vector<Bytes> programs;
    for (const GeneticsEntry& e : window->lab().list(GeneticsList::Kids)) programs.push_back(e.program);
    return programs;
  }
  // Everything is selected and deleted before typing, so the seed replaces the shown one instead
  // of being appended to it.
  void typeSeed(const QString& seed) {
    QLineEdit* edit = control<QLineEdit>(window, "Seed");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, seed);
  }

  std::unique_ptr<ProgramModeApp> program;
  GeneticsWindow* window = nullptr;
};

// Both parent lists hold all 128 user programs, labelled with a row number and a space; row 0
// shows as "00" and row 127 as "127".
void GeneticsBreedTest::opensWithTheUserBankAsParents() {
  for (GeneticsList which : {GeneticsList::Mommy, GeneticsList::Daddy}) {
    QListWidget* list = window->listOf(which);
    QCOMPARE(list->count(), 128);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("00 ")));
    QVERIFY(list->item(127)->text().startsWith(QStringLiteral("127 ")));
  }
  QCOMPARE(control<QPushButton>(window, "SSCommand1_2")->toolTip(),
           QStringLiteral("Randomly mix from range between parent parameters"));
}

// The notes label starts out visible, and any click on a parent row, row 3 here, hides it.
void GeneticsBreedTest::theNotesPanelGoesAwayAtTheFirstParentClick() {
  auto* notes = window->findChild<QLabel*>(QStringLiteral("Text2"));
  QVERIFY(notes != nullptr);
  QVERIFY(notes->isVisible());
  QVERIFY(notes->text().startsWith(QStringLiteral("GENETICS are still in design stage.")));
  click(GeneticsList::Mommy, 3);
  QVERIFY(!notes->isVisible());
}

void GeneticsBreedTest::clickingAParentPlaysItAndMakesItThatParent() {
  const Bytes mommy = parent(1, "Mommy");
  const Bytes daddy = parent(2, "Daddy");
  setParents(mommy, daddy);
  // Waiting for quiet lets the sends from both clicks reach the virtual instrument before its
  // SoundParams are read.
  QTRY_VERIFY(quiet(program->app()));
  // Daddy was clicked last: the instrument plays him.
  QCOMPARE(program->instrument().SoundParams, decoded(daddy).SoundParams);
  // The pool keeps a gene for each Sound, field and parent slot; here one field per Sound is
  // checked in both slots.
  const GenePool& pool = window->lab().pool();
  for (int s = 0; s < SoundCount; ++s) {
    QCOMPARE(pool.Genes.at(s, kLevelField, GeneSlot::Mommy), decoded(mommy).sound(s, kLevelField));
    QCOMPARE(pool.Genes.at(s, kLevelField, GeneSlot::Daddy), decoded(daddy).sound(s, kLevelField));
  }
}

void GeneticsBreedTest::morphOfIdenticalParentsGivesThemBack() {
  const Bytes both = parent(3, "Twin");
  setParents(both, both);
  // The Chaos Gene box starts unchecked, so this Morph runs without it.
  QVERIFY(!control<QCheckBox>(window, "RandomGene")->isChecked());
  press("SSCommand1_1");
  // A full brood is KidCount programs, and each one must equal the twin byte for byte.
  QCOMPARE(window->listOf(GeneticsList::Kids)->count(), KidCount);
  for (const Bytes& kid : kids()) QCOMPARE(kid, both);
  // Kid labels carry the stored name with no row number; here "Twin" is padded with spaces to ten
  // characters.
  QCOMPARE(window->listOf(GeneticsList::Kids)->item(64)->text(), QStringLiteral("Twin      "));
}

void GeneticsBreedTest::aTypedSeedBreedsTheSameKidsTwice() {
  setParents(parent(4, "Ma"), parent(5, "Pa"));
  control<QCheckBox>(window, "RandomGene")->setChecked(true);
  control<QSpinBox>(window, "ChaosCount")->setValue(5);
  // Both breeding buttons are put through the same seed checks, with the Chaos Gene on and a count
  // of 5.
  for (const char* method : {"SSCommand1_0", "SSCommand1_2"}) {
    typeSeed(QStringLiteral("12345"));
    // Typing a seed ticks KeepSeed by itself, and that is what makes the second press reuse it.
    QVERIFY(control<QCheckBox>(window, "KeepSeed")->isChecked());
    press(method);
    const std::vector<Bytes> first = kids();
    QCOMPARE(first.size(), std::size_t(KidCount));
    press(method);
    // The same kept seed gives an identical brood, and the seed field and lastSeed both still hold
    // 12345.
    QCOMPARE(kids(), first);
    QCOMPARE(control<QLineEdit>(window, "Seed")->text(), QStringLiteral("12345"));
    QCOMPARE(window->lab().lastSeed(), std::optional<std::uint64_t>(12345));
    // Without a kept seed every breeding draws a new one, shown so it can be typed back.
    control<QCheckBox>(window, "KeepSeed")->setChecked(false);
    press(method);
    const QString drawn = control<QLineEdit>(window, "Seed")->text();
    QVERIFY(drawn != QStringLiteral("12345"));
    QVERIFY(kids() != first);
    const std::vector<Bytes> third = kids();
    // Typing the freshly drawn seed back reproduces the brood it made, so a drawn seed is as
    // repeatable as a typed one.
    typeSeed(drawn);
    press(method);
    QCOMPARE(kids(), third);
  }
}

void GeneticsBreedTest::mutateValuesLieBetweenTheParents() {
  const Bytes mommy = parent(6, "Low");
  const Bytes daddy = parent(7, "High");
  setParents(mommy, daddy);
  // Ticks the Gene_2 box before Mutate is pressed.
  control<QCheckBox>(window, "Gene_2")->setChecked(true);
  press("SSCommand1_2");
  const ProgramRecord m = decoded(mommy), d = decoded(daddy);
  int strictlyBetween = 0;
  for (const Bytes& kid : kids()) {
    const ProgramRecord k = decoded(kid);
    for (int s = 0; s < SoundCount; ++s)
      for (int f = kLevelField; f < SoundFieldCount; ++f) {
        // Low and high are taken per Sound and field, because either parent may hold the larger
        // value.
        const int low = std::min(m.sound(s, f), d.sound(s, f)), high = std::max(m.sound(s, f), d.sound(s, f));
        QVERIFY2(k.sound(s, f) >= low && k.sound(s, f) <= high, qPrintable(QStringLiteral("field %1").arg(f)));
        // The bool adds 1 for a value that equals neither parent. Requiring more than 1000 of them
        // shows that Mutate really mixes between the parents instead of copying one of them.
        strictlyBetween += k.sound(s, f) != m.sound(s, f) && k.sound(s, f) != d.sound(s, f);
      }
  }
  QVERIFY(strictlyBetween > 1000);
}

void GeneticsBreedTest::aClickedKidPlaysAndKeepPutsItInTopOffspring() {
  setParents(parent(8, "Ma"), parent(9, "Pa"));
  press("SSCommand1_0");
  // The kid is read before the click, so the later comparisons check that the click and Keep used
  // this very program.
  const Bytes kid = kids()[5];
  click(GeneticsList::Kids, 5);
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(program->instrument().SoundParams, decoded(kid).SoundParams);
  press("KeepKid");
  QListWidget* top = window->listOf(GeneticsList::TopOffspring);
  QCOMPARE(top->count(), 1);
  QCOMPARE(window->lab().list(GeneticsList::TopOffspring).front().program, kid);
  // The Top Offspring entry shows the same label as its source row in Kids.
  QCOMPARE(top->item(0)->text(), window->listOf(GeneticsList::Kids)->item(5)->text());
}

void GeneticsBreedTest::savedKidsJoinTheProgramLibrary() {
  setParents(parent(10, "Ma"), parent(11, "Pa"));
  press("SSCommand1_0");
  // A full brood of KidCount is saved with the Bank filter, while 3 programs get the Library
  // filter.
  QCOMPARE(GeneticsLab::saveFilterFor(KidCount), FirstFilter::Bank);
  QCOMPARE(GeneticsLab::saveFilterFor(3), FirstFilter::Library);
  click(GeneticsList::Kids, 2);
  press("KeepKid");
  click(GeneticsList::Kids, 7);
  press("KeepKid");
  const QString file = program->home.dataDir() + QStringLiteral("/brood.qlp");
  // saveAs is set before the action is triggered, so the save goes to this path.
  program->running.saveAs = file;
  window->findChild<QAction*>(QStringLiteral("mnuSaveTop"))->trigger();
  QFile saved(file);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  // Two kept kids give exactly two program dumps in the file, so only Top Offspring are written,
  // not the whole brood.
  QCOMPARE(saved.size(), qint64(2 * ProgramDumpLength));
  const std::vector<std::string> library = program->session().Read_LibraryList(LibraryKind::Programs);
  // Saving also adds the file's path to the program library list, which the session reads back
  // here.
  QVERIFY(std::find(library.begin(), library.end(), file.toStdString()) != library.end());
}

void GeneticsBreedTest::renamingTheLastTopOffspringKeepsItLast() {
  setParents(parent(13, "Ma"), parent(14, "Pa"));
  press("SSCommand1_0");
  for (int row : {1, 2, 3}) {
    click(GeneticsList::Kids, row);
    press("KeepKid");
  }
  // Row 2 is the last of the three kept kids, and the rename is checked to leave it there.
  click(GeneticsList::TopOffspring, 2);
  window->findChild<QAction*>(QStringLiteral("mnuRename"))->trigger();
  auto* box = control<QLineEdit>(window, "Text1");
  QVERIFY(box->isVisible());
  box->clear();
  QTest::keyClicks(box, QStringLiteral("Brood Two"));
  QTest::keyClick(box, Qt::Key_Return);
  // Return commits the name and hides the edit box again.
  QVERIFY(!box->isVisible());
  QListWidget* top = window->listOf(GeneticsList::TopOffspring);
  QCOMPARE(top->count(), 3);
  // The new name is padded with spaces to ten characters, both in the label and in the stored
  // program.
  QCOMPARE(top->item(2)->text(), QStringLiteral("Brood Two "));
  QCOMPARE(QString::fromStdString(Program_Name(window->lab().list(GeneticsList::TopOffspring)[2].program)),
           QStringLiteral("Brood Two "));
  // Entry 1 is still kids()[2], so renaming one entry did not reorder or replace the others.
  QCOMPARE(window->lab().list(GeneticsList::TopOffspring)[1].program, kids()[2]);
}

void GeneticsBreedTest::breedingWithoutParentsSaysSo() {
  // With an empty parent list, breeding reports "No Data". With a parent loaded but none clicked,
  // it asks for both parents and makes no kids.
  window->showParents(GeneticsList::Mommy, {});
  press("SSCommand1_0");
  QCOMPARE(program->running.boxes.shown.back().text, QStringLiteral("No Data, Drag Programs from Program Librarian"));
  window->showParents(GeneticsList::Mommy, {{parent(12, "Ma"), " Ma"}});
  press("SSCommand1_0");
  QCOMPARE(program->running.boxes.shown.back().text, QStringLiteral("Please select Parent 1 and 2!"));
  QCOMPARE(window->listOf(GeneticsList::Kids)->count(), 0);
}

PW_GUI_TEST_MAIN(GeneticsBreedTest)
#include "genetics_breed_test.moc"
