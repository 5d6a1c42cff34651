// The bank windows against the virtual instrument: `RecPss` fetching the user program bank into the bank tables,
// its interval slider and default panel per kind of bank, closing it mid-way, the current mix started at once; and
// `QSTran` writing a program bank into the instrument's user memory.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "core/files/bank_tables.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "gui/shell/window_names.h"
#include "gui/transfers/bank_receive_window.h"
#include "gui/transfers/bank_transmit_window.h"
#include "transfers_harness.h"
#include "virtualqs/user_memory.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

// Timeout in milliseconds for waits that span a whole bank transfer; the plain QTRY macros give up
// after five seconds.
constexpr int WholeBank = 30000;

// For example, slotName("Bank ", 127) gives "Bank 127"; read back from the bank tables it comes
// out space-padded to ten characters as "Bank 127  ".
std::string slotName(const char* prefix, int slot) { return prefix + std::to_string(slot); }

// Null when no bank receive window has been made yet, or when the registered widget is not a
// BankReceiveWindow.
BankReceiveWindow* receiveWindow(StartedApp& program) {
  return qobject_cast<BankReceiveWindow*>(program.windows().existing(windows::BankReceive));
}

}  // namespace

class TransfersBankTest : public StartedAppSuite {
  Q_OBJECT

 private Q_SLOTS:
  void aUserProgramBankArrivesInTheBankTables();
  void eachKindOfBankKeepsItsOwnInterval();
  void anIntervalBelowItsMinimumIsRaisedWhenTheWindowOpens();
  void closingTheWindowEndsTheReceiveAndKeepsWhatArrived();
  void theCurrentMixStartsAtOnce();
  void aTransmittedProgramBankLandsInTheInstrumentsMemory();
};

void TransfersBankTest::aUserProgramBankArrivesInTheBankTables() {
  // Every user slot gets a program with a distinct name and its own slot number, so a program
  // landing in the wrong slot fails the comparison at the end.
  UserMemory memory = UserMemory::defaults();
  for (int slot = 0; slot < UserPrograms; ++slot) {
    memory.programs[static_cast<std::size_t>(slot)] = namedProgram(slotName("Bank ", slot), slot);
  }
  // Puts the virtual instrument into this known state before anything is asked of it.
  QVERIFY(program->vqs().loadState(Build_DumpAllImage(memory)));

  // This only opens the window; for a program bank nothing is requested until Start is clicked.
  program->session().Receive_Bank(ReceivePrograms, UserBank);
  BankReceiveWindow* window = receiveWindow(*program);
  QVERIFY(window && window->isVisible());
  QCOMPARE(window->windowModality(), Qt::ApplicationModal);
  // The number in the title is the bank's: the user bank shows 0, and Bank(2) shows "(2)" in the
  // next test.
  QCOMPARE(window->windowTitle(), QStringLiteral("Receive Program Bank (0)"));
  // The label reads ten times the slider value in milliseconds, so the user program bank's 2 shows
  // as 20 mS.
  QCOMPARE(window->intervalSlider()->value(), 2);
  QCOMPARE(window->intervalLabel()->text(), QStringLiteral("20 mS"));
  QCOMPARE(window->intervalLabel()->toolTip(), QStringLiteral("Interval for User Program Bank"));
  auto* start = control<QPushButton>(window, "cmdStart");
  QVERIFY(start->isVisible());

  // Slider value 1 is 10 mS, which keeps 128 programs well inside WholeBank.
  window->intervalSlider()->setValue(1);  // as fast as it goes
  start->click();
  // The window closing on its own is the sign that the receive has finished.
  QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), WholeBank);
  const ReceivePool& pool = program->session().pool();
  QVERIFY(pool.PoolComplete);
  QCOMPARE(pool.PoolKind, int(PoolIdle));
  BankTables& banks = program->session().banks();
  for (int slot = 0; slot < UserPrograms; ++slot) {
    // Each slot is compared byte for byte with the dump the instrument held.
    QCOMPARE(banks.BankPrograms(slot, UserBank), memory.programs[static_cast<std::size_t>(slot)]);
  }
  QCOMPARE(banks.BankProgramNames(127, UserBank), std::string("Bank 127  "));
}

