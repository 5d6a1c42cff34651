#pragma once
// One row of a record's field table. Sound, drum, mix-channel, mix-wide, global and effects fields are all rows of
// this one type: where the field lies in the record, how its code becomes a value, the range, the texts that name
// its values, the live-edit address and the value a new item starts with. Pack, unpack, clamp, the editors'
// controls, genetics, the CLI and the virtual instrument read the same rows.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"

namespace pw {

// How the stored code becomes the value.
enum class FieldCoding : std::uint8_t {
  Plain,           // the code is the value
  Excess,          // code = value + excess (the signed program and effects fields)
  TwosComplement,  // a `width`-bit two's-complement number (the effects "horn" pan, signed global bytes)
  MsTens,          // the tens of milliseconds of a time; the row after it holds the units
  MsUnits,         // the units of milliseconds of a time
};

// How a value is shown. Fixed texts come with the row; the lists of the device model (waves, wave groups, drum
// waves) and of the global data (modulation sources) are looked up by whoever shows them; formats compute the text.
enum class ValueDisplay : std::uint8_t {
  Number,  // the value itself
  Switch,  // off / on, a check box or toggle picture
  Texts,   // FieldLabels::texts, value `first` naming the first text; a value without a text shows as its number
  NoteName,
  // Lists of the device model or the global data.
  WaveGroup,
  Wave,
  DrumGroup,
  DrumWave,
  ModSource,
  // Computed forms of the drum fields.
  DrumLevel,         // 3v + 6
  DrumFxSend,        // v * 1.58 to the nearest integer
  DrumBus,           // v + 1
  DrumTuning,        // v * 0.25 semitones
  DrumDecay,         // 0..99 as the number, 100..127 as "G" + (v - 100) * 5
  DrumVoiceSharing,  // "OFF", "1", "2", "3"
  // Computed forms of the global fields.
  ProgramSelect,  // "OFF", "ON", then "Ch " + (v - 1)
  GroupChannel,   // "OFF", then "Ch " + v
  OnIfOne,        // "ON" for 1, anything else "OFF" (a switch the instrument reads as on only at 1)
};

struct FieldLabels {
  ValueDisplay display = ValueDisplay::Number;
  int first = 0;                              // texts[i] names value first + i
  std::span<const std::string_view> texts{};  // ValueDisplay::Texts; a Switch's own off and on texts

  // The fixed text of a value, when the row has one.
  constexpr std::optional<std::string_view> text(int value) const {
    if (display == ValueDisplay::Switch) {
      if (texts.size() == 2) return texts[value != 0 ? 1 : 0];
      return value != 0 ? std::string_view("ON") : std::string_view("OFF");
    }
    if (display != ValueDisplay::Texts || value < first) return std::nullopt;
    const auto i = static_cast<std::size_t>(value - first);
    if (i >= texts.size()) return std::nullopt;
    return texts[i];
  }
};

// Shorthands for the rows of the tables.
constexpr FieldLabels listed(std::span<const std::string_view> texts, int first = 0) {
  return {.display = ValueDisplay::Texts, .first = first, .texts = texts};
}
constexpr FieldLabels shownAs(ValueDisplay display) { return {.display = display}; }

// How a value out of range is brought back, where that is not "to the nearer end of the range".
struct ClampException {
  int above = 0;          // a value above it ...
  int becomes = 0;        // ... becomes this
  bool waveList = false;  // the limit is the last wave of the group the Sound or drum plays, when that list is known
};

struct FieldRow {
  int number = 0;           // the field's one key: sound field 0..120, drum field 2..16, mix parameter 13..31, ...
  std::string_view name{};  // display name: editors' captions and accessible names, genetics, the CLI
  std::string_view help{};  // the status-line and tooltip text, where the editors have one
  int bit = 0;              // first bit, counted from the start of the part the table describes
  int width = 0;
  FieldCoding coding = FieldCoding::Plain;
  int excess = 0;  // FieldCoding::Excess
  // FieldCoding::TwosComplement: the first code that stands for a negative value (code - 2^width); 0: half the
  // code range. The instrument's signed fields each have a threshold of their own.
  int negativeFrom = 0;
  int min = 0;
  int max = 0;
  FieldLabels labels{};
  std::optional<PanelAddress> address{};  // function, page, pot of the live edit; nullopt: never sent on its own
  int initial = 0;                        // the value of a new (initialised) item
  std::optional<ClampException> clampException{};
  std::string_view control{};  // the editor control that sends it, where the editor names one ("G_Tune")

  // The field inside the record for a part that starts at stream bit `partStart`.
  constexpr BitField at(int partStart) const {
    return {.start = partStart + bit, .width = width, .excess = coding == FieldCoding::Excess ? excess : 0};
  }

  // The value brought into the row's range: the nearer end, unless the row names its exception.
  // `waveListLength` is read by wave-list exceptions only; 0 (an unknown list) keeps the row's own limit.
  constexpr int clamp(int value, int waveListLength = 0) const {
    if (clampException) {
      int above = clampException->above;
      int becomes = clampException->becomes;
      if (clampException->waveList && waveListLength > 0) above = becomes = waveListLength - 1;
      if (value > above) return becomes;
      return value < min ? min : value;
    }
    return value < min ? min : value > max ? max : value;
  }

  constexpr bool inRange(int value) const { return value >= min && value <= max; }

  // The value a stored code (the `width` bits as read) stands for, and the code a value is stored as, for readers
  // and writers of raw codes. Through at() the bit-field helpers take the excess off and put it on themselves.
  constexpr int fromCode(int code) const {
    switch (coding) {
      case FieldCoding::Excess: return code - excess;
      case FieldCoding::TwosComplement: return code >= firstNegativeCode() ? code - (1 << width) : code;
      default: return code;
    }
  }
  constexpr int toCode(int value) const {
    switch (coding) {
      case FieldCoding::Excess: return value + excess;
      case FieldCoding::TwosComplement: return value & ((1 << width) - 1);
      default: return value;
    }
  }

  // The values the field's bits can hold at all: what a decoded record may carry, in range or not.
  constexpr int lowestStorable() const {
    return fromCode(coding == FieldCoding::TwosComplement ? firstNegativeCode() : 0);
  }
  constexpr int highestStorable() const {
    return coding == FieldCoding::TwosComplement ? firstNegativeCode() - 1 : fromCode((1 << width) - 1);
  }
  constexpr int firstNegativeCode() const { return negativeFrom > 0 ? negativeFrom : 1 << (width - 1); }
};

// The first row of `rows` whose live edit is sent at `at`, or nullptr: how an edit is read back to its field.
constexpr const FieldRow* fieldRowAt(std::span<const FieldRow> rows, const PanelAddress& at) {
  for (const FieldRow& row : rows)
    if (row.address == at) return &row;
  return nullptr;
}

}  // namespace pw
