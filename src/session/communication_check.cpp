// Troubleshooting: whether the instrument answers at all, and why it may not follow the editor's program changes.
#include "session/communication_check.h"

#include "core/global/global_fields.h"

namespace pw {

namespace {

// Program Select values are 0 for OFF, 1 for ON, and anything higher for the channel one below it;
// 5 gives "Channel: 4".
std::string programSelectText(int value) {
  if (value == 0) return "Channel: OFF";
  if (value == 1) return "Channel: ON";
  return "Channel: " + std::to_string(value - 1);
}

// Out-of-range indexes, negatives included, give an empty name in the checklist.
std::string listEntry(const std::vector<std::string>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : std::string{};
}

}  // namespace

// state_ refers to the same AppState as services.state; the reply timer runs on the scheduler.
CommunicationCheck::CommunicationCheck(CheckServices services)
    : services_(services), state_(services.state), timer_(services.scheduler) {}

void CommunicationCheck::changed() { services_.ui.Notify(CoreEvent::TroubleshootingChanged); }

// TroubleState is set before asking and stays set after a refusal, so callers that go on must
// restore it. On OK the fix may start a new check.
bool CommunicationCheck::askQuestion(const std::string& text, int state) {
  state_.TroubleState = state;
  const bool ok = services_.session.Ask(text);
  if (ok) {
    applyFix(state);
  }
  return ok;
}

// When a device list is empty, the check ends after the question, because applyFix has no case for
// TroubleSelectInput or TroubleSelectOutput. For a disabled port, OK enables the port and restarts
// the whole check, so this run stops. A refusal goes on with the port still disabled.
bool CommunicationCheck::preliminaryChecks() {
  const MidiLink& link = services_.link;
  if (link.InputDevices().empty()) {
    askQuestion(std::string("Midi IN Interface not selected in Midi Setup!") + NEWLINE + NEWLINE +
                    "Select Midi IN Interface QS is connected to.",
                TroubleSelectInput);
    Close();
    return false;
  }
  if (link.OutputDevices().empty()) {
    askQuestion(std::string("Midi OUT Interface not selected in Midi Setup!") + NEWLINE + NEWLINE +
                    "Select Midi OUT Interface QS is connected to.",
                TroubleSelectOutput);
    Close();
    return false;
  }
  const int checking = state_.TroubleState;
  if (!state_.Link.MidiInQsEnabled) {
    if (askQuestion(std::string("Midi IN Interface not enabled in Midi Setup!") + NEWLINE + NEWLINE + "Enable Midi IN?",
                    TroubleEnableInput)) {
      return false;  // the fix has started a check of its own
    }
    state_.TroubleState = checking;
  }
  if (!state_.Link.MidiOutQsEnabled) {
    // Output uses TroubleProgramChangeCheck because that is the state applyFix answers by enabling
    // MIDI OUT.
    if (askQuestion(
            std::string("Midi OUT Interface not enabled in Midi Setup!") + NEWLINE + NEWLINE + "Enable Midi OUT?",
            TroubleProgramChangeCheck)) {
      return false;
    }
    state_.TroubleState = checking;
  }
  return true;
}

// The timer starts before the request, so a quick reply's TQSGlobal finds it running and can stop
// it. If no reply comes within ReplyTimeout (2000 ms), noReply shows the checklist.
void CommunicationCheck::startWaiting() {
  services_.ui.Set_Busy(true);
  awaitingReply_ = true;
  timer_.startOneShot(ReplyTimeout, [this] { noReply(); });
  state_.LastAnswer = 0;
  services_.session.Request_Dump(RequestGlobal, 0, false);
  changed();
}

void CommunicationCheck::Communication_Check() {
  state_.Windows.TroubleshootingOpen = true;
  state_.TroubleState = TroubleCommunicationCheck;
  // The label starts at failure, and only a reply replaces it.
  resultLabel_ = " NO COMMUNICATION!";
  changed();
  if (preliminaryChecks()) {
    startWaiting();
  }
}

void CommunicationCheck::ProgramChange_Check() {
  state_.Windows.TroubleshootingOpen = true;
  state_.Windows.ProgramMixerOpen = false;
  state_.TroubleState = TroubleProgramChangeCheck;
  resultLabel_ = " NO COMMUNICATION!";
  changed();
  if (!preliminaryChecks()) {
    return;
  }
  startWaiting();
  if (state_.mixMode()) {
    services_.session.Switch_Mode(QsMode::Program);
  }
  // The mode is read again after the switch to choose between the mix bank and the current
  // channel's bank.
  const Bank bank =
      state_.mixMode() ? state_.MixBank : state_.ChannelBank[static_cast<std::size_t>(state_.CurrentChannel)];
  services_.session.Send_BankSelect(bank);
  if (state_.EditorHandlesProgramSelect) {
    // The value 1 is ON, the setting the report expects.
    services_.session.sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, 1);
  }
}