void TransfersBankTest::eachKindOfBankKeepsItsOwnInterval() {
  Session& session = program->session();
  session.Receive_Bank(ReceiveMixes, UserBank);
  BankReceiveWindow* window = receiveWindow(*program);
  QCOMPARE(window->windowTitle(), QStringLiteral("Receive Mix Bank (0)"));
  QCOMPARE(window->intervalLabel()->toolTip(), QStringLiteral("Interval for Mix Banks"));
  QCOMPARE(window->intervalSlider()->accessibleName(), QStringLiteral("Interval for Mix Banks"));
  // The slider writes straight into the state, in milliseconds rather than slider steps: 3 becomes
  // 30.
  window->intervalSlider()->setValue(3);
  QCOMPARE(window->intervalLabel()->text(), QStringLiteral("30 mS"));
  QCOMPARE(program->state().TransferInterval[TransferMixes], 30);
  window->close();
  QVERIFY(!window->isVisible());

  // Another kind has its own interval; the mixes' comes back with them.
  session.Receive_Bank(ReceiveEffects, Bank(2));
  // The same window object is reused and retitled for the new kind and bank.
  QCOMPARE(window->windowTitle(), QStringLiteral("Receive FX Bank (2)"));
  QCOMPARE(window->intervalLabel()->toolTip(), QStringLiteral("Interval for Effect Banks"));
  // The effects interval stays at its own 10 mS, untouched by the mixes' 30.
  QCOMPARE(window->intervalSlider()->value(), 1);
  window->close();
  session.Receive_Bank(ReceivePrograms, Bank(3));
  // Preset and card program banks share one interval, here at 50 mS, unlike the user program
  // bank's.
  QCOMPARE(window->intervalLabel()->toolTip(), QStringLiteral("Interval for Preset and Card Banks"));
  QCOMPARE(window->intervalLabel()->text(), QStringLiteral("50 mS"));
  window->close();
  session.Receive_Bank(ReceiveMixes, UserBank);
  // Back on mixes, the 30 mS chosen earlier is shown again.
  QCOMPARE(window->intervalSlider()->value(), 3);

  // The default panel puts the kind's own default back.
  auto* defaults = control<QToolButton>(window, "Picture1");
  QCOMPARE(defaults->toolTip(), QStringLiteral("Set interval Default"));
  defaults->click();
  // Mixes default to 10 mS, while the user program bank opened at 20 mS.
  QCOMPARE(window->intervalSlider()->value(), 1);
  QCOMPARE(window->intervalLabel()->text(), QStringLiteral("10 mS"));
  QCOMPARE(program->state().TransferInterval[TransferMixes], 10);
  window->close();
}

void TransfersBankTest::anIntervalBelowItsMinimumIsRaisedWhenTheWindowOpens() {
  program->state().TransferInterval[TransferMixes] = 5;  // as a settings file may say
  program->session().Receive_Bank(ReceiveMixes, UserBank);
  BankReceiveWindow* window = receiveWindow(*program);
  // Opening the window raised the stored value itself, not only what is shown: 5 became the mixes'
  // minimum of 10.
  QCOMPARE(program->state().TransferInterval[TransferMixes], 10);
  QCOMPARE(window->intervalLabel()->text(), QStringLiteral("10 mS"));
  window->close();
}

void TransfersBankTest::closingTheWindowEndsTheReceiveAndKeepsWhatArrived() {
  program->session().Receive_Bank(ReceivePrograms, UserBank);
  BankReceiveWindow* window = receiveWindow(*program);
  control<QPushButton>(window, "cmdStart")->click();
  // Waits until the transfer is past its second item, so the close below lands mid-transfer.
  QTRY_VERIFY(program->session().pool().PoolIndex > 2);
  // Escape closes the window just as the close box would.
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!window->isVisible());
  // After the close, the link no longer routes replies into the pool, the pool is idle and the
  // window is no longer marked open.
  QVERIFY(!program->state().Link.ReceiveToPool);
  QCOMPARE(program->session().pool().PoolKind, int(PoolIdle));
  QVERIFY(!program->state().Windows.BankReceiveOpen);
  // What arrived before the close is kept apart, item for item as the instrument holds it.
  const auto& partial = program->session().pool().partialResult();
  QVERIFY(partial);
  QVERIFY(partial->receivedCount() >= 2);
  const UserMemory memory = program->vqs().userMemory();
  // Items are indexed by slot; an empty item never arrived and is skipped.
  for (std::size_t slot = 0; slot < partial->items.size(); ++slot) {
    const Bytes& item = partial->items[slot];
    if (item.empty()) continue;
    // On failure the slot number is printed.
    QVERIFY2(sameDumpContent(item, memory.programs[slot]), qPrintable(QString::number(slot)));
  }
  // Only messages logged after this point are checked below.
  const std::size_t logged = program->vqs().log().size();
  // The answer to the last request may still come; no timer is left to ask for more.
  QTRY_VERIFY(quiet(program->app()));
  QVERIFY(receivedByInstrument(program->vqs(), logged).empty());
}

