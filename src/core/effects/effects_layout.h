#pragma once
// Where every effects parameter lives in the dump, per configuration: bits, coding, the block types it exists
// for, its range, its meaning and its live-edit address. Decode, write-back, editors and the virtual instrument
// all read these rows.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "core/effects/effects_lists.h"
#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"

namespace pw {

inline constexpr int EffectsParamCount = 91;  // parameters 0..90; 10..88 are used
inline constexpr int EffectsConfigParam = 10;
inline constexpr BitField EffectsConfigBits{.start = 70, .width = 4};

enum class FxCoding : std::uint8_t {
  Plain,
  Plus99,   // 8 bits holding value + 99, for -99..99
  MsTens,   // a time's tens of milliseconds; the next parameter holds the units
  MsUnits,  // a time's units of milliseconds
  Horn,     // 7-bit two's complement, -6..6
  List,     // an index into the row's list
  Shape,    // 0/1, named by the block's type (chorus or flange)
};

// The stored form of a field. For List and Shape codings the range is the list's.
struct FxForm {
  int width = 0;
  FxCoding coding = FxCoding::Plain;
  int minimum = 0;
  int maximum = 0;
};

// A form that replaces the row's own while the block's type is one of `types`.
struct FxVariant {
  std::uint16_t types = 0;
  FxForm form{};
};

// A set of block-type values as a bit mask.
template <class... T>
constexpr std::uint16_t FxTypes(T... type) {
  return static_cast<std::uint16_t>(((1u << type) | ...));
}

// The live-edit address of an effects parameter; the bus travels in the sound bits of the edit message.
struct EffectsAddress {
  int function = 0;  // 0 pitch block and Lezlie, 1 modulation, 3 reverb, 4 delay, 5 levels, 6 equaliser, overdrive
  int bus = 0;       // the effect send 0..3
  int page = 0;
  int pot = 0;
  bool operator==(const EffectsAddress&) const = default;
};

struct EffectsField {
  int param = 0;
  int start = -1;  // first stream bit; -1 where the stored position is not settled (edited live only)
  FxForm form{};
  FxList list = FxList::None;
  int typeParam = 0;  // 0: always present; else present only while that parameter's value is in `types`
  std::uint16_t types = 0;
  std::array<FxVariant, 2> variants{};
  std::string_view meaning{};
  std::optional<EffectsAddress> address{};  // nullopt: decoded and stored, never sent
};

// The rows of configuration 0..4, sorted by parameter; empty for any other configuration.
std::span<const EffectsField> effectsLayout(int config);
const EffectsField* effectsField(int config, int param);
std::optional<EffectsAddress> effectsAddress(int config, int param);

// Whether a row exists for the given value of its type parameter (rows without one always exist).
bool effectsFieldPresent(const EffectsField& field, int typeValue);
// The row's form for that type value.
FxForm effectsForm(const EffectsField& field, int typeValue);
// The value range of a form; a List or Shape coding takes its list's (the configuration's for modulation).
std::pair<int, int> effectsRange(int config, const EffectsField& field, const FxForm& form);

// The full edit address of a parameter: effects mode, bus in the sound bits, channel 0.
EditAddress effectsEditAddress(const EffectsAddress& address);
// The configuration itself: effects mode, function 2, page 0, pot 0, on the given channel.
EditAddress effectsConfigEditAddress(int channel);

}  // namespace pw
