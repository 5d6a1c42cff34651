#pragma once
// The keyboard zones of the two zone windows: the key ranges of the program's four Sounds (sound fields 28 and 29)
// or of the mix's sixteen channels (KeyLow and KeyHigh), set with sliders, by dragging on a bar or by playing the
// two limit keys. A zone set keeps what a window keeps between calls (the selected row, the activation snapshot,
// the note pair, the channels it switched to MIDI out); every change goes through the session's live edits, so the
// instrument follows at once and undo reaches it.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {

class Session;

enum class ZoneSet { ProgramSounds, MixChannels };
enum class ZoneEnd { Low, High };

inline constexpr int ZoneLowSoundField = 28;
inline constexpr int ZoneHighSoundField = 29;
inline constexpr int ZoneKeyMax = 127;

// A place on the bar, in keys from key 0 (fractions between), to a key: the low end takes the nearest key, the
// high end drops the fraction, so a high end dragged just past a key's place stays on that key. Both stay in 0..127.
int zoneLowKeyAt(double keys);
int zoneHighKeyAt(double keys);

struct ZoneRange {
  int low = 0;
  int high = ZoneKeyMax;
  bool operator==(const ZoneRange&) const = default;
};

class KeyboardZones {
 public:
  KeyboardZones(Session& session, ZoneSet set);

  ZoneSet set() const { return set_; }
  int rowCount() const;
  // The row's limits as the record holds them.
  ZoneRange range(int row) const;
  int limit(int row, ZoneEnd end) const;
  // A mix channel's row is edited with the mouse and sliders only while the channel is enabled.
  bool editable(int row) const;

  int selectedRow() const { return selected_; }
  void Select_Row(int row);

  // Activation: the snapshot "Restore" returns to; the mix set also forgets which channels it switched.
  void Activate();
  const std::vector<ZoneRange>& snapshot() const { return snapshot_; }

  // A slider's change: an end that passes the other pulls the other along in the record only (the instrument
  // keeps it until it is sent); then this end is stored and sent. The row becomes the selected one.
  void Set_Limit(int row, ZoneEnd end, int key);
  // Dragging: the end follows the pointer in the record only, never past the other end; returns the key kept.
  int Drag_Limit(int row, ZoneEnd end, int key);

  // A note from the keyboard. Velocity 0 is ignored (nullopt, nothing changes). Otherwise the note fills the slot
  // the toggle names; once both slots hold a key other than 0, they are emptied and the pair is returned,
  // smaller first. `label` gets the text the window shows for the note.
  std::optional<ZoneRange> Take_Note(int note, int velocity, std::string* label = nullptr);
  // The note slots (0 is empty).
  std::array<int, 2> noteSlots() const { return slots_; }

  // Mix set: every channel whose MIDI out is off is switched on (sent) and remembered; returns those channels.
  std::vector<int> Switch_MidiOut();
  // Mix set: the channels switched on are switched off again (sent); returns them.
  std::vector<int> Restore_MidiOut();
  // The ZoneWindowOpen value of this set while its keyboard box is ticked.
  int zoneWindowNumber() const { return set_ == ZoneSet::ProgramSounds ? 1 : 2; }

 private:
  void storeLimit(int row, ZoneEnd end, int key);
  void sendLimit(int row, ZoneEnd end, int key);

  Session& session_;
  ZoneSet set_;
  int selected_ = 0;
  std::vector<ZoneRange> snapshot_;
  std::array<int, 2> slots_{};
  int toggle_ = 0;
  std::vector<int> switchedMidiOut_;
};

}  // namespace pw
