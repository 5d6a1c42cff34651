#pragma once
// The troubleshooting window's logic: the communication check (ask for the global data, wait two seconds, report
// "COMMUNICATION OK" or a checklist) and the program-change check (the same, then a report of the device's global
// settings with an offer to correct General MIDI, MIDI Program Select and the editor's transmit channel).

#include <string>

#include "core/global/global_record.h"
#include "core/util/scheduler.h"
#include "midi/midi_link.h"
#include "session/app_state.h"
#include "session/request_kinds.h"
#include "session/user_interface.h"

namespace pw {

// The session's operations the checks and their fixes call.
class CheckSession {
 public:
  // The question box; the answer also goes to LastAnswer.
  virtual bool Ask(const std::string& text) = 0;
  virtual void Request_Dump(RequestKind kind, int number, bool toPool) = 0;
  virtual void Send_BankSelect(Bank bank) = 0;
  virtual void sendGlobalParamWithoutUndo(int field, int value) = 0;
  virtual void Switch_Mode(QsMode mode) = 0;
  virtual void MidiSetup_Start() = 0;
  virtual void Write_Settings() = 0;

 protected:
  ~CheckSession() = default;
};

// What the checks work with.
struct CheckServices {
  AppState& state;
  const MidiLink& link;  // the device lists the checklist names
  const GlobalRecord& global;
  UserInterface& ui;
  Scheduler& scheduler;
  CheckSession& session;
};

class CommunicationCheck {
 public:
  static constexpr Milliseconds ReplyTimeout{2000};

  explicit CommunicationCheck(CheckServices services);

  // The window's buttons.
  void Communication_Check();  // "Communication Check"
  void ProgramChange_Check();  // "Editor does not change programs automatically on QS"
  void Exit();                 // hides the first panel, else the second, else closes the window
  // The window closes: the troubleshooting ends, so global data that arrives later updates the status indicator
  // again instead of this closed window.
  void Close();

  // Global data arrived while TroubleState is not 0.
  void TQSGlobal();

  // What the window shows.
  const std::string& resultLabel() const { return resultLabel_; }
  const std::string& checklist() const { return checklist_; }  // the first text panel
  bool checklistVisible() const { return checklistVisible_; }
  const std::string& report() const { return report_; }  // the second text panel
  bool reportVisible() const { return reportVisible_; }
  bool running() const { return timer_.isActive(); }

 private:
  bool preliminaryChecks();
  void startWaiting();
  void noReply();
  void buildReport();
  // The question window: OK applies the fix of `state`.
  bool askQuestion(const std::string& text, int state);
  void applyFix(int state);
  void changed();

  CheckServices services_;
  AppState& state_;
  std::string resultLabel_;
  std::string checklist_;
  bool checklistVisible_ = false;
  std::string report_;
  bool reportVisible_ = false;
  bool awaitingReply_ = false;  // a check asked for the global data and has had no reply yet
  SingleTimer timer_;
};

}  // namespace pw
