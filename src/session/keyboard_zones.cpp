/*
 * Reads and writes zone limits either in the program's Sound fields or in the mix's channel rows,
 * as set_ decides. Slider edits in Set_Limit go out through the session's send calls, while
 * Drag_Limit changes only the record. Activate fills the Restore snapshot and clears the record of
 * switched MIDI outs. Take_Note pairs two played keys into a range, and Restore_MidiOut switches
 * off only the channels Switch_MidiOut turned on.
 */
#include "session/keyboard_zones.h"

#include <algorithm>
#include <cmath>

#include "core/mix/mix_fields.h"
#include "core/program/program_record.h"
#include "session/session.h"

namespace pw {

namespace {

int clampKey(int key) { return std::clamp(key, 0, ZoneKeyMax); }

int lowField(ZoneSet set) { return set == ZoneSet::ProgramSounds ? ZoneLowSoundField : MixParam::KeyLow; }
int highField(ZoneSet set) { return set == ZoneSet::ProgramSounds ? ZoneHighSoundField : MixParam::KeyHigh; }

}  // namespace

int zoneLowKeyAt(double keys) {
  if (!std::isfinite(keys)) return 0;
  // The clamp to -1..128 keeps the cast in int range; lround then takes the nearest key, e.g. 3.4
  // gives 3 and 3.6 gives 4, and -1 or 128 are clamped back to 0 or 127.
  return clampKey(static_cast<int>(std::lround(std::clamp(keys, -1.0, ZoneKeyMax + 1.0))));
}

int zoneHighKeyAt(double keys) {
  if (!std::isfinite(keys)) return ZoneKeyMax;
  // floor drops the fraction: 3.9 gives 3 and -0.5 gives -1, which clampKey lifts to 0.
  return clampKey(static_cast<int>(std::floor(std::clamp(keys, -1.0, ZoneKeyMax + 1.0))));
}

KeyboardZones::KeyboardZones(Session& session, ZoneSet set) : session_(session), set_(set) {}

int KeyboardZones::rowCount() const { return set_ == ZoneSet::ProgramSounds ? SoundCount : MixChannelCount; }

ZoneRange KeyboardZones::range(int row) const { return {limit(row, ZoneEnd::Low), limit(row, ZoneEnd::High)}; }

int KeyboardZones::limit(int row, ZoneEnd end) const {
  // A row outside the set reads as the whole keyboard, 0..127.
  if (row < 0 || row >= rowCount()) return end == ZoneEnd::Low ? 0 : ZoneKeyMax;
  const int field = end == ZoneEnd::Low ? lowField(set_) : highField(set_);
  if (set_ == ZoneSet::ProgramSounds) return session_.program().sound(row, field);
  return session_.mix().Channels[static_cast<std::size_t>(row)][field];
}

bool KeyboardZones::editable(int row) const {
  if (set_ == ZoneSet::ProgramSounds) return true;
  // Only an Enable value of exactly 1 counts as enabled; program Sounds are always editable.
  return row >= 0 && row < rowCount() && session_.mix().Channels[static_cast<std::size_t>(row)][MixParam::Enable] == 1;
}

void KeyboardZones::Select_Row(int row) {
  if (row >= 0 && row < rowCount()) selected_ = row;
}

void KeyboardZones::Activate() {
  snapshot_.clear();
  for (int row = 0; row < rowCount(); ++row) snapshot_.push_back(range(row));
  switchedMidiOut_.clear();
  // The mix set starts on the session's current channel; the program set keeps the row it had.
  if (set_ == ZoneSet::MixChannels) selected_ = session_.state().CurrentChannel;
}

void KeyboardZones::storeLimit(int row, ZoneEnd end, int key) {
  const int field = end == ZoneEnd::Low ? lowField(set_) : highField(set_);
  if (set_ == ZoneSet::ProgramSounds) {
    session_.program().sound(row, field) = static_cast<std::int16_t>(key);
  } else {
    session_.mix().Channels[static_cast<std::size_t>(row)][field] = static_cast<std::int16_t>(key);
  }
}

void KeyboardZones::sendLimit(int row, ZoneEnd end, int key) {
  const int field = end == ZoneEnd::Low ? lowField(set_) : highField(set_);
  if (set_ == ZoneSet::ProgramSounds) {
    // The edit addresses CurrentSound; the row's Sound is current only for this one edit.
    AppState& state = session_.state();
    const int current = state.CurrentSound;
    state.CurrentSound = row;
    session_.Send_SoundParam(field, key);
    state.CurrentSound = current;
  } else {
    session_.Send_MixParam(row, field, key);
  }
}

void KeyboardZones::Set_Limit(int row, ZoneEnd end, int key) {
  if (row < 0 || row >= rowCount()) return;
  key = clampKey(key);
  // Example: high is 60 and the low slider moves to 70, so high is stored as 70 in the record
  // first, then low 70 is sent.
  if (end == ZoneEnd::Low && key > limit(row, ZoneEnd::High)) storeLimit(row, ZoneEnd::High, key);
  if (end == ZoneEnd::High && key < limit(row, ZoneEnd::Low)) storeLimit(row, ZoneEnd::Low, key);
  sendLimit(row, end, key);
  selected_ = row;
}

int KeyboardZones::Drag_Limit(int row, ZoneEnd end, int key) {
  if (row < 0 || row >= rowCount()) return 0;
  // Example: with high at 80, a low end dragged to 90 stays at 80, and 80 is what the caller gets
  // back.
  key = end == ZoneEnd::Low ? std::clamp(key, 0, limit(row, ZoneEnd::High))
                            : std::clamp(key, limit(row, ZoneEnd::Low), ZoneKeyMax);
  storeLimit(row, end, key);
  return key;
}

std::optional<ZoneRange> KeyboardZones::Take_Note(int note, int velocity, std::string* label) {
  if (velocity == 0) return std::nullopt;
  // The toggle alternates slots: the first note goes to slot 0, the second to slot 1, a third
  // overwrites slot 0.
  slots_[static_cast<std::size_t>(toggle_)] = note;
  toggle_ = 1 - toggle_;
  if (label != nullptr) *label = " Note No. " + std::to_string(note) + ". Velocity - " + std::to_string(velocity);
  // 0 marks an empty slot, so note 0 never completes a pair; notes 64 then 48 return {48, 64}.
  if (slots_[0] == 0 || slots_[1] == 0) return std::nullopt;
  const ZoneRange pair{std::min(slots_[0], slots_[1]), std::max(slots_[0], slots_[1])};
  slots_ = {};
  return pair;
}

std::vector<int> KeyboardZones::Switch_MidiOut() {
  std::vector<int> switched;
  if (set_ != ZoneSet::MixChannels) return switched;
  for (int channel = 0; channel < MixChannelCount; ++channel) {
    if (session_.mix().Channels[static_cast<std::size_t>(channel)][MixParam::MidiOut] == 0) {
      session_.Send_MixParam(channel, MixParam::MidiOut, 1);
      switched.push_back(channel);
      // A channel is remembered once even when several calls switch it on.
      if (std::find(switchedMidiOut_.begin(), switchedMidiOut_.end(), channel) == switchedMidiOut_.end()) {
        switchedMidiOut_.push_back(channel);
      }
    }
  }
  return switched;
}

std::vector<int> KeyboardZones::Restore_MidiOut() {
  std::vector<int> restored;
  // Swapping empties the record, so a second Restore sends nothing.
  restored.swap(switchedMidiOut_);
  // The switches go out in ascending channel order.
  std::sort(restored.begin(), restored.end());
  for (int channel : restored) session_.Send_MixParam(channel, MixParam::MidiOut, 0);
  return restored;
}

}  // namespace pw
