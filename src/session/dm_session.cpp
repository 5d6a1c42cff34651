/*
 * Links the DM4/DM5 module editor to its ports, files and the program's external-controller input.
 * The constructor sets a hook on MidiLink's Intake so that replies from that input reach Receive,
 * and the destructor clears it. The DM input's handler keeps whole SysEx messages in held_ while
 * holdingInput has a dialog open; otherwise it passes them to Receive. takeHeld replays the held
 * messages once the dialog closes. Receive hands each message to DM_Receive, which may replace one
 * of the buffers_ messages and then fire Received. Read_Settings rebuilds the device lists before
 * it reopens the ports named in the settings file.
 */
#include "session/dm_session.h"

#include <exception>
#include <utility>

#include "core/dm/dm_messages.h"
#include "core/dm/dms_file.h"
#include "core/dm/drum_kit_file.h"
#include "midi/midi_link.h"
#include "session/app_state.h"
#include "session/user_interface.h"

namespace pw {

namespace {

// Shown under a port's tag when opening that port throws.
constexpr std::string_view CannotSet = "Interface could not be set!";
// SysEx this short carries no message of the module.
constexpr std::size_t ShortestUsefulSysEx = 6;

// Built once, on the first call, and returned by reference; dialog copies it into each request.
const std::vector<std::pair<std::string, std::string>>& dmFileFilters() {
  static const std::vector<std::pair<std::string, std::string>> filters{
      {"DM4-5 Setup (*.dms)", "*.dms"}, {"Sysex (*.syx)", "*.syx"}, {"All files (*.*)", "*.*"}};
  return filters;
}

const std::vector<std::pair<std::string, std::string>>& drumKeysFilters() {
  static const std::vector<std::pair<std::string, std::string>> filters{{"Drum Keys Setup(*.dms)", "*.dms"}};
  return filters;
}

// A save dialog asks before it replaces a file.
FileDialogRequest dialog(FileDialogRequest::Verb verb, std::string title,
                         const std::vector<std::pair<std::string, std::string>>& filters) {
  FileDialogRequest request;
  request.verb = verb;
  request.title = std::move(title);
  request.filters = filters;
  request.confirmOverwrite = verb == FileDialogRequest::Verb::Save;
  return request;
}

// Rejects negative and past-the-end entries: with three names, entry 3 fails. A stored index that
// no longer fits the current list leaves the port closed.
bool inList(int entry, const std::vector<std::string>& list) {
  return entry >= 0 && static_cast<std::size_t>(entry) < list.size();
}

}  // namespace

DmSession::DmSession(PortService& ports, MidiLink& link, UserInterface& ui, std::filesystem::path dataFolder)
    : ports_(ports), link_(link), ui_(ui), dataFolder_(std::move(dataFolder)) {
  // The lambda captures this, so the destructor must clear the hook before the session goes away.
  link_.Intake.dmReceive = [this](const Bytes& message) { Receive(message); };
}

DmSession::~DmSession() {
  // Cleared first so that MidiLink holds no callback into a destroyed session.
  link_.Intake.dmReceive = nullptr;
  Close_Ports();
}

std::filesystem::path DmSession::settingsPath() const { return dataFolder_ / std::string(DmSettingsFileName); }

void DmSession::Fill_DeviceLists() {
  outputs_ = ports_.outputNames();
  inputs_ = ports_.inputNames();
}

Byte DmSession::modelByte() const {
  // Read_Settings copies ModelIndex from the file unchecked, so an out-of-range index falls back
  // to DmDefaultModelIndex here.
  const int index = settings_.ModelIndex >= 0 && settings_.ModelIndex < int(DmModels.size()) ? settings_.ModelIndex
                                                                                             : DmDefaultModelIndex;
  return DmModels[static_cast<std::size_t>(index)].modelByte;
}

void DmSession::Set_Model(int index) {
  // An out-of-range index is ignored and the previous model stays.
  if (index >= 0 && index < int(DmModels.size())) settings_.ModelIndex = index;
}

void DmSession::Set_Channel(int channel) {
  if (channel >= 0 && channel < DmChannelCount) settings_.ChannelIndex = channel;
}

void DmSession::cannotSet(std::string_view tag) {
  ui_.Show_Message(std::string(tag) + NEWLINE + std::string(CannotSet));
}

void DmSession::portError(std::string_view tag, const std::string& text) {
  ui_.Show_Message(std::string(tag) + NEWLINE + text);
}

void DmSession::Choose_Output(int entry) {
  closeOutput();
  // The entry is stored even when it is out of the list or the open fails, so Write_Settings saves
  // the user's choice.
  settings_.OutputIndex = entry;
  openOutput(entry);
  // The greeting goes out only if the port actually opened; it carries the current model and
  // channel.
  if (output_) send(dmTextMessage(modelByte(), settings_.ChannelIndex));
}

void DmSession::openOutput(int entry) {
  if (!inList(entry, outputs_)) return;
  try {
    // The callback reports later errors on the open port; an exception during opening is reported
    // instead with CannotSet.
    output_ = ports_.openOutput(entry, [this](const std::string& text) { portError(OutputTag, text); });
  } catch (const std::exception&) {
    output_.reset();
    cannotSet(OutputTag);
  }
}

void DmSession::closeOutput() { output_.reset(); }

void DmSession::Choose_Input(int entry) {
  closeInput();
  // Recorded even while external input is in use, so Use_ExternalInput(false) can open it later.
  settings_.InputIndex = entry;
  if (!settings_.UseExternalInput) openInput(entry);
}

void DmSession::openInput(int entry) {
  if (!inList(entry, inputs_)) return;
  InputHandlers handlers;
  handlers.message = [this](MidiMessage message) {
    // Clock and active sensing are never wanted here; only whole SysEx messages are.
    if (message.isSysEx() && message.sysex.size() >= ShortestUsefulSysEx) {
      // holds_ is above zero only inside holdingInput. Messages are queued in arrival order and
      // moved, not copied.
      if (holds_ > 0) {
        held_.push_back(std::move(message.sysex));
      } else {
        Receive(message.sysex);
      }
    }
  };
  handlers.error = [this](const std::string& text) { portError(InputTag, text); };
  try {
    input_ = ports_.openInput(entry, std::move(handlers));
  } catch (const std::exception&) {
    input_.reset();
    cannotSet(InputTag);
  }
}

void DmSession::closeInput() { input_.reset(); }

void DmSession::Use_ExternalInput(bool use) {
  settings_.UseExternalInput = use;
  closeInput();
  // With external input on, the DM input stays closed, so replies arrive only through MidiLink's
  // hook.
  if (!use) openInput(settings_.InputIndex);
}

void DmSession::Close_Ports() {
  closeInput();
  closeOutput();
}

void DmSession::send(ByteView message) {
  // With no open output the message is dropped silently. Request and the Send_ methods still
  // return as if it was sent, because their result only says whether a message was built.
  if (output_) output_->send(message);
}

void DmSession::Request(DmRequestKind kind) { send(dmRequest(kind, modelByte(), settings_.ChannelIndex)); }

bool DmSession::Send_Program() {
  const std::optional<Bytes> message = dmProgramForSend(buffers_);
  if (message) send(*message);
  return message.has_value();
}

bool DmSession::Send_Setup() {
  const std::optional<Bytes> message = dmSetupForSend(buffers_);
  if (message) send(*message);
  return message.has_value();
}

void DmSession::Receive(ByteView message) {
  // Used both for messages from the module and for messages read from a file.
  const std::optional<DmMessage> kind = DM_Receive(buffers_, message);
  if (kind && Received) Received(*kind);
}

bool DmSession::Set_Value(DmParam param, int instance, int value) {
  return setDmValue(buffers_, param, instance, value);
}

bool DmSession::Set_DrumsetName(std::string_view name) { return setDmDrumsetName(buffers_, name); }

template <class Dialog>
auto DmSession::holdingInput(Dialog dialog) {
  // A counter rather than a flag, so nested holds release the input only when the outermost one
  // ends.
  ++holds_;
  auto result = dialog();
  --holds_;
  return result;
}

void DmSession::takeHeld() {
  if (holds_ > 0) return;
  // The queue is swapped out before it is replayed, so the vector being looped over cannot change
  // under the loop. Messages are replayed in arrival order.
  std::vector<Bytes> waiting = std::exchange(held_, {});
  for (const Bytes& message : waiting) Receive(message);
}

void DmSession::Open_File() {
  const FileDialogRequest request =
      dialog(FileDialogRequest::Verb::Open, "Open DM4-5 Program + Setup", dmFileFilters());
  while (true) {
    const std::optional<std::filesystem::path> path = holdingInput([&] { return ui_.Choose_File(request); });
    if (!path) break;
    const FileRead<DmsContents> contents = readDmsFile(*path);
    if (contents) {
      // The setup goes to the buffers before the program.
      Receive(contents->setup);
      Receive(contents->program);
      break;
    }
    // A file of the right length that is not the module's two messages is refused with its reason; any other
    // length simply brings the dialog back.
    std::error_code error;
    // The error_code overload does not throw. A failed size query sets error and counts as some
    // other length, so the dialog just reopens.
    if (std::filesystem::file_size(*path, error) == DmsFileLength && !error) ui_.Show_Message(contents.reason);
  }
  // Messages held during the dialog are replayed after the file's messages, so a held message of
  // the same kind replaces the one the file loaded.
  takeHeld();
}

void DmSession::Save_File() {
  const FileDialogRequest request =
      dialog(FileDialogRequest::Verb::Save, "Save DM4-5 Program + Setup", dmFileFilters());
  const std::optional<std::filesystem::path> path = holdingInput([&] { return ui_.Choose_File(request); });
  if (path) {
    // Nothing is written unless both messages are held.
    if (!buffers_.complete()) {
      ui_.Show_Message(std::string(DmIncompleteMessage));
    } else if (const FileStatus status = writeDmsFile(*path, buffers_); !status) {
      ui_.Show_Message(status.reason);
    }
  }
  takeHeld();
}

bool DmSession::Read_DrumKit(DrumPads& pads) {
  const FileRead<DrumPads> read = ReadDK(dataFolder_ / std::string(DrumKitFileName));
  if (read) pads = *read;
  // No message is shown on failure, and pads stay as they were.
  return read.value.has_value();
}

void DmSession::Write_DrumKit(const DrumPads& pads) {
  if (const FileStatus status = WriteDK(dataFolder_ / std::string(DrumKitFileName), pads); !status) {
    ui_.Show_Message(status.reason);
  }
}

bool DmSession::Load_DrumKeys(DrumPads& pads) {
  const FileDialogRequest request = dialog(FileDialogRequest::Verb::Open, "Load Drum Keys Setup", drumKeysFilters());
  const std::optional<std::filesystem::path> path = holdingInput([&] { return ui_.Choose_File(request); });
  // The held messages are replayed before the file is read, unlike in Open_File.
  takeHeld();
  if (!path) return false;
  const FileRead<DrumPads> read = ReadDK(*path);
  if (!read) {
    ui_.Show_Message(read.reason);
    return false;
  }
  pads = *read;
  return true;
}

void DmSession::Save_DrumKeys(const DrumPads& pads) {
  const FileDialogRequest request = dialog(FileDialogRequest::Verb::Save, "Save Drum Key Setup", drumKeysFilters());
  const std::optional<std::filesystem::path> path = holdingInput([&] { return ui_.Choose_File(request); });
  takeHeld();
  if (!path) return;
  if (const FileStatus status = WriteDK(*path, pads); !status) ui_.Show_Message(status.reason);
}

void DmSession::Read_Settings() {
  // The ports are closed and the settings reset before the lists are refilled, so the stored
  // indices are checked against the current devices.
  Close_Ports();
  settings_ = DmEditorSettings{};
  Fill_DeviceLists();
  const FileRead<DmEditorSettings> read = DM_ReadSettings(settingsPath());
  if (!read) return;  // a missing or unreadable file leaves the defaults
  settings_.ModelIndex = read->ModelIndex;
  settings_.ChannelIndex = read->ChannelIndex;
  // Set before Choose_Input, so the DM input is not opened when replies come through the
  // external-controller input.
  settings_.UseExternalInput = read->UseExternalInput;
  // The input is chosen first; the output's greeting can then be answered on the DM input.
  Choose_Input(read->InputIndex);
  Choose_Output(read->OutputIndex);
}

void DmSession::Write_Settings() {
  // A failed write only shows its reason; the settings in memory are kept.
  if (const FileStatus status = DM_WriteSettings(settingsPath(), settings_); !status) ui_.Show_Message(status.reason);
}

}  // namespace pw
