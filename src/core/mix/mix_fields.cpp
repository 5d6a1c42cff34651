#include "core/mix/mix_fields.h"

#include <array>

namespace pw {

namespace {

constexpr std::array<std::string_view, 8> PanLabels{"3<", "2<", "1<", "<>", ">1", ">2", ">3", "PR"};
constexpr std::array<std::string_view, 4> OutputLabels{"L/R", "AUX", "OFF", "PRG"};
constexpr std::array<std::string_view, 5> FxBusLabels{"B 1", "B 2", "B 3", "B 4", "PR"};
constexpr std::array<std::string_view, 5> OctaveLabels{"-2", "-1", "==", "+1", "+2"};
constexpr std::array<std::string_view, 1> FxLevelLabels{"PR"};  // 100: the program's own send level

// A receive flag: one bit, on by default unless the row says otherwise.
constexpr MixChannelField flag(int param, std::string_view name, std::string_view caption, int bit, int initial,
                               PanelAddress address) {
  return {.param = param,
          .name = name,
          .caption = caption,
          .bits = {.start = bit, .width = 1},
          .minimum = 0,
          .maximum = 1,
          .initial = initial,
          .address = address};
}

constexpr std::array<MixChannelField, MixParamCount> ChannelFields{{
    {.param = MixParam::Program,
     .name = "Program",
     .caption = "Program",
     .bits = {.start = 0, .width = 7},
     .minimum = 0,
     .maximum = 127,
     .initial = 0,
     .address = {.function = 0, .page = 0, .pot = 1}},
    {.param = MixParam::Bank,
     .name = "Bank",
     .caption = "Bank",
     .bits = {.start = 7, .width = 4},
     .minimum = 0,
     .maximum = 15,
     .initial = 1,
     .address = {.function = 0, .page = 0, .pot = 0}},
    {.param = MixParam::Enable,
     .name = "Enable",
     .caption = "Enable",
     .bits = {.start = 11, .width = 1},
     .minimum = 0,
     .maximum = 1,
     .initial = 0,
     .address = {.function = 0, .page = 0, .pot = 3}},
    {.param = MixParam::Volume,
     .name = "Volume",
     .caption = "Volume",
     .bits = {.start = 12, .width = 7},
     .minimum = 0,
     .maximum = 99,
     .initial = 99,
     .address = {.function = 1, .page = 0, .pot = 0}},
    {.param = MixParam::Pan,
     .name = "Pan",
     .caption = "Pan",
     .bits = {.start = 19, .width = 3},
     .minimum = 0,
     .maximum = 7,
     .initial = 3,
     .labels = {.first = 0, .texts = PanLabels},
     .address = {.function = 1, .page = 0, .pot = 1}},
    {.param = MixParam::Output,
     .name = "Output",
     .caption = "Output",
     .bits = {.start = 22, .width = 2},
     .minimum = 0,
     .maximum = 3,
     .initial = 3,
     .labels = {.first = 0, .texts = OutputLabels},
     .address = {.function = 1, .page = 0, .pot = 2}},
    {.param = MixParam::FxLevel,
     .name = "FxLevel",
     .caption = "FX Level",
     .bits = {.start = 24, .width = 7},
     .minimum = 0,
     .maximum = 100,
     .initial = 0,
     .labels = {.first = 100, .texts = FxLevelLabels},
     .address = {.function = 2, .page = 0, .pot = 0}},
    {.param = MixParam::FxBus,
     .name = "FxBus",
     .caption = "FX Bus",
     .bits = {.start = 31, .width = 3},
     .minimum = 0,
     .maximum = 4,
     .initial = 4,
     .labels = {.first = 0, .texts = FxBusLabels},
     .address = {.function = 2, .page = 0, .pot = 1}},
    {.param = MixParam::Octave,
     .name = "Octave",
     .caption = "Octave",
     .bits = {.start = 34, .width = 3, .excess = 2},
     .minimum = -2,
     .maximum = 2,
     .initial = 0,
     .labels = {.first = -2, .texts = OctaveLabels},
     .address = {.function = 3, .page = 0, .pot = 0}},
    {.param = MixParam::Semitone,
     .name = "Semitone",
     .caption = "Semi Tune",
     .bits = {.start = 37, .width = 5, .excess = 12},
     .minimum = -12,
     .maximum = 12,
     .initial = 0,
     .address = {.function = 3, .page = 0, .pot = 2}},
    {.param = MixParam::KeyLow,
     .name = "KeyLow",
     .caption = "Key Low",
     .bits = {.start = 42, .width = 7},
     .minimum = 0,
     .maximum = 127,
     .initial = 0,
     .address = {.function = 4, .page = 0, .pot = 0}},
    {.param = MixParam::KeyHigh,
     .name = "KeyHigh",
     .caption = "Key High",
     .bits = {.start = 49, .width = 7},
     .minimum = 0,
     .maximum = 127,
     .initial = 127,
     .address = {.function = 4, .page = 0, .pot = 1}},
    flag(MixParam::MidiIn, "MidiIn", "Midi In", 56, 1, {.function = 4, .page = 1, .pot = 0}),
    flag(MixParam::MidiOut, "MidiOut", "Midi Out", 57, 0, {.function = 4, .page = 1, .pot = 2}),
    flag(MixParam::Group, "Group", "Group", 58, 0, {.function = 4, .page = 1, .pot = 3}),
    flag(MixParam::Wheels, "Wheels", "Wheels", 59, 1, {.function = 4, .page = 2, .pot = 0}),
    flag(MixParam::Aftertouch, "Aftertouch", "Aftertouch", 60, 1, {.function = 4, .page = 2, .pot = 1}),
    flag(MixParam::Sustain, "Sustain", "Sustain", 61, 1, {.function = 4, .page = 2, .pot = 2}),
    flag(MixParam::Controllers, "Controllers", "Controllers", 62, 1, {.function = 4, .page = 2, .pot = 3}),
}};

// The rows are in parameter order and lie back to back, leaving bit 63 as the channel's spare bit.
constexpr bool rowsAreContiguous() {
  int next = 0;
  for (std::size_t i = 0; i < ChannelFields.size(); ++i) {
    const auto& f = ChannelFields[i];
    if (f.param != MixParamFirst + static_cast<int>(i)) return false;
    if (f.bits.start != next) return false;
    if ((1 << f.bits.width) <= f.maximum + f.bits.excess || f.minimum + f.bits.excess < 0) return false;
    next = f.bits.start + f.bits.width;
  }
  return next == MixChannelBits - 1;
}
static_assert(rowsAreContiguous());

constexpr MixWideField FxProgramChannel{.name = "FxProgramChannel",
                                        .bits = {.start = 0, .width = 1},
                                        .minimum = 0,
                                        .maximum = 1,
                                        .address = {.function = 5, .page = 0, .pot = 1}};
constexpr MixWideField FxChannel{.name = "FxChannel",
                                 .bits = {.start = 1, .width = 4},
                                 .minimum = 0,
                                 .maximum = 15,
                                 .address = {.function = 5, .page = 0, .pot = 3}};

constexpr int NameStartBit = 5;
constexpr int NameCharBits = 7;
constexpr int NameFunction = 6;

}  // namespace

std::span<const MixChannelField> MixChannelFields() { return ChannelFields; }

const MixChannelField* mixChannelField(int param) {
  if (param < MixParamFirst || param > MixParamLast) return nullptr;
  return &ChannelFields[static_cast<std::size_t>(param - MixParamFirst)];
}

std::string mixValueLabel(int param, int value) {
  if (const MixChannelField* f = mixChannelField(param)) {
    const int i = value - f->labels.first;
    if (i >= 0 && i < static_cast<int>(f->labels.texts.size())) return std::string(f->labels.texts[i]);
  }
  return std::to_string(value);
}

const MixWideField& MixFxProgramChannelField() { return FxProgramChannel; }
const MixWideField& MixFxChannelField() { return FxChannel; }

BitField mixNameCharField(int k) { return {.start = NameStartBit + NameCharBits * k, .width = NameCharBits}; }

PanelAddress mixNameCharAddress(int k) { return {.function = NameFunction, .page = k, .pot = 0}; }

std::optional<EditAddress> mixEditAddress(int param, int channel) {
  const MixChannelField* f = mixChannelField(param);
  if (!f) return std::nullopt;
  return EditAddress{.mode = EditMode::Mix,
                     .function = f->address.function,
                     .sound = 0,
                     .page = f->address.page,
                     .pot = f->address.pot,
                     .channel = channel};
}

}  // namespace pw
