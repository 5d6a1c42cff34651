// Compare in the library and bank grids: two selected items (programs, mixes, effects, Sounds), or one and the edit
// buffer, open the list of the fields that differ, by Sound, channel or block and display name, with both values.
#include <QFile>
#include <QTreeWidget>

#include "core/effects/effects_record.h"
#include "core/files/bank_tables.h"
#include "core/files/library_items.h"
#include "core/mix/mix_record.h"
#include "core/program/program_record.h"
#include "core/program/sound_clipboard.h"
#include "core/program/sound_fields.h"
#include "core/program/sound_text.h"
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

// The ternaries pick a value other than the current one whatever it is; for example, a field 18 of
// 5 becomes 6, and anything else becomes 5. ModeField is zeroed before the copy, so it is equal in
// both. Indices 1 and 2 are listed as Sound 2 and Sound 3.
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
  // The record is packed once and then readdressed as a user program dump for `slot`, so the same
  // record can sit at any position in a file or a bank.
  return readdress(Pack_Program(record, 0), static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(slot));
}

// The rows of the open compare list: Sound, parameter.
QStringList listed(StartedApp& program) {
  // The fixed "no compare list" row lets QTRY_COMPARE keep polling while the view is missing or
  // hidden, and it shows up plainly in a failure message. Each row is column 0 and column 1 joined
  // by a slash.
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  if (view == nullptr || !view->isVisible()) return {QStringLiteral("no compare list")};
  QStringList rows;
  for (int i = 0; i < view->list()->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = view->list()->topLevelItem(i);
    rows << item->text(0) + QLatin1Char('/') + item->text(1);
  }
  return rows;
}

// Two mixes that differ only in the volume of channel 5.
Bytes mixWithVolume(int volume, int slot) {
  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  // Channel index 4 appears as "Channel 5" in the list.
  mix.Channels[4][MixParam::Volume] = static_cast<std::int16_t>(volume);
  return readdress(Pack_Mix(mix), static_cast<Byte>(Opcode::MixDump), static_cast<Byte>(slot));
}

// Two effects records that differ only in Send 1's pitch mix.
Bytes effectsWithPitchMix(const std::string& description, int mix) {
  Bytes dump = DefaultEffectsDump();
  (void)Put_EffectsParam(dump, 0, 16, mix);
  return effectsLibraryRecord(description, dump);
}

// Two sound records that differ only in the level.
Bytes soundWithLevel(const std::string& description, int level) {
  ProgramRecord record;
  // Only the level of a default record is set, so the level is the one field by which two of these
  // records differ.
  record.sound(ClipboardSlot, 3) = static_cast<std::int16_t>(level);
  std::string text = description;
  // resize both pads a short description with spaces and cuts a long one, so the Sound's text
  // always starts at SoundDescriptionLength.
  text.resize(SoundDescriptionLength, ' ');
  text += Sound_To_Text(record);
  return Bytes(text.begin(), text.end());
}

QStringList expectedRows() {
  // The compare list is expected to give the lower Sound first, so these rows are in that order.
  return {QStringLiteral("Sound 2/") + qText(SoundField(18).name),
          QStringLiteral("Sound 3/") + qText(SoundField(3).name)};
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
  void everyKindListsTheOneDifferingField_data();
  void everyKindListsTheOneDifferingField();
  void aSingleWrongSelectionSaysWhatToSelect();

 private:
  std::unique_ptr<StartedApp> program_;
};

void LibraryCompareTest::init() {
  program_ = std::make_unique<StartedApp>();
  QVERIFY(program_->start());
  // Each test starts from Program mode, so that the program edit buffer is loaded before any
  // compare against it.
  QVERIFY(program_->enterMode(QsMode::Program));
}

void LibraryCompareTest::cleanup() { program_.reset(); }

void LibraryCompareTest::twoSelectedLibraryProgramsListTheirTwoDifferingFields() {
  StartedApp& program = *program_;
  const ProgramPair pair = programPair();
  Bytes file = asUserDump(pair.first, 0);
  append(file, asUserDump(pair.second, 1));
  const QString path = writeFile(program.home.dataDir(), QStringLiteral("pair.qlp"), file);
  QVERIFY(QFile::exists(path));

  auto* window = qobject_cast<LibraryWindow*>(program.windows().show(windows::ProgramLibrary));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  window->LoadTOLib(path);
  QCOMPARE(window->library().itemCount(), 2);
  // With two items selected, Ctrl+D compares them with each other; the header names each one by
  // its position counted from one, followed by its name.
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
  // Slot 7 holds the first program of the pair; selecting that one slot compares it with the edit
  // buffer.
  QVERIFY(program.session().banks().setSlot(DumpKind::Program, UserBank, 7, asUserDump(pair.first, 7)).ok());
  auto* window = qobject_cast<BankSelectWindow*>(program.windows().show(windows::ProgramSelect));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  window->Show_Bank(UserBank);
  window->Refresh_Bank();
  QVERIFY(window->grid()->selectItem(7));
  QTRY_VERIFY(!window->select().guardRunning());
  QTest::qWait(50);  // the instrument's answer to the selection has been taken in
  // The edit buffer is replaced only after the selection's answer has been taken in, so that
  // answer cannot overwrite it; the buffer then differs from slot 7 in the two fields.
  program.session().program() = pair.second;
  QTest::keyClick(window->grid(), Qt::Key_D, Qt::ControlModifier);
  QTRY_COMPARE(listed(program), expectedRows());
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  QCOMPARE(view->list()->headerItem()->text(3), QStringLiteral("Edit buffer"));
}

