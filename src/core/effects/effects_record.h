#pragma once
// The decoded effects setting, read from an 83-byte effects dump, and the write-back of single parameters into
// a stored dump (what the instrument does with a live edit).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/effects/effects_layout.h"
#include "core/util/bytes.h"

namespace pw {

inline constexpr std::size_t EffectsPackedChars = 75;

struct EffectsRecord {
  // Indexed by parameter number; parameter 10 is the configuration. Unused parameters stay 0.
  std::array<std::int16_t, EffectsParamCount> Params{};

  int configuration() const { return Params[EffectsConfigParam]; }
  bool operator==(const EffectsRecord&) const = default;
};

// All parameters from 0; the configuration from bits 70..73; for configurations 0..4 every field of that
// configuration, the block types first and then the fields that exist for the types found.
EffectsRecord Decode_Effects(ByteView dump);

// The configuration stored in an effects dump, 0..15 (read from message byte 17 alone).
int effectsConfigOf(ByteView dump);
// The configuration's name for titles (" FX #1 1 Reverb") or for bank and library grids (" #1 1 Reverb");
// a stored configuration above 4 is named as the first.
std::string Effects_ConfigName(ByteView dump, bool title);

// Writes one parameter into a stored dump as configuration `config` lays it out, clamped to the field's range
// for the block type the dump holds. Parameter 10 writes the configuration. Returns false, changing nothing,
// for a parameter without a stored position in that configuration, one that does not exist for the stored
// block type, or a dump too short to hold the field.
bool Put_EffectsParam(Bytes& dump, int config, int param, int value);

// A time in milliseconds as its two edits: tens first, then units (57 ms -> 5, 7).
struct SplitTime {
  int tens = 0;
  int units = 0;
  bool operator==(const SplitTime&) const = default;
};
SplitTime Split_EffectsTime(int milliseconds);
int Join_EffectsTime(int tens, int units);

// The names a parameter's values are shown with in its configuration, for the block type the record holds (a
// flange's shape is NOR/INV, a chorus's SIN/SQR). Empty where the value is shown as a number.
std::span<const std::string_view> effectsValueNames(int config, int param, const EffectsRecord& record);

}  // namespace pw
