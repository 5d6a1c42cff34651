// Troubleshooting: whether the instrument answers at all, and why it may not follow the editor's program changes.
#include "session/communication_check.h"

#include "core/global/global_fields.h"
#include "session/session.h"

namespace pw {

namespace {

std::string programSelectText(int value) {
  if (value == 0) return "Channel: OFF";
  if (value == 1) return "Channel: ON";
  return "Channel: " + std::to_string(value - 1);
}

std::string listEntry(const std::vector<std::string>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : std::string{};
}

}  // namespace

CommunicationCheck::CommunicationCheck(Session& session) : session_(session), timer_(session.scheduler()) {}

void CommunicationCheck::changed() { session_.notify(CoreEvent::TroubleshootingChanged); }

bool CommunicationCheck::askQuestion(const std::string& text, int state) {
  session_.state().TroubleState = state;
  const bool ok = session_.Ask(text);
  if (ok) {
    applyFix(state);
  }
  return ok;
}

bool CommunicationCheck::preliminaryChecks() {
  AppState& state = session_.state();
  MidiLink& link = session_.link();
  if (link.InputDevices().empty()) {
    askQuestion(std::string("Midi IN Interface not selected in Midi Setup!") + NEWLINE + NEWLINE +
                    "Select Midi IN Interface QS is connected to.",
                TroubleSelectInput);
    state.Windows.TroubleshootingOpen = false;
    changed();
    return false;
  }
  if (link.OutputDevices().empty()) {
    askQuestion(std::string("Midi OUT Interface not selected in Midi Setup!") + NEWLINE + NEWLINE +
                    "Select Midi OUT Interface QS is connected to.",
                TroubleSelectOutput);
    state.Windows.TroubleshootingOpen = false;
    changed();
    return false;
  }
  const int checking = state.TroubleState;
  if (!state.Link.MidiInQsEnabled) {
    if (askQuestion(std::string("Midi IN Interface not enabled in Midi Setup!") + NEWLINE + NEWLINE + "Enable Midi IN?",
                    TroubleEnableInput)) {
      return false;  // the fix has started a check of its own
    }
    state.TroubleState = checking;
  }
  if (!state.Link.MidiOutQsEnabled) {
    if (askQuestion(
            std::string("Midi OUT Interface not enabled in Midi Setup!") + NEWLINE + NEWLINE + "Enable Midi OUT?",
            TroubleProgramChangeCheck)) {
      return false;
    }
    state.TroubleState = checking;
  }
  return true;
}

void CommunicationCheck::startWaiting() {
  session_.ui().Set_Busy(true);
  awaitingReply_ = true;
  timer_.startOneShot(ReplyTimeout, [this] { noReply(); });
  session_.state().LastAnswer = 0;
  session_.Request_Dump(RequestGlobal);
  changed();
}

void CommunicationCheck::Communication_Check() {
  AppState& state = session_.state();
  state.Windows.TroubleshootingOpen = true;
  state.TroubleState = TroubleCommunicationCheck;
  resultLabel_ = " NO COMMUNICATION!";
  changed();
  if (preliminaryChecks()) {
    startWaiting();
  }
}

void CommunicationCheck::ProgramChange_Check() {
  AppState& state = session_.state();
  state.Windows.TroubleshootingOpen = true;
  state.Windows.ProgramMixerOpen = false;
  state.TroubleState = TroubleProgramChangeCheck;
  resultLabel_ = " NO COMMUNICATION!";
  changed();
  if (!preliminaryChecks()) {
    return;
  }
  startWaiting();
  if (state.mixMode()) {
    session_.Switch_Mode(QsMode::Program);
  }
  const int bank = state.mixMode() ? state.MixBank : state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)];
  session_.Send_BankSelect(bank);
  if (state.EditorHandlesProgramSelect) {
    session_.sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, 1);
  }
}

void CommunicationCheck::TQSGlobal() {
  timer_.stop();
  checklistVisible_ = false;
  resultLabel_ = " COMMUNICATION OK";
  const bool answered = awaitingReply_;
  awaitingReply_ = false;
  session_.ui().Set_Busy(false);
  changed();
  // A second reply to the same check (a mode switch asks for the global data too) only confirms the label.
  if (answered && session_.state().TroubleState == TroubleProgramChangeCheck) {
    buildReport();
  }
}

