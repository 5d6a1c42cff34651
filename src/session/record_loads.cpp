// Making the buffers the shown items: the program, the mix, the effects and the global data are decoded into
// their records; an item that was just written into a user slot is kept in the bank tables and the bank cache.
#include "core/files/item_file.h"
#include "core/global/global_record.h"
#include "core/mix/mix_channel.h"
#include "core/program/program_name.h"
#include "core/program/value_lists.h"
#include "core/util/atomic_file.h"
#include "session/file_failures.h"
#include "session/file_flows/save_flows.h"
#include "session/session.h"

namespace pw {

namespace {

// Marks the interface busy for as long as the object lives and clears the mark in its destructor,
// so the busy state also ends if a decode throws. The brace blocks in Load_Program and Load_Mix
// limit it to the decoding and notifying steps.
struct BusyPointer {
  explicit BusyPointer(UserInterface& ui) : ui_(ui) { ui_.Set_Busy(true); }
  ~BusyPointer() { ui_.Set_Busy(false); }
  UserInterface& ui_;
};

}  // namespace

// ---- Program.

void Session::Load_Program() {
  // CurrentChannel indexes ProgramBuffer, ProgramNames, ChannelBank and ChannelProgramNumber
  // alike, so it must already be a valid channel.
  const std::size_t channel = static_cast<std::size_t>(state_.CurrentChannel);
  const Bytes& buffer = state_.ProgramBuffer[channel];
  {
    BusyPointer busy(ui_);
    // The name is decoded and announced before the full unpack, so listeners of
    // ProgramNamesChanged see the new name before ProgramLoaded fires.
    Decode_ProgName(buffer, program_);
    state_.ProgramNames[channel] = program_.ProgramName;
    notify(CoreEvent::ProgramNamesChanged);
    Unpack_Program(buffer, program_);
    // The compare reference is replaced only for a fresh load. A load from afterSoundPaste
    // (keepCompareReference_ set) or from undo replay keeps the earlier reference, so compare
    // still shows the sound as it was before the edit.
    if (!keepCompareReference_ && !undo_.replaying()) {
      compareReference_ = buffer;
      compareEdited_.reset();
    }
    notify(CoreEvent::ProgramLoaded);
  }
  // The store runs after the busy block closes. It passes the name decoded just above.
  if (state_.StoreAfterWrite) {
    Store_BankProgram(state_.ChannelBank[channel], state_.ChannelProgramNumber[channel], program_.ProgramName);
  }
}

void Session::Store_BankProgram(Bank bank, int number, const std::string& name) {
  // The flag is cleared before the bank check, so a write into a preset or invalid bank still uses
  // it up. The channel's name is updated in every case.
  state_.StoreAfterWrite = false;
  state_.ProgramNames[static_cast<std::size_t>(state_.CurrentChannel)] = name;
  notify(CoreEvent::ProgramNamesChanged);
  if (bank.isPreset() || !bank.isValid()) {
    return;
  }
  // The tables are updated even when the cache cannot be written; the user is told.
  Tell_FileFailure(ui_, banks_.storeAndUpdateCache(DumpKind::Program, bank, number, currentProgramBuffer()));
  bankChanged(DumpKind::Program, bank, number, name);
}

// ---- Mix.

void Session::Load_Mix() {
  {
    BusyPointer busy(ui_);
    Decode_Mix(state_.MixBuffer, mix_);
    state_.MixName = mix_.Name;
    if (state_.StoreAfterWrite) {
      Store_UserMix(state_.MixBank, state_.MixNumber, mix_.Name);
    }
    notify(CoreEvent::MixLoaded);
  }
}

void Session::Store_UserMix(Bank bank, int number, const std::string& name) {
  // Store_UserMix returns at once unless a write just happened. The flag is then cleared even when
  // the mix went to a bank other than UserBank, which is not stored.
  if (!state_.StoreAfterWrite) {
    return;
  }
  state_.StoreAfterWrite = false;
  if (bank != UserBank) {
    return;
  }
  Tell_FileFailure(ui_, banks_.storeAndUpdateCache(DumpKind::Mix, UserBank, number, state_.MixBuffer));
  bankChanged(DumpKind::Mix, UserBank, number, name);
}

// ---- Effects.

void Session::Load_Effects() {
  // A value of -1 means no configuration is shown. It is set first and stays -1 when the decoded
  // configuration is outside 0..4; for example, 3 is shown as 3 and 5 gives -1.
  state_.EffectsShownConfig = -1;
  effects_ = Decode_Effects(state_.EffectsBuffer);
  // The edit copy starts equal to the loaded buffer.
  effectsEdited_ = state_.EffectsBuffer;
  const int config = effects_.configuration();
  {
    // The guard on state_.Fill covers both the new shown configuration and the EffectsLoaded
    // notification.
    const FillGuard filling(state_.Fill);
    state_.EffectsShownConfig = config >= 0 && config <= 4 ? config : -1;
    notify(CoreEvent::EffectsLoaded);
  }
  if (state_.StoreAfterWrite) {
    Store_UserEffects(state_.EffectsBank, state_.EffectsNumber);
  }
}

void Session::Store_UserEffects(Bank bank, int number) {
  if (!state_.StoreAfterWrite) {
    return;
  }
  state_.StoreAfterWrite = false;
  if (bank != UserBank) {
    return;
  }
  Tell_FileFailure(ui_, banks_.storeAndUpdateCache(DumpKind::Effects, UserBank, number, state_.EffectsBuffer));
  // Effects carry no name here, so bankChanged gets an empty one.
  bankChanged(DumpKind::Effects, UserBank, number, {});
}

// ---- Global.

void Session::Decode_Global() {
  // The flag is cleared before saving, so one request saves at most once. A SaveGlobals hook takes
  // priority over the file dialog.
  if (state_.SaveGlobalsOnReceive) {
    state_.SaveGlobalsOnReceive = false;
    if (hooks_.SaveGlobals) {
      hooks_.SaveGlobals(state_.GlobalBuffer);
    } else {
      if (const std::optional<std::filesystem::path> path = chooseGlobalsFile(FileDialogRequest::Verb::Save)) {
        std::filesystem::path file = *path;
        // A name without an extension gets ".syx", so "globals" becomes "globals.syx"; a name such
        // as "globals.bin" stays as typed.
        if (!file.has_extension()) file.replace_extension(".syx");
        if (const FileStatus written = Write_WholeFile(file, state_.GlobalBuffer); !written) {
          ui_.Show_Message(written.reason);
        }
      }
    }
  }
  // The buffer is decoded whether or not the save worked or was cancelled.
  global_ = pw::Decode_Global(state_.GlobalBuffer);
  // During a trouble check the decoded globals go to trouble_ only. No GlobalDecoded event is sent
  // and the device status is not updated.
  if (state_.TroubleState != TroubleIdle) {
    trouble_.TQSGlobal();
    return;
  }
  notify(CoreEvent::GlobalDecoded);
  ui_.Set_DeviceState(Global_StatusText(global_));
}

void Session::Activate_GlobalSettings() {
  // Resetting TroubleState and LastAnswer first sends the reply to the global request down the
  // normal decode path.
  state_.TroubleState = TroubleIdle;
  state_.LastAnswer = 0;
  Request_Dump(RequestGlobal);
}

std::optional<std::filesystem::path> Session::chooseGlobalsFile(FileDialogRequest::Verb verb) {
  // Open and Save share one dialog. Only Save asks before overwriting a file.
  const bool save = verb == FileDialogRequest::Verb::Save;
  const FileDialogRequest request{.verb = verb,
                                  .title = save ? "Save QS Globals" : "Load QS Globals",
                                  .filters = {{"Sysex QS Globals (*.syx)", "*.syx"}, {"All files (*.*)", "*.*"}},
                                  .fileName = {},
                                  .folder = {},
                                  .confirmOverwrite = save};
  return ui_.Choose_File(request);
}

void Session::Load_GlobalSettings() {
  const std::optional<std::filesystem::path> path = chooseGlobalsFile(FileDialogRequest::Verb::Open);
  if (!path) {
    return;
  }
  // One byte more than a dump is read, so an oversized file is caught by the length check. A file
  // of GlobalDumpLength + 1 bytes or more, or one too short, is rejected.
  const std::optional<Bytes> content = readWholeFile(*path, GlobalDumpLength + 1).value;
  if (!content || content->size() != GlobalDumpLength) {
    ui_.Show_Message(path->string() + NEWLINE + " - Not QS Global File!");
    return;
  }
  // Taken exactly as if the instrument had sent it; nothing goes out.
  state_.Link.LastReceived = *content;
  Dispatch_Received(state_.Link.LastReceived);
}

void Session::Set_GlobalChannel(int channel) {
  // A channel out of range or equal to the current one writes no settings.
  if (channel < 0 || channel >= ChannelCount || channel == state_.GlobalChannel) {
    return;
  }
  state_.GlobalChannel = channel;
  Write_Settings();
}

void Session::Save_GlobalSettings() {
  // The timer keeps running; each tick lets a request that got no answer in time lapse.
  globalsSaveTimer_.startRepeating(GlobalsSaveWindow, [this] { state_.SaveGlobalsOnReceive = false; });
  Activate_GlobalSettings();
  // The flag is set after Activate_GlobalSettings, which leaves it untouched. The reply decoded by
  // Decode_Global therefore sees it.
  state_.SaveGlobalsOnReceive = true;
}

// ---- Sounds through the clipboard slot.

void Session::Copy_Sound(int sound) { pw::Copy_Sound(program_, sound, models_, soundClipboard_); }

bool Session::Copy_BankSound(ByteView dump, int sound) {
  return pw::Copy_BankSound(dump, sound, program_, models_, soundClipboard_);
}

void Session::afterSoundPaste(const std::string& text, Bytes before) {
  // The edited record is packed into the current channel's buffer and sent as the edit buffer. It
  // is then reloaded with the compare reference kept, and the undo step holds the buffer from
  // before and after the edit.
  Bytes& buffer = currentProgramBuffer();
  buffer = Pack_Program(program_, state_.QsModel);
  Send_AsEditBuffer(buffer);
  keepCompareReference_ = true;
  Load_Program();
  keepCompareReference_ = false;
  recordBufferStep(text, DumpKind::Program, state_.CurrentChannel, std::move(before), buffer);
}

void Session::Paste_Sound(int sound) {
  leaveCompare();
  if (sound < 0 || sound >= SoundCount) {
    return;
  }
  // The old buffer is taken before the record changes so undo can restore it.
  Bytes before = Current_Item(DumpKind::Program);
  Paste_SoundIntoRecord(program_, sound);
  afterSoundPaste("Paste Sound", std::move(before));
}

bool Session::Paste_SoundText(std::string_view text, int sound) {
  leaveCompare();
  if (sound < 0 || sound >= SoundCount) {
    return false;
  }
  Bytes before = Current_Item(DumpKind::Program);
  if (!Paste_SoundTextIntoRecord(text, program_, sound)) {
    return false;
  }
  afterSoundPaste("Paste Sound", std::move(before));
  return true;
}

bool Session::Paste_SoundClipboard(int sound) {
  const std::string text = soundClipboard_.soundText();
  // An empty clipboard or a rejected text gives a beep and " !" in the status, with nothing
  // changed.
  if (text.empty() || !Paste_SoundText(text, sound)) {
    ui_.Beep();
    status(" !");
    return false;
  }
  return true;
}

void Session::Init_Sound(int sound) {
  leaveCompare();
  if (sound < 0 || sound >= SoundCount) {
    return;
  }
  Bytes before = Current_Item(DumpKind::Program);
  Init_SoundIntoRecord(program_, sound);
  afterSoundPaste("Initialize Sound", std::move(before));
}

void Session::Paste_SoundFrom(int from) {
  const int to = state_.CurrentSound;
  // The copy goes from `from` to the current sound. It is refused for a sound out of range, for
  // the same sound twice, or when either sound is a drum kit.
  if (from < 0 || from >= SoundCount || to < 0 || to >= SoundCount || from == to || program_.isDrumKit(from) ||
      program_.isDrumKit(to)) {
    return;
  }
  const SoundValues& source = program_.SoundParams[static_cast<std::size_t>(from)];
  // The normal fields only: the target keeps its mode and its Sound Enable.
  const std::vector<std::int16_t> values(source.begin() + WaveGroupField, source.begin() + SoundEnableField);
  sendSoundSection(state_.CurrentChannel, to, WaveGroupField, values, "Paste From Sound");
}

// ---- Mix channels.

void Session::Copy_MixChannel(int channel) {
  if (channel >= 0 && channel < ChannelCount) {
    pw::Copy_MixChannel(mix_, channel);
  }
}

bool Session::Copy_BankMixChannel(ByteView bankMix, int channel) {
  if (!pw::Copy_BankMixChannel(bankMix, channel, mix_)) {
    ui_.Beep();
    status(" !");
    return false;
  }
  return true;
}

void Session::sendMixRow(int channel, const MixChannelRow& row, const std::string& text) {
  // A channel out of range is ignored. Otherwise the row before the change is kept for undo, and
  // the edits are queued so they go out together, with MixLoaded fired once the queue is sent.
  if (channel < 0 || channel >= ChannelCount) {
    return;
  }
  const MixChannelRow before = mix_.Channels[static_cast<std::size_t>(channel)];
  Begin_Queue();
  for (const MixParamValue& edit : MixChannelSends(row)) {
    editMixParam(channel, edit.param, edit.value, false);
  }
  End_Queue();
  Send_Queue([this] { notify(CoreEvent::MixLoaded); });
  if (undoSuppressed_ == 0) {
    // The undo and redo steps call sendMixRow again with the old or new row. The step is recorded
    // only while undoSuppressed_ is zero.
    undo_.Record(UndoStep{.text = text,
                          .mergeKey = {},
                          .undo = [this, channel, before, text] { sendMixRow(channel, before, text); },
                          .redo = [this, channel, row, text] { sendMixRow(channel, row, text); }});
  }
}

// The paste source is the row kept at MixChannelClipboard in mix_.Channels.
void Session::Send_MixChannel(int channel) { sendMixRow(channel, mix_.Channels[MixChannelClipboard], "Paste Channel"); }

void Session::Init_MixChannel(int channel) {
  // The clipboard keeps a channel copied before.
  sendMixRow(channel, Init_MixChannelValues(), "Initialize Channel");
}

}  // namespace pw
