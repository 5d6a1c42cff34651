#pragma once
// Where every effects parameter lives in the dump, per configuration: a field row (bits, coding, range, value texts
// and live-edit address) plus what only effects parameters have: the effect send (bus) the edit addresses and the
// block types the parameter exists for, with the forms it takes for some of them. Those stay in this wrapper
// around the row rather than in every table's row. Decode, write-back, the editors, the CLI and the virtual
// instrument all read these rows.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/effects/effects_lists.h"
#include "core/sysex/codec.h"
#include "core/sysex/edit_message.h"
#include "core/sysex/field_row.h"

namespace pw {

inline constexpr int EffectsParamCount = 91;  // parameters 0..90; 10..88 are used
inline constexpr int EffectsConfigParam = 10;
inline constexpr BitField EffectsConfigBits{.start = 70, .width = 4};

// What a block type changes of a parameter's row: its stored form and range, or the texts of its values.
struct EffectsForm {
  int width = 0;
  FieldCoding coding = FieldCoding::Plain;
  int excess = 0;
  int negativeFrom = 0;
  int min = 0;
  int max = 0;
  FieldLabels labels{};
};

// A form that replaces the row's own while the block's type is one of `types`.
struct EffectsVariant {
  std::uint16_t types = 0;
  EffectsForm form{};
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
  FieldRow row{};      // number = the parameter; bit = its first stream bit; the form of the types without variant
  int bus = 0;         // the effect send its edit addresses
  bool stored = true;  // false: its place in the dump is not settled, so it is edited live only and decodes as 0
  int typeParam = 0;   // 0: always present; else present only while that parameter's value is in `types`
  std::uint16_t types = 0;
  std::array<EffectsVariant, 2> variants{};
};

// The rows of configuration 0..4, sorted by parameter; empty for any other configuration.
std::span<const EffectsField> effectsLayout(int config);
const EffectsField* effectsField(int config, int param);
std::optional<EffectsAddress> effectsAddress(int config, int param);
std::optional<EffectsAddress> effectsAddress(const EffectsField& field);
// The parameter of configuration `config` that an edit at `at` changes, or 0 when it has none there.
int effectsParamAt(int config, const EffectsAddress& at);

// Whether a parameter exists for the given value of its type parameter (rows without one always exist).
bool effectsFieldPresent(const EffectsField& field, int typeValue);
// The parameter's row as it is for that type value: the variant's form in place of the row's own.
FieldRow effectsRow(const EffectsField& field, int typeValue);
// The same by configuration and parameter; nullopt when the configuration has no such parameter or it does not
// exist for the type value.
std::optional<FieldRow> effectsRow(int config, int param, int typeValue);

// The full edit address of a parameter: effects mode, bus in the sound bits, channel 0.
EditAddress effectsEditAddress(const EffectsAddress& address);
// The configuration itself: effects mode, function 2, page 0, pot 0, on the given channel.
EditAddress effectsConfigEditAddress(int channel);
// Whether `at` is that configuration change (on any bus).
bool isEffectsConfigAddress(const EffectsAddress& at);

}  // namespace pw
