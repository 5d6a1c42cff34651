// The main window's commands on the current program, mix and effects, one operation for every kind: receive,
// save, transmit, copy and load from disk. The current item is the one the editor shows: its record with every
// live edit packed in, edits made OFF-LINE included.
#include "core/files/file_kinds.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "core/util/text.h"
#include "session/file_flows/load_flows.h"
#include "session/file_flows/save_flows.h"
#include "session/session.h"

namespace pw {

namespace {

ItemKind itemKindOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return ItemKind::Mix;
    case DumpKind::Effects: return ItemKind::Effects;
    default: return ItemKind::Program;
  }
}

const char* noDataToSave(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return "No MIX data to save!";
    case DumpKind::Effects: return "No FX data to save!";
    default: return "No PROGRAM data to save!";
  }
}

// What a load or transmit did, for the status line: it replaces whatever the line said before, an error too.
std::string doneText(const Bytes& item, const std::string& done) {
  switch (item.size()) {
    case ProgramDumpLength: return " Program " + done + ": " + withoutTrailingSpaces(Program_Name(item));
    case MixDumpLength: return " Mix " + done + ": " + withoutTrailingSpaces(Mix_Name(item));
    default: return " FX " + done;
  }
}

}  // namespace

Bytes* Session::bufferOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return &currentProgramBuffer();
    case DumpKind::Mix: return &state_.MixBuffer;
    case DumpKind::Effects: return &state_.EffectsBuffer;
    default: return nullptr;
  }
}

bool Session::Has_CurrentItem(DumpKind kind) const {
  switch (kind) {
    case DumpKind::Program:
      return state_.ProgramBuffer[static_cast<std::size_t>(state_.CurrentChannel)].size() == ProgramDumpLength;
    case DumpKind::Mix: return state_.MixBuffer.size() == MixDumpLength;
    case DumpKind::Effects: return effectsEdited_.size() == EffectsDumpLength;
    default: return false;
  }
}

Bytes Session::Current_Item(DumpKind kind) const {
  if (!Has_CurrentItem(kind)) {
    return {};
  }
  switch (kind) {
    // Live edits change the records (and effectsEdited_), not the buffers.
    case DumpKind::Program: return Pack_Program(program_, state_.QsModel);
    case DumpKind::Mix: return Pack_Mix(mix_);
    case DumpKind::Effects: return effectsEdited_;
    default: return {};
  }
}

void Session::Receive_Current(DumpKind kind) {
  if (state_.filling()) {
    return;
  }
  switch (kind) {
    case DumpKind::Program: Request_Dump(RequestEditProgram, state_.CurrentChannel); break;
    case DumpKind::Mix:
      link_.CancelDelayedSend();
      Request_Dump(RequestEditMix);
      break;
    case DumpKind::Effects: Request_Dump(RequestEditEffects); break;
    default: break;
  }
}

void Session::Save_Current(DumpKind kind) {
  // ON-LINE the program and effects come from the instrument first, so edits made on it are kept; the file is
  // saved when they arrive.
  if (!state_.offLine() && kind == DumpKind::Program) {
    state_.SaveProgramOnReceive = true;
    Request_Dump(RequestEditProgram, state_.CurrentChannel);
    return;
  }
  if (!state_.offLine() && kind == DumpKind::Effects) {
    state_.SaveEffectsOnReceive = true;
    Request_Dump(RequestEditEffects);
    return;
  }
  const Bytes item = Current_Item(kind);
  if (item.empty()) {
    // An empty record packed would make a file that is not what the user has.
    ui_.Show_Message(noDataToSave(kind));
    return;
  }
  (void)Save_ItemFile(ui_, itemKindOf(kind), item);
}

void Session::Transmit_Current(DumpKind kind) {
  Bytes item = Current_Item(kind);
  Bytes* buffer = bufferOf(kind);
  if (item.empty() || buffer == nullptr) {
    return;
  }
  *buffer = std::move(item);
  Send_AsEditBuffer(*buffer);
  if (!state_.offLine() && link_.IsOpen(PortRole::QsOutput)) {
    status(doneText(*buffer, "transmitted to QS"));
  }
}

void Session::Copy_Current(DumpKind kind) {
  if (kind == DumpKind::Effects && !state_.offLine()) {
    // From the instrument: edits made on its own panel are copied too.
    state_.CopyEffectsOnReceive = true;
    Request_Dump(RequestEditEffects);
    return;
  }
  (void)Copy_ToClipboard(kind, Current_Item(kind), {}, true);
}

void Session::Load_SingleItem(DumpKind kind) {
  const std::optional<ChosenItem> chosen = Choose_ItemFile(ui_, itemKindOf(kind));
  if (!chosen) {
    return;
  }
  const Bytes& item = chosen->item;
  ui_.Set_Busy(true);
  Load_IntoEditBuffer(item);
  if (kind == DumpKind::Program) {
    state_.LastProgram = item;
  } else if (kind == DumpKind::Mix) {
    state_.LastMix = item;
  }
  ui_.Set_Busy(false);
  status(doneText(item, "loaded from " + chosen->path.filename().string()));
}

}  // namespace pw
