#pragma once
// The troubleshooting window's logic: the communication check (ask for the global data, wait two seconds, report
// "COMMUNICATION OK" or a checklist) and the program-change check (the same, then a report of the device's global
// settings with an offer to correct General MIDI, MIDI Program Select and the editor's transmit channel).

#include <string>

#include "session/app_state.h"
#include "core/util/scheduler.h"

namespace pw {

class Session;

class CommunicationCheck {
 public:
  static constexpr Milliseconds ReplyTimeout{2000};

  explicit CommunicationCheck(Session& session);

  // The window's buttons.
  void Communication_Check();  // "Communication Check"
  void ProgramChange_Check();  // "Editor does not change programs automatically on QS"
  void Exit();                 // hides the first panel, else the second, else closes the window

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

  Session& session_;
  std::string resultLabel_;
  std::string checklist_;
  bool checklistVisible_ = false;
  std::string report_;
  bool reportVisible_ = false;
  bool awaitingReply_ = false;  // a check asked for the global data and has had no reply yet
  SingleTimer timer_;
};

}  // namespace pw
