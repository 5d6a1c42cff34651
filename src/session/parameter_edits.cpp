// Live parameter edits: each stores the value in its record, builds the one edit message that addresses the
// parameter the way the instrument's front panel does, and sends it (or queues it). Every edit is an undo step
// whose undo and redo go through the same edit with the old or new value.
#include <string>

#include "core/effects/effects_layout.h"
#include "core/global/global_fields.h"
#include "core/mix/mix_fields.h"
#include "core/program/drum_fields.h"
#include "core/program/sound_edit_addresses.h"
#include "core/program/sound_fields.h"
#include "session/session.h"

namespace pw {

namespace {

// e.g. tag "PK" with channel 0 gives " CURRENT CHANNEL (PK) 1", because channels are shown counted
// from 1.
std::string channelStatus(const char* tag, int channel) {
  return std::string(" CURRENT CHANNEL (") + tag + ") " + std::to_string(channel + 1);
}

// One character of a name as its edit value: code - 32, limited to the characters the instrument keeps.
int nameValue(char c) {
  // The char is widened through unsigned char so bytes above 127 stay positive. For example, 'A'
  // (65) gives 33, a control character gives 0, and anything above NameCodeLimit is held at that
  // limit.
  const int code = static_cast<unsigned char>(c) - 32;
  return std::clamp(code, 0, NameCodeLimit);
}

std::string tenCharacters(std::string_view name) {
  // The name is cut to ProgramNameLength characters and then padded with blanks, so the result
  // always has exactly that length; e.g. "Bass" gets trailing blanks.
  std::string text(name.substr(0, std::min<std::size_t>(name.size(), ProgramNameLength)));
  text.resize(ProgramNameLength, ' ');
  return text;
}

}  // namespace

void Session::sendEdit(const Bytes& message, bool queueable) {
  // Queueable edits are held in the send queue while QueueParamSends is set (Begin_Queue to
  // End_Queue). Non-queueable ones, such as name characters, the effects configuration and effect
  // channels, go out at once even then.
  if (queueable && state_.QueueParamSends) {
    sendQueue_.Append(message);
  } else {
    sendSysEx(message);
  }
}

void Session::markEdited(int channel) {
  // Only in mix mode and for a channel in range: the channel's mark becomes "ed" and listeners are
  // told; in other modes edits leave no mark.
  if (state_.mixMode() && channel >= 0 && channel < ChannelCount) {
    state_.ChannelMark[static_cast<std::size_t>(channel)] = "ed";
    notify(CoreEvent::MixChannelEdited);
  }
}

void Session::recordValueStep(std::string text, std::string key, std::function<void()> undo,
                              std::function<void()> redo) {
  // While undoSuppressed_ is above zero (sendGlobalParamWithoutUndo) the edit is still made, but
  // no step is kept.
  if (undoSuppressed_ > 0) {
    return;
  }
  // The merge key names the parameter, e.g. "sound:1:2:17" for channel 1, sound 2, field 17. Steps
  // for names, sound mode and sound enable pass an empty key.
  undo_.Record(
      UndoStep{.text = std::move(text), .mergeKey = std::move(key), .undo = std::move(undo), .redo = std::move(redo)});
}

// Undo and redo act on the program as edited, not on the one shown for comparison.
bool Session::Undo() {
  leaveCompare();
  return undo_.Undo();
}
bool Session::Redo() {
  leaveCompare();
  return undo_.Redo();
}

// ---- Global.

void Session::Send_GlobalParam(int field, int value) {
  // An unknown field is ignored entirely: nothing is stored, recorded or sent.
  if (globalField(field) == nullptr) {
    return;
  }
  const int old = global_[field];
  global_[field] = static_cast<std::int16_t>(value);
  // The undo and redo closures call this method again with the old or new value, so a replay also
  // stores and sends.
  recordValueStep(
      std::string(globalField(field)->name), "global:" + std::to_string(field),
      [this, field, old] { Send_GlobalParam(field, old); }, [this, field, value] { Send_GlobalParam(field, value); });
  // A field without an edit address is stored and recorded, but nothing is sent.
  if (const std::optional<EditAddress> address = globalEditAddress(field)) {
    sendEdit(Build_EditMessage(*address, value), true);
  }
}

void Session::sendGlobalParamWithoutUndo(int field, int value) {
  // A counter rather than a flag, so nested suppressed calls stay suppressed until the outermost
  // one returns.
  ++undoSuppressed_;
  Send_GlobalParam(field, value);
  --undoSuppressed_;
}

// ---- Sounds.

void Session::Send_SoundParam(int field, int value) {
  // The current channel's current sound is addressed.
  editSound(state_.CurrentChannel, state_.CurrentSound, field, value);
}

void Session::editSound(int channel, int sound, int field, int value) {
  // Compare is left first, so the edit lands on the program being edited and not on the one shown
  // for comparison.
  leaveCompare();
  if (field < 0 || field >= SoundFieldCount || sound < 0 || sound >= SoundCount) {
    return;
  }
  // program_ holds only the current channel's program, so for another channel the value is not
  // stored. The mark, the undo step and the message still follow.
  const bool current = channel == state_.CurrentChannel;
  const int old = program_.sound(sound, field);
  if (current) {
    program_.sound(sound, field) = static_cast<std::int16_t>(value);
  }
  markEdited(channel);
  status(channelStatus("PK", channel));
  const FieldRow& row = SoundField(field);
  recordValueStep(
      std::string(row.name),
      "sound:" + std::to_string(channel) + ":" + std::to_string(sound) + ":" + std::to_string(field),
      [this, channel, sound, field, old] { editSound(channel, sound, field, old); },
      [this, channel, sound, field, value] { editSound(channel, sound, field, value); });
  // Fields that sentBySoundParam rejects are stored and recorded, but not sent from here.
  if (sentBySoundParam(row)) {
    const EditAddress address{.mode = PanelMode::Program,
                              .function = row.address->function,
                              .sound = sound,
                              .page = row.address->page,
                              .pot = row.address->pot,
                              .channel = channel};
    sendEdit(Build_EditMessage(address, value), true);
  }
}

void Session::Send_WaveGroup(int value) { editWaveGroup(state_.CurrentChannel, state_.CurrentSound, value); }

void Session::editWaveGroup(int channel, int sound, int value) {
  leaveCompare();
  if (sound < 0 || sound >= SoundCount) {
    return;
  }
  const int old = program_.sound(sound, WaveGroupField);
  // Same path as editSound, but once the sound is in range the wave group is always sent.
  if (channel == state_.CurrentChannel) {
    program_.sound(sound, WaveGroupField) = static_cast<std::int16_t>(value);
  }
  markEdited(channel);
  status(channelStatus("PK", channel));
  recordValueStep(
      std::string(SoundField(WaveGroupField).name),
      "wavegroup:" + std::to_string(channel) + ":" + std::to_string(sound),
      [this, channel, sound, old] { editWaveGroup(channel, sound, old); },
      [this, channel, sound, value] { editWaveGroup(channel, sound, value); });
  const PanelAddress& panel = *SoundField(WaveGroupField).address;
  const EditAddress address{.mode = PanelMode::Program,
                            .function = panel.function,
                            .sound = sound,
                            .page = panel.page,
                            .pot = panel.pot,
                            .channel = channel};
  sendEdit(Build_EditMessage(address, value), true);
}

void Session::Send_SoundMode(int mode) { editSoundMode(state_.CurrentChannel, state_.CurrentSound, mode); }

void Session::editSoundMode(int channel, int sound, int mode) {
  leaveCompare();
  if (sound < 0 || sound >= SoundCount) {
    return;
  }
  // Any nonzero mode counts as 1; e.g. 3 becomes 1.
  const int wanted = mode != 0 ? 1 : 0;
  const int old = program_.sound(sound, ModeField);
  // Choosing the mode the current channel's sound already has does nothing: no undo step and no
  // message.
  if (channel == state_.CurrentChannel && old == wanted) {
    return;
  }
  if (channel == state_.CurrentChannel) {
    program_.sound(sound, ModeField) = static_cast<std::int16_t>(wanted);
    // The instrument starts a new drum kit with every drum at its defaults: the record follows, so the drum
    // editor shows (and copies, and undoes to) what the instrument plays.
    if (wanted == 1) {
      for (int drum = 0; drum < DrumCount; ++drum) {
        for (const FieldRow& row : DrumFieldTable()) {
          program_.drum(drum, sound, row.number) = static_cast<std::int16_t>(row.initial);
        }
      }
    }
  }
  markEdited(channel);
  recordValueStep(
      "Sound Mode", "", [this, channel, sound, old] { editSoundMode(channel, sound, old); },
      [this, channel, sound, wanted] { editSoundMode(channel, sound, wanted); });
  // The panel address depends on the mode being chosen, and the message carries 0 or 1.
  const PanelAddress panel = soundModeAddress(wanted);
  const EditAddress address{.mode = PanelMode::Program,
                            .function = panel.function,
                            .sound = sound,
                            .page = panel.page,
                            .pot = panel.pot,
                            .channel = channel};
  sendEdit(Build_EditMessage(address, wanted), true);
}

void Session::Send_SoundEnable(int channel, int sound, int value) { editSoundEnable(channel, sound, value, true); }

// record false lets a caller change the enable without an undo step; Send_SoundEnable always
// records.
void Session::editSoundEnable(int channel, int sound, int value, bool record) {
  leaveCompare();
  if (sound < 0 || sound >= SoundCount || channel < 0 || channel >= ChannelCount) {
    return;
  }
  const int old = program_.sound(sound, SoundEnableField);
  if (channel == state_.CurrentChannel) {
    program_.sound(sound, SoundEnableField) = static_cast<std::int16_t>(value);
  }
  markEdited(channel);
  if (record) {
    recordValueStep(
        std::string(SoundField(SoundEnableField).name), "",
        [this, channel, sound, old] { editSoundEnable(channel, sound, old, true); },
        [this, channel, sound, value] { editSoundEnable(channel, sound, value, true); });
  }
  // The address is chosen by whether program_ holds the sound as a drum kit.
  const PanelAddress panel = soundEnableAddress(program_.isDrumKit(sound));
  const EditAddress address{.mode = PanelMode::Program,
                            .function = panel.function,
                            .sound = sound,
                            .page = panel.page,
                            .pot = panel.pot,
                            .channel = channel};
  sendEdit(Build_EditMessage(address, value), true);
}

// ---- Drums.

void Session::Select_Drum(int drum) {
  // Stores CurrentDrum and sends the selection for the current channel and sound. No undo step is
  // recorded.
  if (drum < 0 || drum >= DrumCount) {
    return;
  }
  state_.CurrentDrum = drum;
  const EditAddress address{.mode = PanelMode::Program,
                            .function = DrumSelectAddress.function,
                            .sound = state_.CurrentSound,
                            .page = DrumSelectAddress.page,
                            .pot = DrumSelectAddress.pot,
                            .channel = state_.CurrentChannel};
  sendEdit(Build_EditMessage(address, drum), true);
}

void Session::Send_DrumParam(int field, int value) {
  // The drum select field is a selection, not a stored value, so it goes to Select_Drum and leaves
  // the record and the undo history alone.
  if (field == DrumSelectField) {
    Select_Drum(value);
    return;
  }
  editDrum(state_.CurrentChannel, state_.CurrentSound, state_.CurrentDrum, field, value);
}

void Session::editDrum(int channel, int sound, int drum, int field, int value) {
  leaveCompare();
  if (field < FirstDrumField || field > LastDrumField || sound < 0 || sound >= SoundCount || drum < 0 ||
      drum >= DrumCount) {
    return;
  }
  if (undo_.replaying() && (drum != state_.CurrentDrum || sound != state_.CurrentSound) &&
      channel == state_.CurrentChannel) {
    // An undone drum edit addresses the drum it changed: the instrument's drum selection follows first.
    const int savedSound = state_.CurrentSound;
    // Select_Drum addresses the current sound, so CurrentSound is switched to the edit's sound for
    // the selection and then put back.
    state_.CurrentSound = sound;
    Select_Drum(drum);
    state_.CurrentSound = savedSound;
  }
  const int old = program_.drum(drum, sound, field);
  if (channel == state_.CurrentChannel) {
    program_.drum(drum, sound, field) = static_cast<std::int16_t>(value);
  }
  markEdited(channel);
  status(channelStatus("PD", channel));
  const FieldRow& row = DrumField(field);
  recordValueStep(
      std::string(row.name),
      "drum:" + std::to_string(channel) + ":" + std::to_string(sound) + ":" + std::to_string(drum) + ":" +
          std::to_string(field),
      [this, channel, sound, drum, field, old] { editDrum(channel, sound, drum, field, old); },
      [this, channel, sound, drum, field, value] { editDrum(channel, sound, drum, field, value); });
  // Once the field, sound and drum are in range, the drum edit is always sent.
  const EditAddress address{.mode = PanelMode::Program,
                            .function = row.address->function,
                            .sound = sound,
                            .page = row.address->page,
                            .pot = row.address->pot,
                            .channel = channel};
  sendEdit(Build_EditMessage(address, value), true);
}

// ---- Program name.

void Session::Send_ProgramName(std::string_view name) {
  editProgramName(state_.CurrentChannel, state_.CurrentSound, name);
}

void Session::editProgramName(int channel, int sound, std::string_view name) {
  leaveCompare();
  // The name is brought to its fixed length before it is stored, and the undo step keeps the whole
  // old name.
  const std::string text = tenCharacters(name);
  const std::string old = program_.ProgramName;
  if (channel == state_.CurrentChannel) {
    program_.ProgramName = text;
    // Each character's edit value is stored with the text, so the record's name codes match what
    // is sent.
    for (int i = 0; i < ProgramNameLength; ++i) {
      program_.NameCodes[static_cast<std::size_t>(i)] =
          static_cast<std::int16_t>(nameValue(text[static_cast<std::size_t>(i)]));
    }
  }
  markEdited(channel);
  recordValueStep(
      "Program Name", "", [this, channel, sound, old] { editProgramName(channel, sound, old); },
      [this, channel, sound, text] { editProgramName(channel, sound, text); });
  // sound is clamped only for the drum-kit test that picks the character addresses; the messages
  // still carry sound as given.
  const bool drumKit = program_.isDrumKit(std::clamp(sound, 0, SoundCount - 1));
  for (int i = 0; i < ProgramNameLength; ++i) {
    const PanelAddress panel = programNameCharAddress(i, drumKit);
    const EditAddress address{.mode = PanelMode::Program,
                              .function = panel.function,
                              .sound = sound,
                              .page = panel.page,
                              .pot = panel.pot,
                              .channel = channel};
    // One message is sent per character position, blanks included, and never queued.
    sendEdit(Build_EditMessage(address, nameValue(text[static_cast<std::size_t>(i)])), false);
  }
}

void Session::Send_SoundField(int field, int value) {
  if (field < 0 || field >= SoundFieldCount) {
    return;
  }
  // Mode, wave group and enable have their own addresses and rules, so they go to their own edits;
  // every other field takes the generic sound path.
  switch (field) {
    case ModeField: Send_SoundMode(value); break;
    case WaveGroupField: Send_WaveGroup(value); break;
    case SoundEnableField: Send_SoundEnable(state_.CurrentChannel, state_.CurrentSound, value); break;
    default: Send_SoundParam(field, value); break;
  }
}

// ---- Mix.

void Session::Send_MixParam(int channel, int field, int value) { editMixParam(channel, field, value, true); }

void Session::editMixParam(int channel, int field, int value, bool record) {
  // When mixEditAddress gives nothing, the edit is rejected before anything is stored. Mix edits
  // set no "ed" mark.
  const std::optional<EditAddress> address = mixEditAddress(field, channel);
  if (!address || channel < 0 || channel >= ChannelCount) {
    return;
  }
  MixChannelRow& row = mix_.Channels[static_cast<std::size_t>(channel)];
  const int old = row[field];
  row[field] = static_cast<std::int16_t>(value);
  status(channelStatus("M", channel));
  // With record false the value is still stored and sent, only without an undo step.
  if (record) {
    const FieldRow* info = mixChannelField(field);
    recordValueStep(
        std::string(info ? info->name : std::string_view{}),
        "mix:" + std::to_string(channel) + ":" + std::to_string(field),
        [this, channel, field, old] { editMixParam(channel, field, old, true); },
        [this, channel, field, value] { editMixParam(channel, field, value, true); });
  }
  sendEdit(Build_EditMessage(*address, value), true);
}

void Session::Send_MixEffectsChannel(int pot, int value) { editMixEffectsChannel(state_.CurrentChannel, pot, value); }

void Session::editMixEffectsChannel(int channel, int pot, int value) {
  int old = 0;
  // The pot decides which effect-channel value is stored: the effects-program channel or the
  // effects channel.
  if (pot == MixFxProgramChannelField().address->pot) {
    old = mix_.FxProgramChannel;
    mix_.FxProgramChannel = value;
  } else if (pot == MixFxChannelField().address->pot) {
    old = mix_.FxChannel;
    mix_.FxChannel = value;
  }
  status(channelStatus("E", channel));
  recordValueStep(
      "FX Channel", "mixfx:" + std::to_string(pot),
      [this, channel, pot, old] { editMixEffectsChannel(channel, pot, old); },
      [this, channel, pot, value] { editMixEffectsChannel(channel, pot, value); });
  // Sent in mix mode on the given pot, never queued.
  const EditAddress address{
      .mode = PanelMode::Mix, .function = 5, .sound = 0, .page = 0, .pot = pot, .channel = channel};
  sendEdit(Build_EditMessage(address, value), false);
}

void Session::Send_MixName(std::string_view name) {
  // The mix name has no channel: the stored name, the undo step and the character messages all go
  // to channel 0 in mix mode.
  const std::string text = tenCharacters(name);
  const std::string old = mix_.Name;
  mix_.Name = text;
  for (int i = 0; i < MixNameLength; ++i) {
    mix_.NameCodes[static_cast<std::size_t>(i)] = mixNameCode(text[static_cast<std::size_t>(i)]);
  }
  recordValueStep(
      "Mix Name", "", [this, old] { Send_MixName(old); }, [this, text] { Send_MixName(text); });
  for (int i = 0; i < MixNameLength; ++i) {
    const PanelAddress panel = mixNameCharAddress(i);
    const EditAddress address{.mode = PanelMode::Mix,
                              .function = panel.function,
                              .sound = 0,
                              .page = panel.page,
                              .pot = panel.pot,
                              .channel = 0};
    sendEdit(Build_EditMessage(address, nameValue(text[static_cast<std::size_t>(i)])), false);
  }
}

// ---- Effects.

void Session::Send_EffectsParam(const EffectsAddress& address, int value) {
  // Sends without storing or recording; Set_EffectParam does both before it calls here.
  status(channelStatus("PE", state_.CurrentChannel));
  sendEdit(Build_EditMessage(effectsEditAddress(address), value), true);
}

void Session::Send_EffectsConfig(int configuration) {
  const int old = effects_.Params[EffectsConfigParam];
  effects_.Params[EffectsConfigParam] = static_cast<std::int16_t>(configuration);
  // Only configurations 0..4 are shown. Any other value leaves EffectsShownConfig at -1, which
  // keeps Set_EffectParam from sending.
  state_.EffectsShownConfig = configuration >= 0 && configuration <= 4 ? configuration : -1;
  // The edited effects dump is updated only when it holds a full dump.
  if (effectsEdited_.size() == EffectsDumpLength) {
    (void)Put_EffectsParam(effectsEdited_, configuration, EffectsConfigParam, configuration);
  }
  recordValueStep(
      "FX Configuration", "", [this, old] { Send_EffectsConfig(old); },
      [this, configuration] { Send_EffectsConfig(configuration); });
  sendEdit(Build_EditMessage(effectsConfigEditAddress(state_.CurrentChannel), configuration), false);
  // During undo or redo EffectsLoaded is announced, so listeners see the configuration the replay
  // put back.
  if (undo_.replaying()) {
    notify(CoreEvent::EffectsLoaded);
  }
}

void Session::Set_EffectParam(int param, int value) {
  if (param < 0 || param >= EffectsParamCount) {
    return;
  }
  // The value is stored and recorded even with no configuration shown. For example, with
  // EffectsShownConfig at -1 the value changes in effects_, but no message goes out.
  const int old = effects_.Params[static_cast<std::size_t>(param)];
  effects_.Params[static_cast<std::size_t>(param)] = static_cast<std::int16_t>(value);
  const int config = state_.EffectsShownConfig;
  if (config >= 0 && effectsEdited_.size() == EffectsDumpLength) {
    (void)Put_EffectsParam(effectsEdited_, config, param, value);
  }
  recordValueStep(
      "FX " + std::to_string(param), "fx:" + std::to_string(param), [this, param, old] { Set_EffectParam(param, old); },
      [this, param, value] { Set_EffectParam(param, value); });
  if (config < 0) {
    return;
  }
  // A parameter with no address in the shown configuration is not sent.
  if (const std::optional<EffectsAddress> address = effectsAddress(config, param)) {
    Send_EffectsParam(*address, value);
  }
}

void Session::Set_EffectsTime(int tensParam, int unitsParam, int milliseconds) {
  // One time becomes two parameters, tens first, and so two undo steps.
  const SplitTime split = Split_EffectsTime(milliseconds);
  Set_EffectParam(tensParam, split.tens);
  Set_EffectParam(unitsParam, split.units);
}

// ---- Send queue.

void Session::Begin_Queue() {
  // Begin_Queue and End_Queue are meant to pair: the flag set here makes sendEdit append queueable
  // edits until End_Queue clears it.
  sendQueue_.Begin();
  state_.QueueParamSends = true;
}

void Session::End_Queue() {
  sendQueue_.End();
  state_.QueueParamSends = false;
}

void Session::Send_Queue(std::function<void()> done) {
  // The window flag is set before sending starts. When the queue reports back, it is set to
  // whether the queue is still sending, and then done runs if given.
  state_.Windows.SendQueueOpen = true;
  sendQueue_.Send_Queue([this, done = std::move(done)] {
    state_.Windows.SendQueueOpen = sendQueue_.sending();
    if (done) done();
  });
}

}  // namespace pw