void LibraryCompareTest::twoSelectedBankSlotsListTheirDifferingFields() {
  StartedApp& program = *program_;
  const ProgramPair pair = programPair();
  BankTables& banks = program.session().banks();
  // The pair is stored in reverse order across slots 3 and 4, and the same two rows are still
  // expected.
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

// Each row names the window, the library file to write (left empty for the bank window) and the
// single row that the list must show.
void LibraryCompareTest::everyKindListsTheOneDifferingField_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("file");  // the library file; none for the bank window
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("mix library") << windows::MixLibrary << QStringLiteral("pair.qlm")
                               << QStringList{QStringLiteral("Channel 5/Volume")};
  QTest::newRow("effects library") << windows::EffectsLibrary << QStringLiteral("pair.lfx")
                                   << QStringList{QStringLiteral("Send 1 Pitch/Pitch Mix")};
  QTest::newRow("sound library") << windows::SoundLibrary << QStringLiteral("pair.qls")
                                 << QStringList{QStringLiteral("Sound/Level")};
  QTest::newRow("mix banks") << windows::MixSelect << QString() << QStringList{QStringLiteral("Channel 5/Volume")};
}

void LibraryCompareTest::everyKindListsTheOneDifferingField() {
  QFETCH(QString, window);
  QFETCH(QString, file);
  QFETCH(QStringList, expected);
  StartedApp& program = *program_;
  BankGrid* grid = nullptr;
  // The empty file name chooses the bank path: mix slots 3 and 4, which differ only in channel 5's
  // volume, 99 against 50.
  if (file.isEmpty()) {
    BankTables& banks = program.session().banks();
    QVERIFY(banks.setSlot(DumpKind::Mix, UserBank, 3, mixWithVolume(99, 3)).ok());
    QVERIFY(banks.setSlot(DumpKind::Mix, UserBank, 4, mixWithVolume(50, 4)).ok());
    auto* bankWindow = qobject_cast<BankSelectWindow*>(program.windows().show(window));
    QVERIFY(bankWindow != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(bankWindow));
    bankWindow->Show_Bank(UserBank);
    bankWindow->Refresh_Bank();
    grid = bankWindow->grid();
    grid->selectRange(3, 4);
  } else {
    Bytes bytes;
    // The window decides which pair of records goes into the file; any window other than the mix
    // and effects libraries gets Sounds.
    if (window == windows::MixLibrary) {
      bytes = mixWithVolume(99, 0);
      append(bytes, mixWithVolume(50, 1));
    } else if (window == windows::EffectsLibrary) {
      bytes = effectsWithPitchMix("First", 0);
      append(bytes, effectsWithPitchMix("Second", 40));
    } else {
      bytes = soundWithLevel("First", 99);
      append(bytes, soundWithLevel("Second", 40));
    }
    const QString path = writeFile(program.home.dataDir(), file, bytes);
    QVERIFY(QFile::exists(path));
    auto* library = qobject_cast<LibraryWindow*>(program.windows().show(window));
    QVERIFY(library != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(library));
    library->LoadTOLib(path);
    QCOMPARE(library->library().itemCount(), 2);
    grid = library->grid();
    grid->selectRange(0, 1);
  }
  QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
  QTRY_COMPARE(listed(program), expected);
  auto* view = qobject_cast<CompareView*>(program.windows().existing(windows::ItemCompare));
  const QTreeWidgetItem* row = view->list()->topLevelItem(0);
  // Columns 2 and 3 hold the two values, and for the one differing field they must differ.
  QVERIFY(row->text(2) != row->text(3));
}

void LibraryCompareTest::aSingleWrongSelectionSaysWhatToSelect() {
  StartedApp& program = *program_;
  auto* window = qobject_cast<LibraryWindow*>(program.windows().show(windows::MixLibrary));
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  Bytes bytes = mixWithVolume(99, 0);
  // Items 1 and 2 are equal, so the refusal comes from selecting three items, not from their
  // contents.
  for (int i = 1; i < 3; ++i) append(bytes, mixWithVolume(50, i));
  const QString path = writeFile(program.home.dataDir(), QStringLiteral("three.qlm"), bytes);
  QVERIFY(QFile::exists(path));
  window->LoadTOLib(path);
  window->grid()->selectRange(0, 2);
  QTest::keyClick(window->grid(), Qt::Key_D, Qt::ControlModifier);
  // The reason is given in the status line rather than in a box, and no compare list opens.
  QVERIFY2(program.app().ui().lastStatus().contains(QStringLiteral("select two Mixes")),
           qPrintable(program.app().ui().lastStatus()));
  QCOMPARE(listed(program), QStringList{QStringLiteral("no compare list")});
}

QTEST_MAIN(LibraryCompareTest)
#include "library_compare_test.moc"
