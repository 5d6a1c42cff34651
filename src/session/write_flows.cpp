// The program, mix and effects write windows: the item is first fetched from the instrument's edit buffer (so
// edits made on the instrument itself survive) and then written into the chosen user slot.
#include "core/mix/mix_fields.h"
#include "session/session.h"

namespace pw {

// This is the starting slot for the write window. In mix mode it is the program field of the
// current mix channel; otherwise it is the program the current channel plays.
int Session::ProgramWrite_InitialSlot() const {
  const std::size_t channel = static_cast<std::size_t>(state_.CurrentChannel);
  if (state_.mixMode()) {
    return mix_.Channels[channel][MixParam::Program];
  }
  return state_.ChannelProgramNumber[channel];
}

void Session::ProgramWrite_Rename(std::string_view name) { Send_ProgramName(name); }

// This only arms the write: the name goes out, the slot is remembered and the edit buffer is
// requested. The store itself is left to finishProgramWrite.
void Session::ProgramWrite_Ok(int slot, std::string_view name) {
  ProgramWrite_Rename(name);
  programWriteSlot_ = slot;
  state_.WriteProgramOnReceive = true;
  Request_Dump(RequestEditProgram, state_.CurrentChannel);
}

void Session::finishProgramWrite() {
  // A negative slot means no write is pending, so a repeated or late call does nothing.
  if (programWriteSlot_ < 0) {
    return;
  }
  const int slot = programWriteSlot_;
  // The slot is cleared before writing, so a second call cannot write the same program again.
  programWriteSlot_ = -1;
  Write_ToSlot(currentProgramBuffer(), slot);
  state_.LastAnswer = 0;
  if (!state_.mixMode()) {
    closeWriteWindow(DumpKind::Program);
    return;
  }
  // The mix channel then plays the written user program: bank, then program, 100 ms apart.
  const int channel = state_.CurrentChannel;
  state_.ChannelMark[static_cast<std::size_t>(channel)] = "UB";
  notify(CoreEvent::MixChannelEdited);
  writeSteps_ = 0;
  // The first tick sends the bank and the second sends the program and stops the timer, so the two
  // go out one interval apart. undoSuppressed_ is raised around each send.
  writeTimer_.startRepeating(WriteStepInterval, [this, channel, slot] {
    ++writeSteps_;
    ++undoSuppressed_;
    if (writeSteps_ == 1) {
      Send_MixParam(channel, MixParam::Bank, UserBank.number());
    } else {
      Send_MixParam(channel, MixParam::Program, slot);
      writeTimer_.stop();
      closeWriteWindow(DumpKind::Program);
    }
    --undoSuppressed_;
  });
}

void Session::MixWrite_Rename(std::string_view name) { Send_MixName(name); }

void Session::MixWrite_Ok(int slot, std::string_view name) {
  MixWrite_Rename(name);
  // Bank and number are set before the fetch because finishMixWrite writes to state_.MixNumber,
  // not to mixWriteSlot_.
  state_.MixBank = UserBank;
  state_.MixNumber = slot;
  mixWriteSlot_ = slot;
  state_.WriteMixOnReceive = true;
  Request_Dump(RequestEditMix);
}

void Session::finishMixWrite() {
  if (mixWriteSlot_ < 0) {
    return;
  }
  mixWriteSlot_ = -1;
  // The stored buffer is rebuilt from mix_ as it stands when this runs.
  state_.MixBuffer = Pack_Mix(mix_);
  Write_ToSlot(state_.MixBuffer, state_.MixNumber);
  state_.LastAnswer = 0;
  closeWriteWindow(DumpKind::Mix);
}

void Session::EffectsWrite_Ok(int slot) {
  state_.EffectsNumber = slot;
  effectsWriteSlot_ = slot;
  state_.WriteEffectsOnReceive = true;
  Request_Dump(RequestEditEffects);
}

void Session::finishEffectsWrite() {
  if (effectsWriteSlot_ < 0) {
    return;
  }
  const int slot = effectsWriteSlot_;
  effectsWriteSlot_ = -1;
  Write_ToSlot(state_.EffectsBuffer, slot);
  state_.LastAnswer = 0;
  closeWriteWindow(DumpKind::Effects);
  // Effects-loaded is only raised while the effects editor is open.
  if (state_.Windows.EffectsEditorOpen) {
    notify(CoreEvent::EffectsLoaded);
  }
}

void Session::Write_Cancel(DumpKind kind) {
  // A write the user gave up must not happen later when an item of the same kind arrives for another reason.
  state_.LastAnswer = 0;
  // Cancelling a program write also stops writeTimer_, so a pending bank or program step in mix
  // mode cannot fire afterwards.
  switch (kind) {
    case DumpKind::Program:
      state_.WriteProgramOnReceive = false;
      programWriteSlot_ = -1;
      writeTimer_.stop();
      break;
    case DumpKind::Mix:
      state_.WriteMixOnReceive = false;
      mixWriteSlot_ = -1;
      break;
    case DumpKind::Effects:
      state_.WriteEffectsOnReceive = false;
      effectsWriteSlot_ = -1;
      break;
    default: break;
  }
  closeWriteWindow(kind);
}

// Returns -1 when no write of that kind is pending, and for kinds that have no write window.
int Session::pendingWriteSlot(DumpKind kind) const {
  switch (kind) {
    case DumpKind::Program: return programWriteSlot_;
    case DumpKind::Mix: return mixWriteSlot_;
    case DumpKind::Effects: return effectsWriteSlot_;
    default: return -1;
  }
}

void Session::closeWriteWindow(DumpKind kind) {
  WindowFlags& windows = state_.Windows;
  switch (kind) {
    case DumpKind::Program: windows.ProgramWriteOpen = false; break;
    case DumpKind::Mix: windows.MixWriteOpen = false; break;
    case DumpKind::Effects: windows.EffectsWriteOpen = false; break;
    default: break;
  }
  // WriteFinished is raised for every kind, including kinds with no window flag to clear.
  notify(CoreEvent::WriteFinished);
}

}  // namespace pw
