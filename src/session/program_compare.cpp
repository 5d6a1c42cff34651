// Compare: the program as last received or loaded against the program as edited. The reference is taken whenever
// a new program arrives or is loaded; while comparing, the instrument's edit buffer and the record hold the
// reference and the edited program waits aside, so switching back restores it exactly.
#include "session/session.h"

namespace pw {

namespace {

// The sound clipboard lives in slot 4 of the record: it stays what it is whichever program is shown.
void keepClipboardSlot(const ProgramRecord& from, ProgramRecord& into) {
  into.SoundParams[ClipboardSlot] = from.SoundParams[ClipboardSlot];
  into.SpareBits[ClipboardSlot] = from.SpareBits[ClipboardSlot];
  for (int drum = 0; drum < DrumCount; ++drum) {
    into.DrumParams[static_cast<std::size_t>(drum)][ClipboardSlot] =
        from.DrumParams[static_cast<std::size_t>(drum)][ClipboardSlot];
  }
}

}  // namespace

bool Session::canCompare() const {
  return compareReference_.size() == ProgramDumpLength &&
         state_.ProgramBuffer[static_cast<std::size_t>(state_.CurrentChannel)].size() == ProgramDumpLength;
}

ProgramRecord Session::compareReference() const {
  ProgramRecord reference = program_;
  Unpack_Program(compareReference_, reference);
  return reference;
}

ProgramRecord Session::compareEdited() const { return compareEdited_ ? *compareEdited_ : program_; }

std::vector<ProgramFieldChange> Session::Compare_Differences() const {
  if (!canCompare()) {
    return {};
  }
  return Diff_Programs(compareReference(), compareEdited());
}

void Session::showProgram(const ProgramRecord& shown, bool send) {
  ProgramRecord next = shown;
  keepClipboardSlot(program_, next);
  program_ = next;
  if (send) {
    Bytes dump = Pack_Program(program_, state_.QsModel);
    Send_AsEditBuffer(dump);
  }
  const FillGuard filling(state_.Fill);
  notify(CoreEvent::ProgramLoaded);
}

bool Session::Toggle_Compare() {
  if (comparing()) {
    leaveCompare();
    status(" Edited program");
    return true;
  }
  if (!canCompare()) {
    return false;
  }
  compareEdited_ = program_;
  Bytes reference = compareReference_;
  Send_AsEditBuffer(reference);
  showProgram(compareReference(), false);
  status(" Comparing: program as received or loaded");
  return true;
}

void Session::leaveCompare() {
  if (!compareEdited_) {
    return;
  }
  const ProgramRecord edited = *compareEdited_;
  compareEdited_.reset();
  showProgram(edited, true);
}

}  // namespace pw