void TransfersBankTest::theCurrentMixStartsAtOnce() {
  // The instrument is put in Mix mode before its current mix is fetched.
  QVERIFY(program->enterMode(QsMode::Mix));
  program->session().Receive_Bank(ReceiveCurrentMix, UserBank);
  BankReceiveWindow* window = receiveWindow(*program);
  QCOMPARE(window->windowTitle(), QStringLiteral("Receive Mix+Programs+FX"));
  // There is no Start button; the transfer begins as soon as the window opens.
  QVERIFY(!control<QPushButton>(window, "cmdStart")->isVisible());
  QCOMPARE(window->intervalLabel()->toolTip(), QStringLiteral("Interval between programs"));
  QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), WholeBank);
  QVERIFY(program->session().pool().PoolComplete);
  // The effects part of the dump fills the buffer to its full length.
  QCOMPARE(program->state().EffectsBuffer.size(), EffectsDumpLength);
}

void TransfersBankTest::aTransmittedProgramBankLandsInTheInstrumentsMemory() {
  BankTables& banks = program->session().banks();
  (void)banks.Open_BankCache(UserBank);
  for (int slot = 0; slot < UserPrograms; ++slot) {
    // Each program is addressed to slot (slot * 7) % 128, so most carry a number different from
    // their place: slot 1 carries 7, and slot 20 carries 140 % 128 = 12.
    QVERIFY(banks.setProgram(UserBank, slot, namedProgram(slotName("Sent ", slot), (slot * 7) % 128)).ok());
  }
  QVERIFY(program->session().Transmit_Bank(TransmitPrograms, UserBank));
  auto* window = qobject_cast<BankTransmitWindow*>(program->windows().existing(windows::BankTransmit));
  QVERIFY(window && window->isVisible());
  // For a bank transmit the title is the program's name, not the kind of bank.
  QCOMPARE(window->windowTitle(), QStringLiteral("QS Patchwright"));
  QCOMPARE(window->windowModality(), Qt::ApplicationModal);
  // A program bank transmit offers only the program box, ticked; the effect and mix boxes are
  // cleared and disabled.
  QVERIFY(window->programsBox()->isChecked() && window->programsBox()->isEnabled());
  QVERIFY(!window->effectsBox()->isChecked() && !window->effectsBox()->isEnabled());
  QVERIFY(!window->mixesBox()->isChecked() && !window->mixesBox()->isEnabled());
  QCOMPARE(window->programsBox()->text(), QStringLiteral("Program Bank Data"));
  QCOMPARE(window->effectsBox()->text(), QStringLiteral("Effect Bank Data"));
  QCOMPARE(window->mixesBox()->text(), QStringLiteral("Mix Bank Data"));

  control<QPushButton>(window, "cmdStart")->click();
  // These are checked before the event loop runs again: right after Start, the button is still
  // enabled, the bar is at 0 and the status is blank.
  QVERIFY(control<QPushButton>(window, "cmdStart")->isEnabled());
  QCOMPARE(control<QProgressBar>(window, "ProgressBar1")->value(), 0);
  QCOMPARE(control<QLabel>(window, "lblStatus")->text(), QString());
  // Each program went to the slot of its place in the bank, whatever number it carried before.
  QTRY_COMPARE(Program_Name(program->vqs().userMemory().programs[127]), std::string("Sent 127  "));
  for (int slot = 0; slot < UserPrograms; ++slot) {
    // Only names are compared, so the number each dump carried plays no part.
    QCOMPARE(Program_Name(program->vqs().userMemory().programs[static_cast<std::size_t>(slot)]),
             Program_Name(namedProgram(slotName("Sent ", slot), slot)));
  }
  control<QPushButton>(window, "cmdExit")->click();
  QVERIFY(!window->isVisible());
  // Exit also clears the window's open flag in the state.
  QVERIFY(!program->state().Windows.BankTransmitOpen);
}

PW_GUI_TEST_MAIN(TransfersBankTest)
#include "transfers_bank_test.moc"
