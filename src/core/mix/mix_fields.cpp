/*
 * Lays out a mix's fields. ChannelFields gives one row per channel parameter 13..31, with its bit
 * offset inside the channel's 64-bit record, width, coding, range, display labels, panel address
 * and initial value. The record code adds each channel's base bit through the row's at(). Separate
 * rows cover the two mix-wide effect settings, and helpers give the name characters' bits and
 * rename addresses. Lookups find a row by parameter number or by panel address. A compile-time
 * check confirms that the rows are in parameter order, packed with no gaps, and able to store
 * their whole range.
 */
#include "core/mix/mix_fields.h"

#include <array>

namespace pw {

namespace {

// Indexed by the stored pan value 0..7: value 3 shows "<>" and value 7 shows "PR".
constexpr std::array<std::string_view, 8> PanLabels{"3<", "2<", "1<", "<>", ">1", ">2", ">3", "PR"};
constexpr std::array<std::string_view, 4> OutputLabels{"L/R", "AUX", "OFF", "PRG"};
constexpr std::array<std::string_view, 5> FxBusLabels{"B 1", "B 2", "B 3", "B 4", "PR"};
constexpr std::array<std::string_view, 5> OctaveLabels{"-2", "-1", "==", "+1", "+2"};
constexpr std::array<std::string_view, 1> FxLevelLabels{"PR"};  // 100: the program's own send level

// Wrapped as optional so a row's address can be empty; mixEditAddress gives nullopt for such a
// row.
constexpr std::optional<PanelAddress> at(int function, int page, int pot) {
  return PanelAddress{.function = function, .page = page, .pot = pot};
}

// clang-format off
constexpr std::array<FieldRow, MixParamCount> ChannelFields{{
    {.number = MixParam::Program, .name = "Program", .bit = 0, .width = 7, .min = 0, .max = 127, .address = at(0, 0, 1)},
    {.number = MixParam::Bank, .name = "Bank", .bit = 7, .width = 4, .min = 0, .max = 15, .address = at(0, 0, 0),
     .initial = 1},
    {.number = MixParam::Enable, .name = "Enable", .bit = 11, .width = 1, .min = 0, .max = 1, .address = at(0, 0, 3)},
    {.number = MixParam::Volume, .name = "Volume", .bit = 12, .width = 7, .min = 0, .max = 99, .address = at(1, 0, 0),
     .initial = 99},
    {.number = MixParam::Pan, .name = "Pan", .bit = 19, .width = 3, .min = 0, .max = 7, .labels = listed(PanLabels),
     .address = at(1, 0, 1), .initial = 3},
    {.number = MixParam::Output, .name = "Output", .bit = 22, .width = 2, .min = 0, .max = 3,
     .labels = listed(OutputLabels), .address = at(1, 0, 2), .initial = 3},
    {.number = MixParam::FxLevel, .name = "FX Level", .bit = 24, .width = 7, .min = 0, .max = 100,
     .labels = listed(FxLevelLabels, 100), .address = at(2, 0, 0)},
    {.number = MixParam::FxBus, .name = "FX Bus", .bit = 31, .width = 3, .min = 0, .max = 4,
     .labels = listed(FxBusLabels), .address = at(2, 0, 1), .initial = 4},
    {.number = MixParam::Octave, .name = "Octave", .bit = 34, .width = 3, .coding = FieldCoding::Excess, .excess = 2,
     .min = -2, .max = 2, .labels = listed(OctaveLabels, -2), .address = at(3, 0, 0)},
    {.number = MixParam::Semitone, .name = "Semi Tune", .bit = 37, .width = 5, .coding = FieldCoding::Excess,
     .excess = 12, .min = -12, .max = 12, .address = at(3, 0, 2)},
    {.number = MixParam::KeyLow, .name = "Key Low", .bit = 42, .width = 7, .min = 0, .max = 127, .address = at(4, 0, 0)},
    {.number = MixParam::KeyHigh, .name = "Key High", .bit = 49, .width = 7, .min = 0, .max = 127,
     .address = at(4, 0, 1), .initial = 127},
    // The receive flags.
    {.number = MixParam::MidiIn, .name = "Midi In", .bit = 56, .width = 1, .min = 0, .max = 1, .address = at(4, 1, 0),
     .initial = 1},
    {.number = MixParam::MidiOut, .name = "Midi Out", .bit = 57, .width = 1, .min = 0, .max = 1, .address = at(4, 1, 2)},
    {.number = MixParam::Group, .name = "Group", .bit = 58, .width = 1, .min = 0, .max = 1, .address = at(4, 1, 3)},
    {.number = MixParam::Wheels, .name = "Wheels", .bit = 59, .width = 1, .min = 0, .max = 1, .address = at(4, 2, 0),
     .initial = 1},
    {.number = MixParam::Aftertouch, .name = "Aftertouch", .bit = 60, .width = 1, .min = 0, .max = 1,
     .address = at(4, 2, 1), .initial = 1},
    {.number = MixParam::Sustain, .name = "Sustain", .bit = 61, .width = 1, .min = 0, .max = 1, .address = at(4, 2, 2),
     .initial = 1},
    {.number = MixParam::Controllers, .name = "Controllers", .bit = 62, .width = 1, .min = 0, .max = 1,
     .address = at(4, 2, 3), .initial = 1},
}};

// Numbered by the pot that Send_MixEffectsChannel takes for them, and named as the command line lists them.
constexpr FieldRow FxProgramChannel{.number = 1, .name = "FxProgramChannel", .bit = 0, .width = 1, .min = 0, .max = 1,
                                    .labels = shownAs(ValueDisplay::Switch), .address = at(5, 0, 1)};
// Takes bits 1..4, right after FxProgramChannel's bit 0; four bits hold channels 0..15. Both
// offsets count from the start of the mix, so they are read with at(0).
constexpr FieldRow FxChannel{.number = 3, .name = "FxChannel", .bit = 1, .width = 4, .min = 0, .max = 15,
                             .address = at(5, 0, 3)};
// clang-format on

// The rows are in parameter order and lie back to back, leaving bit 63 as the channel's spare bit.
constexpr bool rowsAreContiguous() {
  // The first bit after the previous row, starting where Program begins at bit 0.
  int next = 0;
  for (std::size_t i = 0; i < ChannelFields.size(); ++i) {
    const FieldRow& f = ChannelFields[i];
    // Row i must be parameter 13 + i, because mixChannelField indexes the array by param -
    // MixParamFirst.
    if (f.number != MixParamFirst + static_cast<int>(i)) return false;
    // Each row must start exactly where the last one ended, so no fields overlap and none leave a
    // gap.
    if (f.bit != next) return false;
    // The storable range must cover min..max. For example, Semitone's excess-12 coding in 5 bits
    // must reach -12..12.
    if (f.lowestStorable() > f.min || f.highestStorable() < f.max) return false;
    next = f.bit + f.width;
  }
  // Controllers ends at bit 62 + 1 = 63 = 64 - 1, so only bit 63 is left unused.
  return next == MixChannelBits - 1;
}
// Changing any row's bit, width or order so the layout breaks now fails the build rather than
// corrupting dumps.
static_assert(rowsAreContiguous());

// Character k occupies bits 5 + 7k onward: 5, 12, ..., 68. The tenth character ends at bit 74,
// just after FxChannel's bits 1..4.
constexpr int NameStartBit = 5;
constexpr int NameCharBits = 7;
constexpr int NameFunction = 6;

}  // namespace

std::span<const FieldRow> MixChannelFields() { return ChannelFields; }

const FieldRow* mixChannelField(int param) {
  // The range check comes before indexing, so any number outside 13..31 gives nullptr.
  if (param < MixParamFirst || param > MixParamLast) return nullptr;
  return &ChannelFields[static_cast<std::size_t>(param - MixParamFirst)];
}

const FieldRow* mixChannelFieldAt(const PanelAddress& at) { return fieldRowAt(ChannelFields, at); }

const FieldRow& MixFxProgramChannelField() { return FxProgramChannel; }
const FieldRow& MixFxChannelField() { return FxChannel; }

BitField mixNameCharField(int k) { return {.start = NameStartBit + NameCharBits * k, .width = NameCharBits}; }

PanelAddress mixNameCharAddress(int k) { return {.function = NameFunction, .page = k, .pot = 0}; }

// Sound is always 0 and the channel is passed through unchecked.
std::optional<EditAddress> mixEditAddress(int param, int channel) {
  const FieldRow* f = mixChannelField(param);
  if (!f || !f->address) return std::nullopt;
  return EditAddress{.mode = PanelMode::Mix,
                     .function = f->address->function,
                     .sound = 0,
                     .page = f->address->page,
                     .pot = f->address->pot,
                     .channel = channel};
}

bool isMixNameCharAddress(const PanelAddress& at) {
  const PanelAddress first = mixNameCharAddress(0);
  // Compared against mixNameCharAddress(0) so the two stay in step. Pages 0..9 with function 6 and
  // pot 0 match; page 10 does not.
  return at.function == first.function && at.pot == first.pot && at.page >= 0 && at.page < MixNameLength;
}

}  // namespace pw
