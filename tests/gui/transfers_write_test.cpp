// The write windows against the virtual instrument: the program written in Program mode and in Mix mode (where the
// channel then plays it), the mix and the effects written to the chosen slots, Cancel and Esc writing nothing,
// and keys typed into the slot list playing notes while the name box takes its own typing.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/write_window.h"
#include "transfers_harness.h"
#include "virtualqs/user_memory.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Converts the instrument's name to a QString and strips leading and trailing spaces, so a
// space-padded stored name can be compared with the window title and name box, which these tests
// expect unpadded.
QString trimmedName(const std::string& name) { return QString::fromStdString(name).trimmed(); }

// Opens a write window the way the menu does, once the current item has arrived.
WriteWindow* openFromMenu(StartedApp& program, const char* entry, const QString& window) {
  // Looks the action up by its menu object name. A missing or disabled entry yields null, so the
  // caller's QVERIFY fails cleanly instead of the test using a window that never opened.
  QAction* action = program.app().mainWindow().action(QString::fromLatin1(entry));
  if (action == nullptr || !action->isEnabled()) {
    return nullptr;
  }
  action->trigger();
  // The window must already be registered when trigger() returns, since it is looked up straight
  // away. qobject_cast gives null if no window is registered under that name or if it is not a
  // WriteWindow.
  return qobject_cast<WriteWindow*>(program.windows().existing(window));
}

}  // namespace

// Qt Test runs each private slot as its own test case, using the `program` fixture that
// StartedAppSuite provides.
class TransfersWriteTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void aProgramIsWrittenToTheChosenSlot();
  void inMixModeTheChannelThenPlaysTheWrittenProgram();
  void aMixIsWrittenToTheChosenSlot();
  void effectsAreWrittenToTheChosenSlot();
  void cancelAndEscWriteNothing();
  void keysTypedIntoTheSlotListPlayNotes();
};

// Checks the whole Program-mode write. First the window setup: modal, title, 128 slots, initial
// slot and name box. Then that OK stores the new name in the instrument's user memory, in the
// session's bank names and in the status line.
void TransfersWriteTest::aProgramIsWrittenToTheChosenSlot() {
  QVERIFY(program->enterMode(QsMode::Program));
  WriteWindow* window = openFromMenu(*program, "mnuProgramWrite", windows::ProgramWrite);
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->windowModality(), Qt::ApplicationModal);
  // Buffer index 0 is the program the title calls "Chn: 1". Channel indexes are zero-based here,
  // as index 2 and "Chn: 3" in the Mix test also show.
  const QString current = trimmedName(Program_Name(program->state().ProgramBuffer[0]));
  QCOMPARE(window->windowTitle(), QStringLiteral("Write Program Chn: 1 : ") + current + QStringLiteral(" to QS"));
  QListWidget* slots = window->slotList();
  QCOMPARE(slots->count(), 128);
  // Each row is the three-digit slot number, two spaces, then that slot's user-bank name; row 5
  // reads "005  " followed by the name.
  QCOMPARE(slots->item(5)->text(),
           QStringLiteral("005  ") + QString::fromStdString(program->session().banks().BankProgramNames(5, UserBank)));
  QCOMPARE(slots->currentRow(), program->session().ProgramWrite_InitialSlot());
  QCOMPARE(window->nameField()->text(), current);
  // The name box limits typing to 15 characters.
  QCOMPARE(window->nameField()->maxLength(), 15);
  QStringList labels;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    labels << label->text();
  }
  QVERIFY(labels.contains(QStringLiteral("Select New Location:")));
  QVERIFY(labels.contains(QStringLiteral("Rename:")));
  QVERIFY(labels.contains(QStringLiteral("P R O G R A M")));

  slots->setCurrentRow(5);
  window->nameField()->setText(QStringLiteral("MyPiano"));
  control<QPushButton>(window, "OK")->click();
  // QTRY_VERIFY keeps the event loop running until the window hides, giving the write to the
  // virtual instrument time to complete before memory is inspected.
  QTRY_VERIFY(!window->isVisible());
  // The stored name comes back padded with spaces to ten characters: "MyPiano" is seven, so three
  // spaces follow.
  QCOMPARE(Program_Name(program->vqs().userMemory().programs[5]), std::string("MyPiano   "));
  QCOMPARE(program->session().banks().BankProgramNames(5, UserBank), std::string("MyPiano   "));
  QVERIFY(!program->state().Windows.ProgramWriteOpen);
  // The status line shows the bank as "UB", then the slot as three digits, then the padded stored
  // name.
  QCOMPARE(program->app().ui().lastStatus(), QStringLiteral("Saved in QS: UB-005  MyPiano   "));
}

