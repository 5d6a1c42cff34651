/*
 * Puts the transfer windows in their pictured states without shooting them. It makes the virtual
 * instrument drop every reply while a communication check runs, waits for the checklist, and then
 * restores normal replies. It fills in the troubleshooting question and gives the user bank the
 * names of preset bank 1. It starts a bank transmit and a bank receive, and writes fixed progress
 * values into their windows and into the send queue window.
 */
#include "transfer_pictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <functional>

#include "core/files/bank_tables.h"
#include "core/files/file_kinds.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "gui/app/application.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/transfers/troubleshooting_window.h"
#include "session/session.h"
#include "virtualqs/virtual_qs.h"

namespace pw::gui {

namespace {

// An upper bound in milliseconds; waitUntil returns as soon as the checklist shows.
constexpr int ChecklistWait = 4000;

// Unlike a fixed settle, this stops as soon as done() is true. On timeout it returns without any
// report, and the staging goes on.
void waitUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

// The user bank carries the names of the first preset bank, as a user bank full of sounds would.
void nameTheUserBank(BankTables& banks) {
  (void)banks.Open_BankCache(UserBank);
  // Every user program is renamed after its slot in bank 1 and written back. A mix is written back
  // only when Rename_Mix reports success.
  constexpr Bank NamesFrom{1};
  for (int slot = 0; slot < int(ProgramSlots); ++slot) {
    Bytes program = banks.BankPrograms(slot, UserBank);
    Rename_Program(banks.BankProgramNames(slot, NamesFrom), program);
    (void)banks.setProgram(UserBank, slot, program);
  }
  for (int slot = 0; slot < int(MixSlots); ++slot) {
    Bytes mix = banks.BankMixes(slot, UserBank);
    if (Rename_Mix(banks.BankMixNames(slot, NamesFrom), mix)) {
      (void)banks.setMix(UserBank, slot, mix);
    }
  }
}

// Does nothing for a null window. A missing bar or label is skipped, and an empty status leaves
// the label's text as it was. For example, 57 and 128 fill the bar to 57 of 128.
void showProgress(QWidget* window, int value, int maximum, const QString& status) {
  if (window == nullptr) {
    return;
  }
  if (auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))) {
    bar->setMaximum(maximum);
    bar->setValue(value);
  }
  auto* line = window->findChild<QLabel*>(QStringLiteral("lblStatus"));
  if (line != nullptr && !status.isEmpty()) {
    line->setText(status);
  }
}

}  // namespace

void stageTransferWindowsForPictures(Application& app) {
  Session& session = app.session();
  WindowRegistry& windows = app.mainWindow().registry();

  // A check the instrument does not answer: after two seconds the checklist.
  if (VirtualQs* vqs = app.virtualQs(); vqs != nullptr && windows.window(windows::Troubleshooting) != nullptr) {
    vqs->setFaults(ReplyFaultOptions{.dropEvery = 1});
    session.troubleshooting().Communication_Check();
    waitUntil([&session] { return session.troubleshooting().checklistVisible(); }, ChecklistWait);
    // Default options bring replies back, so the stages after this one talk to an answering
    // instrument.
    vqs->setFaults(ReplyFaultOptions{});
  }
  if (auto* question = windows.windowAs<TroubleQuestionWindow>(windows::TroubleMessage)) {
    question->setQuestion(QStringLiteral("Midi IN Interface not enabled in Midi Setup!\r\n\r\nEnable Midi IN?"));
  }

  nameTheUserBank(session.banks());

  // Transmit progress is written only when Transmit_Bank returns true; receive progress is written
  // whatever Receive_Bank does.
  if (session.Transmit_Bank(TransmitAll, UserBank)) {
    showProgress(windows.existing(windows::BankTransmit), 57, 128, QStringLiteral("Transmitting Program: 57"));
  }
  session.Receive_Bank(ReceivePrograms, UserBank);
  showProgress(windows.existing(windows::BankReceive), 42, 127, QStringLiteral("Received User Program : 43"));

  showProgress(windows.window(windows::SendQueue), 8, 20, {});
}

}  // namespace pw::gui