void CommunicationCheck::TQSGlobal() {
  // Stops noReply from showing the checklist for a check that has been answered.
  timer_.stop();
  checklistVisible_ = false;
  resultLabel_ = " COMMUNICATION OK";
  const bool answered = awaitingReply_;
  awaitingReply_ = false;
  services_.ui.Set_Busy(false);
  changed();
  // A second reply to the same check (a mode switch asks for the global data too) only confirms the label.
  if (answered && state_.TroubleState == TroubleProgramChangeCheck) {
    buildReport();
  }
}

void CommunicationCheck::noReply() {
  const MidiLink& link = services_.link;
  const MidiLinkState& ports = state_.Link;
  const std::string gap = std::string(NEWLINE) + NEWLINE;
  // Names the selected input and output devices so the user can check the right cables; an
  // unselected index gives an empty name.
  checklist_ = "     NO MIDI COMMUNICATION!" + gap + "- Check Midi cables attached to QS" + gap +
               "- Check if QS Midi OUT is connected to " + listEntry(link.InputDevices(), ports.MidiInQsDevice) + gap +
               "- Check if QS Midi IN is connected to " + listEntry(link.OutputDevices(), ports.MidiOutQsDevice) + gap +
               "- If Alesis Serial Interface (QS6, QS7, QS8 and QSR only) is used" + NEWLINE +
               "       Try to lower transfer Speed." + gap +
               "- Are there any other Midi Program Applications currently running?" + NEWLINE +
               "       If YES close all Midi applications and run QS Patchwright again." + NEWLINE +
               "- Press STOP and START in Midi to Reset MIDI." + NEWLINE;
  checklistVisible_ = true;
  services_.ui.Set_Busy(false);
  changed();
}

// Findings are collected for three cases: General MIDI on, Program Select other than ON, and a
// transmit channel other than the first. GlobalChannel is zero-based, so 0 is shown as 1. With no
// findings, the text says the settings are OK and no question is asked.
void CommunicationCheck::buildReport() {
  const GlobalRecord& global = services_.global;
  const int generalMidi = global[GlobalParam::GeneralMidi];
  const int programSelect = global[GlobalParam::ProgramSelect];
  const int mixGroup = global[GlobalParam::MixGroupChannel];
  const std::string nl = NEWLINE;
  std::string text = "  Current QS Global Settings:" + nl + nl;
  text += "  - QS Mode: Program / General Midi: " + std::string(generalMidi == 1 ? "ON" : "OFF") + nl;
  text += "  - Midi Program Select " + programSelectText(programSelect) + nl;
  text +=
      "  - Mix Group " + (mixGroup == 0 ? std::string("Channel: OFF") : "Channel: " + std::to_string(mixGroup)) + nl;
  text += "  - Global PATCHWRIGHT Transmit Channel :" + std::to_string(state_.GlobalChannel + 1) + nl + nl;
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
  if (state_.GlobalChannel != 0) {
    text += "  Global PATCHWRIGHT Transmit Channel" + std::to_string(state_.GlobalChannel + 1) + nl;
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

// Each fix reruns a check so the window shows the effect of the fix. States without a case, such
// as the device-selection ones, do nothing.
void CommunicationCheck::applyFix(int state) {
  switch (state) {
    case TroubleEnableInput:
      state_.Link.MidiInQsEnabled = true;
      services_.session.MidiSetup_Start();
      Communication_Check();
      break;
    case TroubleProgramChangeCheck:
      state_.Link.MidiOutQsEnabled = true;
      services_.session.MidiSetup_Start();
      Communication_Check();
      break;
    case TroubleGeneralMidi:
      services_.session.sendGlobalParamWithoutUndo(GlobalParam::GeneralMidi, 0);
      ProgramChange_Check();
      break;
    case TroubleProgramSelect:
      if (state_.EditorHandlesProgramSelect) {
        services_.session.sendGlobalParamWithoutUndo(GlobalParam::ProgramSelect, 1);
      }
      ProgramChange_Check();
      break;
    case TroubleTransmitChannel:
      state_.GlobalChannel = 0;
      ProgramChange_Check();
      // Stores the reset channel in the settings.
      services_.session.Write_Settings();
      break;
    default: break;
  }
}

// Each press hides one panel, the checklist before the report; the window closes only when neither
// panel is shown.
void CommunicationCheck::Exit() {
  if (checklistVisible_) {
    checklistVisible_ = false;
  } else if (reportVisible_) {
    reportVisible_ = false;
  } else {
    Close();
    return;
  }
  changed();
}

void CommunicationCheck::Close() {
  timer_.stop();
  // Busy is cleared only while a reply is awaited, to pair with startWaiting; otherwise noReply or
  // TQSGlobal has already cleared it.
  if (awaitingReply_) {
    awaitingReply_ = false;
    services_.ui.Set_Busy(false);
  }
  checklistVisible_ = false;
  reportVisible_ = false;
  state_.TroubleState = TroubleIdle;
  state_.Windows.TroubleshootingOpen = false;
  changed();
}

}  // namespace pw