// In Mix mode the write uses the selected channel's program. Afterwards the channel is pointed at
// the user-bank slot just written.
void TransfersWriteTest::inMixModeTheChannelThenPlaysTheWrittenProgram() {
  QVERIFY(program->enterMode(QsMode::Mix));
  program->app().mainWindow().Select_Channel(2);
  // Waits until the program of channel 3 has fully arrived, a buffer of ProgramDumpLength bytes,
  // before using the menu.
  QTRY_COMPARE(program->state().ProgramBuffer[2].size(), ProgramDumpLength);
  WriteWindow* window = openFromMenu(*program, "mnuProgramWrite", windows::ProgramWrite);
  QVERIFY(window);
  QVERIFY(window->windowTitle().startsWith(QStringLiteral("Write Program Chn: 3 : ")));
  window->slotList()->setCurrentRow(9);
  window->nameField()->setText(QStringLiteral("Channel 3"));
  control<QPushButton>(window, "OK")->click();
  QTRY_VERIFY(!window->isVisible());
  QCOMPARE(Program_Name(program->vqs().userMemory().programs[9]), std::string("Channel 3 "));
  // After the write, channel index 2 is marked as user bank and its Program parameter holds the
  // written slot, 9.
  QCOMPARE(program->state().ChannelMark[2], std::string("UB"));
  const auto& channel = program->session().mix().Channels[2];
  QCOMPARE(channel.bank(), UserBank);
  QCOMPARE(int(channel[MixParam::Program]), 9);
}

// Mix write: the list offers 100 slots and starts on the current mix number. After OK the name
// lands in user memory and the current mix number follows the chosen slot.
void TransfersWriteTest::aMixIsWrittenToTheChosenSlot() {
  QVERIFY(program->enterMode(QsMode::Mix));
  WriteWindow* window = openFromMenu(*program, "mnuMixWrite", windows::MixWrite);
  QVERIFY(window && window->isVisible());
  const QString current = trimmedName(program->state().MixName);
  QCOMPARE(window->windowTitle(), QStringLiteral("Write Mix : ") + current + QStringLiteral(" to QS"));
  // 100 rows numbered 000 to 099, unlike the 128 program slots.
  QCOMPARE(window->slotList()->count(), 100);
  QCOMPARE(window->slotList()->currentRow(), program->state().MixNumber);
  QVERIFY(window->slotList()->item(99)->text().startsWith(QStringLiteral("099  ")));
  QCOMPARE(control<QLabel>(window, "Label4")->text(),
           QStringLiteral("To WRITE Mix with All Program edits use Mix Loader window."));
  QCOMPARE(control<QLabel>(window, "Label3")->text(), QStringLiteral("M I X"));

  window->slotList()->setCurrentRow(7);
  window->nameField()->setText(QStringLiteral("MixSeven"));
  control<QPushButton>(window, "OK")->click();
  QTRY_VERIFY(!window->isVisible());
  QCOMPARE(Mix_Name(program->vqs().userMemory().mixes[7]), std::string("MixSeven  "));
  QCOMPARE(program->app().ui().lastStatus(), QStringLiteral("Saved in QS: UB-007  MixSeven  "));
  QCOMPARE(program->state().MixNumber, 7);
}