void CommunicationCheck::noReply() {
  const MidiLink& link = session_.link();
  const MidiLinkState& ports = session_.state().Link;
  const std::string gap = std::string(NEWLINE) + NEWLINE;
  checklist_ = "     NO MIDI COMMUNICATION!" + gap + "- Check Midi cables attached to QS" + gap +
               "- Check if QS Midi OUT is connected to " + listEntry(link.InputDevices(), ports.MidiInQsDevice) + gap +
               "- Check if QS Midi IN is connected to " + listEntry(link.OutputDevices(), ports.MidiOutQsDevice) + gap +
               "- If Alesis Serial Interface (QS6, QS7, QS8 and QSR only) is used" + NEWLINE +
               "       Try to lower transfer Speed." + gap +
               "- Are there any other Midi Program Applications currently running?" + NEWLINE +
               "       If YES close all Midi applications and run QS Patchwright again." + NEWLINE +
               "- Press STOP and START in Midi to Reset MIDI." + NEWLINE;
  checklistVisible_ = true;
  session_.ui().Set_Busy(false);
  changed();
}

void CommunicationCheck::buildReport() {
  const GlobalRecord& global = session_.global();
  const AppState& state = session_.state();
  const int generalMidi = global[GlobalParam::GeneralMidi];
  const int programSelect = global[GlobalParam::ProgramSelect];
  const int mixGroup = global[GlobalParam::MixGroupChannel];
  const std::string nl = NEWLINE;
  std::string text = "  Current QS Global Settings:" + nl + nl;
  text += "  - QS Mode: Program / General Midi: " + std::string(generalMidi == 1 ? "ON" : "OFF") + nl;
  text += "  - Midi Program Select " + programSelectText(programSelect) + nl;
  text +=
      "  - Mix Group " + (mixGroup == 0 ? std::string("Channel: OFF") : "Channel: " + std::to_string(mixGroup)) + nl;
  text += "  - Global PATCHWRIGHT Transmit Channel :" + std::to_string(state.GlobalChannel + 1) + nl + nl;
  text += "  Comments:" + nl + nl;
  struct Finding {
    std::string question;
    int state;
  };
  std::vector<Finding> findings;
  if (generalMidi == 1) {
    text += "  For editing General Midi should be switched OFF" + nl;
    findings.push_back({"Switch General Midi OFF?", TroubleGeneralMidi});
  }
  if (programSelect != 1) {
    text += "  Midi Program Select should be ON - Not " + programSelectText(programSelect) + nl;
    findings.push_back({"Set Midi Program Select to ON?", TroubleProgramSelect});
  }
  if (state.GlobalChannel != 0) {
    text += "  Global PATCHWRIGHT Transmit Channel" + std::to_string(state.GlobalChannel + 1) + nl;
    findings.push_back({"Set Global PATCHWRIGHT Transmit Channel to ch.1?", TroubleTransmitChannel});
  }
  if (findings.empty()) {
    text +=
        "  Settings OK" + nl + nl +
        "  If Still QS does not change Programs correctly, Change midi Channel on QS using <MIDI CH> button to match "
        "PATCHWRIGHT Transmit Channel! " +
        nl + nl;
  }
  report_ = text;
  reportVisible_ = true;
  changed();
  // Each fix runs the check again, which reports anew: one accepted fix ends this report's questions.
  for (const Finding& finding : findings) {
    if (askQuestion(finding.question, finding.state)) {
      break;
    }
  }
}

void CommunicationCheck::applyFix(int state) {
  AppState& app = session_.state();
  switch (state) {
    case TroubleEnableInput:
      app.Link.MidiInQsEnabled = true;
      session_.MidiSetup_Start();
      Communication_Check();
      break;
    case TroubleProgramChangeCheck:
      app.Link.MidiOutQsEnabled = true;
      session_.MidiSetup_Start();
      Communication_Check();
      break;
    case TroubleGeneralMidi:
      session_.sendGlobalParamWithoutUndo(GlobalParam::GeneralMidi, 0);
      ProgramChange_Check();
      break;
    case TroubleProgramSelect:
      if (app.EditorHandlesProgramSelect) {
        session_.sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, 1);
      }
      ProgramChange_Check();
      break;
    case TroubleTransmitChannel:
      app.GlobalChannel = 0;
      ProgramChange_Check();
      session_.Write_Settings();
      break;
    default: break;
  }
}

void CommunicationCheck::Exit() {
  if (checklistVisible_) {
    checklistVisible_ = false;
  } else if (reportVisible_) {
    reportVisible_ = false;
  } else {
    session_.state().Windows.TroubleshootingOpen = false;
  }
  changed();
}

}  // namespace pw
