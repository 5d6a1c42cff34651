/*
 * Registers the MIDI setup, last-command, send-queue, three write, bank transmit and receive,
 * troubleshooting and question windows with the shell's window registry, each with a factory and,
 * for six of the ten, a setter that mirrors its open state into the session's window flags. It
 * then wraps the user interface's runModal so that troubleshooting questions appear in the
 * question window. Finally it listens to the core events, so the bank windows are prepared and
 * shown, and the send-queue window follows the queue, when the session raises them.
 */
#include "gui/transfers/transfer_windows.h"

#include <QPointer>

#include "session/session.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/main_window.h"
#include "gui/shell/message_boxes.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/transfers/bank_receive_window.h"
#include "gui/transfers/bank_transmit_window.h"
#include "gui/transfers/last_command_window.h"
#include "gui/transfers/midi_setup_window.h"
#include "gui/transfers/send_queue_window.h"
#include "gui/transfers/troubleshooting_window.h"
#include "gui/transfers/write_window.h"

namespace pw::gui {

namespace {

// The states in which the troubleshooting asks its own questions (each names the fix OK applies).
bool asksTroubleshootingQuestion(const AppState& state) {
  // Questions go to the question window only while the troubleshooting window's open flag is set;
  // otherwise the plain box is used.
  if (!state.Windows.TroubleshootingOpen) {
    return false;
  }
  // Only these trouble states ask a question; any other state falls back to the plain box, even
  // with the window open.
  switch (state.TroubleState) {
    case TroubleEnableInput:
    case TroubleProgramChangeCheck:
    case TroubleSelectInput:
    case TroubleSelectOutput:
    case TroubleGeneralMidi:
    case TroubleProgramSelect:
    case TroubleTransmitChannel: return true;
    default: return false;
  }
}

// One helper serves all three write windows: the member pointer picks which WindowFlags field
// setOpen writes, e.g. &WindowFlags::MixWriteOpen for the mix window. create keeps its own copy of
// the Shell, while setOpen holds the session by reference.
void registerWriteWindow(Shell& shell, DumpKind kind, const QString& name, bool WindowFlags::*flag) {
  Session& session = shell.session;
  shell.windows.addWindow(
      {.name = name,
       .create = [shell, kind](QWidget* parent) -> QWidget* { return new WriteWindow(kind, shell, parent); },
       .setOpen = [&session, flag](bool open) { session.state().Windows.*flag = open; }});
}

void askTroubleQuestionsInTheirWindow(Shell& shell) {
  Session& session = shell.session;
  // The user interface outlives the windows: once they are gone, questions take the plain box again.
  QPointer<WindowRegistry> registry = &shell.windows;
  // previous is whatever runModal is installed at this moment; the wrapper chains to it, so a
  // replacement installed earlier still answers, now for the question window instead of the box.
  auto previous = shell.ui.runModal;
  shell.ui.runModal = [previous, &session, registry](QDialog& box) {
    const auto* question = qobject_cast<const QuestionBox*>(&box);
    // Three conditions: the dialog is a QuestionBox, the registry still exists (the QPointer turns
    // null once it is destroyed), and the state asks one of the troubleshooting's questions.
    if (question != nullptr && registry && asksTroubleshootingQuestion(session.state())) {
      // When no question window can be had, control falls through to the original box below.
      if (auto* window = registry->windowAs<TroubleQuestionWindow>(windows::TroubleMessage)) {
        // The box's text is copied into the question window, and that window's exec result is
        // returned as the answer to the box.
        window->setQuestion(question->text());
        return previous ? previous(*window) : window->exec();
      }
    }
    // Without an earlier handler the dialog simply runs its own exec.
    return previous ? previous(box) : box.exec();
  };
}

}  // namespace

void registerTransferWindows(Shell& shell) {
  Session& session = shell.session;
  WindowRegistry& registry = shell.windows;
  AppState& state = session.state();

  registry.addWindow({.name = windows::MidiSetup,
                      .create = [shell](QWidget* parent) -> QWidget* { return new MidiSetupWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.MidiSetupOpen = open; }});
  // The window gets a function rather than the text, so each call reads the session's
  // LastSysExSent at that moment.
  registry.addWindow({.name = windows::LastCommand, .create = [&session](QWidget* parent) -> QWidget* {
                        return new LastCommandWindow([&session] { return session.LastSysExSent(); }, parent);
                      }});
  // There is no setOpen here, so the send-queue window's open state is not mirrored into the
  // flags, and its geometry is not remembered.
  registry.addWindow({.name = windows::SendQueue,
                      .create = [shell](QWidget* parent) -> QWidget* {
                        return new SendQueueWindow(shell.session.sendQueue(), shell.ui, parent);
                      },
                      .rememberGeometry = false});
  registerWriteWindow(shell, DumpKind::Program, windows::ProgramWrite, &WindowFlags::ProgramWriteOpen);
  registerWriteWindow(shell, DumpKind::Mix, windows::MixWrite, &WindowFlags::MixWriteOpen);
  registerWriteWindow(shell, DumpKind::Effects, windows::EffectsWrite, &WindowFlags::EffectsWriteOpen);
  registry.addWindow({.name = windows::BankTransmit,
                      .create = [shell](QWidget* parent) -> QWidget* { return new BankTransmitWindow(shell, parent); },
                      .setOpen = [&state](bool open) { state.Windows.BankTransmitOpen = open; }});
  // The receive pool keeps its window's flag itself: it opens with the pool and closes with it.
  registry.addWindow({.name = windows::BankReceive,
                      .create = [shell](QWidget* parent) -> QWidget* { return new BankReceiveWindow(shell, parent); }});
  registry.addWindow(
      {.name = windows::Troubleshooting,
       .create = [shell](QWidget* parent) -> QWidget* { return new TroubleshootingWindow(shell, parent); },
       .setOpen = [&state](bool open) { state.Windows.TroubleshootingOpen = open; }});
  registry.addWindow({.name = windows::TroubleMessage,
                      .create = [](QWidget* parent) -> QWidget* { return new TroubleQuestionWindow(parent); },
                      .rememberGeometry = false});
  // From here on, every modal dialog the user interface runs passes through the wrapper.
  askTroubleQuestionsInTheirWindow(shell);

  // Windows the session opens when its work needs them.
  QObject::connect(&shell.ui, &QtUserInterface::coreEvent, &shell.mainWindow, [&session, &registry](CoreEvent event) {
    // The main window is the connection's context object, so Qt drops this handler when the main
    // window is destroyed.
    switch (event) {
      case CoreEvent::BankReceiveOpened:
        // Prepare runs before show, so the window is filled before it appears; when windowAs
        // yields null, both calls are skipped.
        if (auto* window = registry.windowAs<BankReceiveWindow>(windows::BankReceive)) {
          window->Prepare();
          registry.show(windows::BankReceive);
        }
        break;
      case CoreEvent::BankTransmitOpened:
        if (auto* window = registry.windowAs<BankTransmitWindow>(windows::BankTransmit)) {
          window->Prepare();
          registry.show(windows::BankTransmit);
        }
        break;
      case CoreEvent::QueueProgress:
        // With the queue idle, Follow is reached only if the window already exists, so an open
        // window still sees the last progress event and can close.
        if (session.sendQueue().sending() || registry.existing(windows::SendQueue) != nullptr) {
          if (auto* window = registry.windowAs<SendQueueWindow>(windows::SendQueue)) {
            window->Follow();
          }
        }
        break;
      default: break;
    }
  });
}

}  // namespace pw::gui