// The effects write has no name box and starts on slot 0. Slot 9 is first made to differ from the
// edit effects, so matching contents afterwards can only come from the write.
void TransfersWriteTest::effectsAreWrittenToTheChosenSlot() {
  UserMemory memory = UserMemory::defaults();
  // XOR with 0x01 flips the lowest bit of that byte, so stored slot 9 no longer equals the
  // defaults.
  memory.effects[9][20] = static_cast<Byte>(memory.effects[9][20] ^ 0x01);  // unlike the edit effects
  QVERIFY(program->vqs().loadState(Build_DumpAllImage(memory)));
  QVERIFY(program->enterMode(QsMode::Program));
  WriteWindow* window = openFromMenu(*program, "mnuEffectWrite", windows::EffectsWrite);
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->windowTitle(), QStringLiteral("Write Effect to QS"));
  QVERIFY(window->nameField() == nullptr);
  QCOMPARE(window->slotList()->count(), 128);
  QCOMPARE(window->slotList()->currentRow(), 0);
  QCOMPARE(
      window->slotList()->item(3)->text(),
      QStringLiteral("003 FX ") + QString::fromStdString(program->session().banks().BankProgramNames(3, UserBank)));
  QCOMPARE(control<QLabel>(window, "Label3")->text(), QStringLiteral("E F F E C T"));

  window->slotList()->setCurrentRow(9);
  control<QPushButton>(window, "OK")->click();
  QTRY_VERIFY(!window->isVisible());
  const Bytes& written = program->vqs().userMemory().effects[9];
  const Bytes& edited = program->vqs().effectsEditBuffer(QsMode::Program);
  // Only bytes from index 7 onward are compared. The first seven are left out of the check, so a
  // difference there between the stored slot and the edit buffer does not fail the test.
  QCOMPARE(Bytes(written.begin() + 7, written.end()), Bytes(edited.begin() + 7, edited.end()));
}

// Neither Cancel nor Esc may write or leave a write armed. The flag for writing a later received
// program must stay clear, and slot 5 must be unchanged even after a program dump arrives.
void TransfersWriteTest::cancelAndEscWriteNothing() {
  QVERIFY(program->enterMode(QsMode::Program));
  const Bytes before = program->vqs().userMemory().programs[5];
  WriteWindow* window = openFromMenu(*program, "mnuProgramWrite", windows::ProgramWrite);
  QVERIFY(window);
  window->slotList()->setCurrentRow(5);
  control<QPushButton>(window, "Cancel")->click();
  // Cancel hides the window at once, with no waiting needed.
  QVERIFY(!window->isVisible());
  QVERIFY(!program->state().WriteProgramOnReceive);

  window = openFromMenu(*program, "mnuProgramWrite", windows::ProgramWrite);
  QVERIFY(window->isVisible());
  // Esc is sent to the slot list, a child of the window, and must still close the whole window.
  QTest::keyClick(window->slotList(), Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  // A program that arrives later is not written anywhere.
  program->session().Receive_Current(DumpKind::Program);
  // Polls until the app is quiet, so the requested program has had time to arrive and, had a write
  // been armed, to be stored.
  QTRY_VERIFY(quiet(program->app()));
  QCOMPARE(program->vqs().userMemory().programs[5], before);
}

// A letter typed into the slot list plays a note. It does not act as QListWidget's usual keyboard
// search, which would move the current row to an entry starting with that letter. Typing in the
// name box plays nothing.
void TransfersWriteTest::keysTypedIntoTheSlotListPlayNotes() {
  QVERIFY(program->enterMode(QsMode::Program));
  WriteWindow* window = openFromMenu(*program, "mnuProgramWrite", windows::ProgramWrite);
  QVERIFY(window);
  window->slotList()->setCurrentRow(40);
  // Taking the log length first lets channelMessagesReceived count only messages sent after the
  // key press.
  const std::size_t before = program->vqs().log().size();
  QTest::keyClick(window->slotList(), Qt::Key_X, Qt::NoModifier);
  QTRY_COMPARE(channelMessagesReceived(program->vqs(), before).size(), std::size_t(2));
  const std::vector<Bytes> played = channelMessagesReceived(program->vqs(), before);
  // A note-on for key 60 at velocity 100, then the matching note-off.
  QCOMPARE(played[0], (Bytes{0x90, 60, 100}));
  QCOMPARE(played[1], (Bytes{0x80, 60, 0}));
  QCOMPARE(window->slotList()->currentRow(), 40);  // the list did not jump to an entry

  const std::size_t typed = program->vqs().log().size();
  window->nameField()->clear();
  QTest::keyClicks(window->nameField(), QStringLiteral("xcv"));
  QCOMPARE(window->nameField()->text(), QStringLiteral("xcv"));
  // Waits for the app to go quiet, so any note the typing might have sent would already be logged.
  QTRY_VERIFY(quiet(program->app()));
  QVERIFY(channelMessagesReceived(program->vqs(), typed).empty());
  // Cancel closes the window without writing, leaving slot 40 as it was.
  control<QPushButton>(window, "Cancel")->click();
}

PW_GUI_TEST_MAIN(TransfersWriteTest)
#include "transfers_write_test.moc"
