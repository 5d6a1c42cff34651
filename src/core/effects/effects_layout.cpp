#include "core/effects/effects_layout.h"

#include <algorithm>
#include <vector>

namespace pw {

namespace {

using C = FxCoding;

// The stored forms that recur.
constexpr FxForm Level{.width = 7, .coding = C::Plain, .minimum = 0, .maximum = 99};
constexpr FxForm Bipolar{.width = 8, .coding = C::Plus99, .minimum = -99, .maximum = 99};
constexpr FxForm Units{.width = 4, .coding = C::MsUnits, .minimum = 0, .maximum = 9};
constexpr FxForm ShapeBit{.width = 1, .coding = C::Shape};
constexpr FxForm HornForm{.width = 7, .coding = C::Horn, .minimum = -6, .maximum = 6};
constexpr FxForm tens(int width, int maxTens) {
  return {.width = width, .coding = C::MsTens, .minimum = 0, .maximum = maxTens};
}
constexpr FxForm listed(int width) { return {.width = width, .coding = C::List}; }

constexpr std::optional<EffectsAddress> at(int function, int bus, int page, int pot) {
  return EffectsAddress{.function = function, .bus = bus, .page = page, .pot = pot};
}

// Pitch block of Send 1 and Send 2: value 1 is a 7-bit speed for chorus and flange, an 8-bit +99 detune for
// "Pitch Detune" and a 0..60 tune for "Resonator".
constexpr std::array<FxVariant, 2> PitchValueVariants{{
    {.types = FxTypes(4), .form = Bipolar},
    {.types = FxTypes(5), .form = {.width = 7, .coding = C::Plain, .minimum = 0, .maximum = 60}},
}};
// Delay of Send 1 and Send 2: 0..799 ms mono, 0..399 ms stereo and ping-pong.
constexpr std::array<FxVariant, 2> DelayTimeVariants{{{.types = FxTypes(1, 2), .form = tens(7, 39)}}};
constexpr std::uint16_t AllPitch = FxTypes(0, 1, 2, 3, 4, 5);
constexpr std::uint16_t ChorusFlange = FxTypes(0, 1, 2, 3);
constexpr std::uint16_t AllDelay = FxTypes(0, 1, 2);
constexpr std::uint16_t StereoDelay = FxTypes(1);

// The two modulation routings; configuration 1 keeps them lower in the stream than the others.
constexpr std::array<EffectsField, 6> modulationRows(int base) {
  return {{
      {.param = 82,
       .start = base,
       .form = listed(4),
       .list = FxList::ModSources,
       .meaning = "modulation source 1",
       .address = at(1, 0, 0, 0)},
      {.param = 83,
       .start = base + 4,
       .form = listed(6),
       .list = FxList::ModDestinations,
       .meaning = "modulation destination 1",
       .address = at(1, 0, 0, 1)},
      {.param = 84, .start = base + 10, .form = Bipolar, .meaning = "modulation level 1", .address = at(1, 0, 0, 2)},
      {.param = 85,
       .start = base + 18,
       .form = listed(4),
       .list = FxList::ModSources,
       .meaning = "modulation source 2",
       .address = at(1, 0, 1, 0)},
      {.param = 86,
       .start = base + 22,
       .form = listed(6),
       .list = FxList::ModDestinations,
       .meaning = "modulation destination 2",
       .address = at(1, 0, 1, 1)},
      {.param = 87, .start = base + 28, .form = Bipolar, .meaning = "modulation level 2", .address = at(1, 0, 1, 2)},
  }};
}

// "#1 1 Reverb": the pattern the other configurations borrow from.
constexpr std::array Config0Rows{
    // Send 1 pitch block
    EffectsField{.param = 11,
                 .start = 74,
                 .form = listed(3),
                 .list = FxList::PitchTypes,
                 .meaning = "Send 1 pitch type",
                 .address = at(0, 0, 0, 0)},
    EffectsField{.param = 12,
                 .start = 77,
                 .form = Level,
                 .typeParam = 11,
                 .types = AllPitch,
                 .variants = PitchValueVariants,
                 .meaning = "speed (chorus, flange), detune (pitch detune), resonator tune (resonator)",
                 .address = at(0, 0, 1, 1)},
    EffectsField{.param = 13,
                 .start = 84,
                 .form = ShapeBit,
                 .list = FxList::Shapes,
                 .typeParam = 11,
                 .types = ChorusFlange,
                 .meaning = "shape",
                 .address = at(0, 0, 1, 0)},
    EffectsField{.param = 14,
                 .start = 85,
                 .form = Level,
                 .typeParam = 11,
                 .types = AllPitch,
                 .meaning = "depth (chorus, flange), resonator decay",
                 .address = at(0, 0, 1, 2)},
    EffectsField{.param = 15,
                 .start = 92,
                 .form = Level,
                 .typeParam = 11,
                 .types = FxTypes(0, 1, 2, 3, 4),
                 .meaning = "feedback",
                 .address = at(0, 0, 1, 3)},
    EffectsField{.param = 16,
                 .start = 99,
                 .form = Level,
                 .typeParam = 11,
                 .types = AllPitch,
                 .meaning = "pitch mix",
                 .address = at(5, 0, 0, 0)},
    // Send 1 delay
    EffectsField{.param = 17,
                 .start = 106,
                 .form = listed(2),
                 .list = FxList::DelayTypes,
                 .meaning = "Send 1 delay type",
                 .address = at(4, 0, 0, 0)},
    EffectsField{.param = 18, .start = 108, .form = Bipolar, .meaning = "delay input", .address = at(4, 0, 1, 0)},
    EffectsField{.param = 19,
                 .start = 116,
                 .form = tens(7, 79),
                 .typeParam = 17,
                 .types = AllDelay,
                 .variants = DelayTimeVariants,
                 .meaning = "delay (tens of ms)",
                 .address = at(4, 0, 1, 1)},
    EffectsField{.param = 20,
                 .start = 123,
                 .form = Units,
                 .typeParam = 17,
                 .types = AllDelay,
                 .meaning = "delay (ms units)",
                 .address = at(4, 0, 1, 2)},
    EffectsField{.param = 21,
                 .start = 127,
                 .form = tens(6, 39),
                 .typeParam = 17,
                 .types = StereoDelay,
                 .meaning = "right delay (tens of ms)",
                 .address = at(4, 0, 2, 1)},
    EffectsField{.param = 22,
                 .start = 133,
                 .form = Units,
                 .typeParam = 17,
                 .types = StereoDelay,
                 .meaning = "right delay (ms units)",
                 .address = at(4, 0, 2, 2)},
    EffectsField{.param = 23,
                 .start = 137,
                 .form = Level,
                 .typeParam = 17,
                 .types = AllDelay,
                 .meaning = "feedback (left feedback in stereo)",
                 .address = at(4, 0, 1, 3)},
    EffectsField{.param = 24,
                 .start = 144,
                 .form = Level,
                 .typeParam = 17,
                 .types = StereoDelay,
                 .meaning = "right feedback",
                 .address = at(4, 0, 2, 3)},
    EffectsField{.param = 25,
                 .start = 151,
                 .form = Level,
                 .typeParam = 17,
                 .types = AllDelay,
                 .meaning = "delay mix",
                 .address = at(5, 0, 0, 1)},
    // The reverb, with Send 1's inputs
    EffectsField{.param = 26,
                 .start = 158,
                 .form = listed(4),
                 .list = FxList::ReverbTypes,
                 .meaning = "reverb type",
                 .address = at(3, 0, 1, 0)},
    EffectsField{.param = 27,
                 .start = 162,
                 .form = listed(1),
                 .list = FxList::ReverbInput1,
                 .meaning = "reverb input 1",
                 .address = at(3, 0, 0, 0)},
    EffectsField{.param = 28,
                 .start = 163,
                 .form = listed(2),
                 .list = FxList::ReverbInput2,
                 .meaning = "reverb input 2",
                 .address = at(3, 0, 0, 1)},
    EffectsField{
        .param = 29, .start = 165, .form = Bipolar, .meaning = "balance of inputs 1-2", .address = at(3, 0, 0, 2)},
    EffectsField{.param = 30, .start = 173, .form = Level, .meaning = "reverb input level", .address = at(3, 0, 0, 3)},
    EffectsField{
        .param = 31, .start = 180, .form = tens(5, 29), .meaning = "pre-delay (tens of ms)", .address = at(3, 0, 1, 1)},
    EffectsField{
        .param = 32, .start = 185, .form = Units, .meaning = "pre-delay (ms units)", .address = at(3, 0, 1, 2)},
    EffectsField{.param = 33, .start = 189, .form = Bipolar, .meaning = "input premix", .address = at(3, 0, 1, 3)},
    EffectsField{.param = 34, .start = 197, .form = Level, .meaning = "input filter", .address = at(3, 0, 2, 0)},
    EffectsField{.param = 35, .start = 204, .form = Level, .meaning = "decay time", .address = at(3, 0, 2, 1)},
    EffectsField{.param = 36, .start = 211, .form = Level, .meaning = "diffusion", .address = at(3, 0, 3, 2)},
    EffectsField{.param = 37, .start = 218, .form = Level, .meaning = "density", .address = at(3, 0, 3, 0)},
    EffectsField{.param = 38, .start = 225, .form = Level, .meaning = "low decay", .address = at(3, 0, 2, 2)},
    EffectsField{.param = 39, .start = 232, .form = Level, .meaning = "high decay", .address = at(3, 0, 2, 3)},
    EffectsField{.param = 40, .start = 239, .form = Level, .meaning = "reverb mix", .address = at(5, 0, 0, 2)},
    // Send 2 pitch block
    EffectsField{.param = 41,
                 .start = 246,
                 .form = listed(3),
                 .list = FxList::PitchTypes,
                 .meaning = "Send 2 pitch type",
                 .address = at(0, 1, 0, 0)},
    EffectsField{.param = 42,
                 .start = 249,
                 .form = Level,
                 .typeParam = 41,
                 .types = AllPitch,
                 .variants = PitchValueVariants,
                 .meaning = "speed, detune, resonator tune",
                 .address = at(0, 1, 1, 1)},
    EffectsField{.param = 43,
                 .start = 256,
                 .form = ShapeBit,
                 .list = FxList::Shapes,
                 .typeParam = 41,
                 .types = ChorusFlange,
                 .meaning = "shape",
                 .address = at(0, 1, 1, 0)},
    EffectsField{.param = 44,
                 .start = 257,
                 .form = Level,
                 .typeParam = 41,
                 .types = FxTypes(0, 1, 2, 3, 5),
                 .meaning = "depth, resonator decay",
                 .address = at(0, 1, 1, 2)},
    EffectsField{.param = 45,
                 .start = 264,
                 .form = Level,
                 .typeParam = 41,
                 .types = ChorusFlange,
                 .meaning = "feedback",
                 .address = at(0, 1, 1, 3)},
    EffectsField{.param = 46,
                 .start = 271,
                 .form = Level,
                 .typeParam = 41,
                 .types = AllPitch,
                 .meaning = "pitch mix",
                 .address = at(5, 1, 0, 0)},
    // Send 2 delay
    EffectsField{.param = 47,
                 .start = 278,
                 .form = listed(2),
                 .list = FxList::DelayTypes,
                 .meaning = "Send 2 delay type",
                 .address = at(4, 1, 0, 0)},
    EffectsField{.param = 48, .start = 280, .form = Bipolar, .meaning = "delay input", .address = at(4, 1, 1, 0)},
    EffectsField{.param = 49,
                 .start = 288,
                 .form = tens(7, 79),
                 .typeParam = 47,
                 .types = AllDelay,
                 .variants = DelayTimeVariants,
                 .meaning = "delay (tens of ms)",
                 .address = at(4, 1, 1, 1)},
    EffectsField{.param = 50,
                 .start = 295,
                 .form = Units,
                 .typeParam = 47,
                 .types = AllDelay,
                 .meaning = "delay (ms units)",
                 .address = at(4, 1, 1, 2)},
    EffectsField{.param = 51,
                 .start = 299,
                 .form = tens(6, 39),
                 .typeParam = 47,
                 .types = StereoDelay,
                 .meaning = "right delay (tens of ms)",
                 .address = at(4, 1, 2, 1)},
    EffectsField{.param = 52,
                 .start = 305,
                 .form = Units,
                 .typeParam = 47,
                 .types = StereoDelay,
                 .meaning = "right delay (ms units)",
                 .address = at(4, 1, 2, 2)},
    EffectsField{.param = 53,
                 .start = 309,
                 .form = Level,
                 .typeParam = 47,
                 .types = AllDelay,
                 .meaning = "feedback (left in stereo)",
                 .address = at(4, 1, 1, 3)},
    EffectsField{.param = 54,
                 .start = 316,
                 .form = Level,
                 .typeParam = 47,
                 .types = StereoDelay,
                 .meaning = "right feedback",
                 .address = at(4, 1, 2, 3)},
    EffectsField{.param = 55,
                 .start = 323,
                 .form = Level,
                 .typeParam = 47,
                 .types = AllDelay,
                 .meaning = "delay mix",
                 .address = at(5, 1, 0, 1)},
    // Send 2 reverb inputs
    EffectsField{.param = 57,
                 .start = 330,
                 .form = listed(1),
                 .list = FxList::ReverbInput1,
                 .meaning = "reverb input 1 of Send 2",
                 .address = at(3, 1, 0, 0)},
    EffectsField{.param = 58,
                 .start = 331,
                 .form = listed(2),
                 .list = FxList::ReverbInput2,
                 .meaning = "reverb input 2 of Send 2",
                 .address = at(3, 1, 0, 1)},
    EffectsField{.param = 59, .start = 333, .form = Bipolar, .meaning = "balance", .address = at(3, 1, 0, 2)},
    EffectsField{.param = 60, .start = 341, .form = Level, .meaning = "input level", .address = at(3, 1, 0, 3)},
    // Send 3 pitch block
    EffectsField{.param = 61,
                 .start = 348,
                 .form = listed(2),
                 .list = FxList::SmallPitchTypes,
                 .meaning = "Send 3 pitch type",
                 .address = at(0, 2, 0, 0)},
    EffectsField{.param = 62,
                 .start = 350,
                 .form = Level,
                 .typeParam = 61,
                 .types = FxTypes(0, 1, 2),
                 .meaning = "speed, resonator tune",
                 .address = at(0, 2, 1, 1)},
    EffectsField{.param = 63,
                 .start = 357,
                 .form = ShapeBit,
                 .list = FxList::Shapes,
                 .typeParam = 61,
                 .types = FxTypes(0, 1),
                 .meaning = "shape",
                 .address = at(0, 2, 0, 2)},
    EffectsField{.param = 64,
                 .start = 358,
                 .form = Level,
                 .typeParam = 61,
                 .types = FxTypes(0, 1, 2),
                 .meaning = "depth, resonator decay",
                 .address = at(0, 2, 1, 2)},
    EffectsField{.param = 65,
                 .start = 365,
                 .form = Level,
                 .typeParam = 61,
                 .types = FxTypes(0, 1),
                 .meaning = "feedback",
                 .address = at(0, 2, 1, 3)},
    EffectsField{.param = 66,
                 .start = 372,
                 .form = Level,
                 .typeParam = 61,
                 .types = FxTypes(0, 1, 2),
                 .meaning = "pitch mix",
                 .address = at(5, 2, 0, 0)},
    // Send 3 mono delay and reverb inputs
    EffectsField{.param = 67, .start = 379, .form = Bipolar, .meaning = "delay input", .address = at(4, 2, 0, 0)},
    EffectsField{
        .param = 68, .start = 387, .form = tens(7, 79), .meaning = "delay (tens of ms)", .address = at(4, 2, 0, 1)},
    EffectsField{.param = 69, .start = 394, .form = Units, .meaning = "delay (ms units)", .address = at(4, 2, 0, 2)},
    EffectsField{.param = 70, .start = 398, .form = Level, .meaning = "feedback", .address = at(4, 2, 0, 3)},
    EffectsField{.param = 71, .start = 405, .form = Level, .meaning = "delay mix", .address = at(5, 2, 0, 1)},
    EffectsField{.param = 72,
                 .start = 412,
                 .form = listed(1),
                 .list = FxList::ReverbInput1,
                 .meaning = "reverb input 1 of Send 3",
                 .address = at(3, 2, 0, 0)},
    EffectsField{.param = 73,
                 .start = 413,
                 .form = listed(2),
                 .list = FxList::ReverbInput2,
                 .meaning = "reverb input 2 of Send 3",
                 .address = at(3, 2, 0, 1)},
    EffectsField{.param = 74, .start = 415, .form = Bipolar, .meaning = "balance", .address = at(3, 2, 0, 2)},
    EffectsField{.param = 75, .start = 423, .form = Level, .meaning = "input level", .address = at(3, 2, 0, 3)},
    // Send 4 mono delay and reverb input
    EffectsField{.param = 76,
                 .start = 430,
                 .form = tens(7, 79),
                 .meaning = "Send 4 delay (tens of ms)",
                 .address = at(4, 3, 0, 1)},
    EffectsField{
        .param = 77, .start = 437, .form = Units, .meaning = "Send 4 delay (ms units)", .address = at(4, 3, 0, 2)},
    EffectsField{.param = 78, .start = 441, .form = Level, .meaning = "feedback", .address = at(4, 3, 0, 3)},
    EffectsField{.param = 79, .start = 448, .form = Level, .meaning = "delay mix", .address = at(5, 3, 0, 0)},
    EffectsField{
        .param = 80, .start = 455, .form = Bipolar, .meaning = "Send 4 reverb balance", .address = at(3, 3, 0, 0)},
    EffectsField{
        .param = 81, .start = 463, .form = Level, .meaning = "Send 4 reverb input level", .address = at(3, 3, 0, 2)},
};
constexpr auto Config0Modulation = modulationRows(470);

// "#2 2 Reverbs": Send 1 mono delay, chorus and reverb 1; Send 3 chorus and reverb 2.
constexpr std::array Config1Rows{
    EffectsField{.param = 11,
                 .start = 74,
                 .form = tens(7, 119),
                 .meaning = "Send 1 delay (tens of ms)",
                 .address = at(4, 0, 0, 1)},
    EffectsField{
        .param = 12, .start = 81, .form = Units, .meaning = "Send 1 delay (ms units)", .address = at(4, 0, 0, 2)},
    EffectsField{.param = 13, .start = 85, .form = Level, .meaning = "delay feedback", .address = at(4, 0, 0, 3)},
    EffectsField{.param = 14, .start = 92, .form = Level, .meaning = "delay mix", .address = at(5, 0, 0, 0)},
    EffectsField{.param = 15, .start = 99, .form = Level, .meaning = "chorus input level", .address = at(0, 0, 0, 2)},
    EffectsField{.param = 16,
                 .start = 106,
                 .form = listed(1),
                 .list = FxList::ChorusTypes,
                 .meaning = "chorus type",
                 .address = at(0, 0, 0, 0)},
    EffectsField{.param = 17, .start = 107, .form = Level, .meaning = "chorus speed", .address = at(0, 0, 1, 1)},
    EffectsField{.param = 18,
                 .start = 114,
                 .form = ShapeBit,
                 .list = FxList::Shapes,
                 .meaning = "chorus shape",
                 .address = at(0, 0, 1, 0)},
    EffectsField{.param = 19, .start = 115, .form = Level, .meaning = "chorus depth", .address = at(0, 0, 1, 2)},
    EffectsField{.param = 20, .start = 122, .form = Level, .meaning = "chorus mix", .address = at(5, 0, 0, 1)},
    EffectsField{.param = 21,
                 .start = 129,
                 .form = listed(4),
                 .list = FxList::ReverbTypes,
                 .meaning = "reverb 1 type",
                 .address = at(3, 0, 1, 0)},
    EffectsField{
        .param = 22, .start = 133, .form = Level, .meaning = "reverb 1 input level", .address = at(3, 0, 0, 0)},
    EffectsField{.param = 23,
                 .start = 140,
                 .form = tens(5, 29),
                 .meaning = "reverb 1 pre-delay (tens of ms)",
                 .address = at(3, 0, 1, 1)},
    EffectsField{.param = 24,
                 .start = 145,
                 .form = Units,
                 .meaning = "reverb 1 pre-delay (ms units)",
                 .address = at(3, 0, 1, 2)},
    EffectsField{
        .param = 25, .start = 149, .form = Bipolar, .meaning = "reverb 1 input premix", .address = at(3, 0, 1, 3)},
    EffectsField{
        .param = 26, .start = 157, .form = Level, .meaning = "reverb 1 input filter", .address = at(3, 0, 2, 0)},
    EffectsField{.param = 27, .start = 164, .form = Level, .meaning = "reverb 1 decay time", .address = at(3, 0, 2, 1)},
    EffectsField{.param = 28, .start = 171, .form = Level, .meaning = "reverb 1 diffusion", .address = at(3, 0, 3, 2)},
    EffectsField{.param = 29, .start = 178, .form = Level, .meaning = "reverb 1 density", .address = at(3, 0, 3, 0)},
    EffectsField{.param = 30, .start = 185, .form = Level, .meaning = "reverb 1 low decay", .address = at(3, 0, 2, 2)},
    EffectsField{.param = 31, .start = 192, .form = Level, .meaning = "reverb 1 high decay", .address = at(3, 0, 2, 3)},
    EffectsField{.param = 32, .start = 199, .form = Level, .meaning = "reverb 1 mix", .address = at(5, 0, 0, 2)},
    EffectsField{
        .param = 33, .start = 206, .form = Level, .meaning = "Send 2 reverb input level", .address = at(3, 1, 0, 0)},
    EffectsField{.param = 34, .start = 213, .form = Level, .meaning = "Send 3 chorus speed", .address = at(0, 2, 0, 1)},
    EffectsField{.param = 35,
                 .start = 220,
                 .form = ShapeBit,
                 .list = FxList::Shapes,
                 .meaning = "Send 3 chorus shape",
                 .address = at(0, 2, 0, 0)},
    EffectsField{.param = 36, .start = 221, .form = Level, .meaning = "Send 3 chorus depth", .address = at(0, 2, 0, 2)},
    EffectsField{.param = 37,
                 .start = 228,
                 .form = listed(4),
                 .list = FxList::ReverbTypes,
                 .meaning = "reverb 2 type",
                 .address = at(3, 2, 1, 0)},
    EffectsField{
        .param = 38, .start = 232, .form = Level, .meaning = "reverb 2 input level", .address = at(3, 2, 0, 0)},
    EffectsField{.param = 39,
                 .start = 239,
                 .form = tens(5, 29),
                 .meaning = "reverb 2 pre-delay (tens of ms)",
                 .address = at(3, 2, 1, 1)},
    EffectsField{.param = 40,
                 .start = 244,
                 .form = Units,
                 .meaning = "reverb 2 pre-delay (ms units)",
                 .address = at(3, 2, 1, 2)},
    EffectsField{
        .param = 41, .start = 248, .form = Bipolar, .meaning = "reverb 2 input premix", .address = at(3, 2, 1, 3)},
    EffectsField{
        .param = 42, .start = 256, .form = Level, .meaning = "reverb 2 input filter", .address = at(3, 2, 2, 0)},
    EffectsField{.param = 43, .start = 263, .form = Level, .meaning = "reverb 2 decay time", .address = at(3, 2, 2, 1)},
    EffectsField{.param = 44, .start = 270, .form = Level, .meaning = "reverb 2 diffusion", .address = at(3, 2, 3, 2)},
    EffectsField{.param = 45, .start = 277, .form = Level, .meaning = "reverb 2 density", .address = at(3, 2, 3, 0)},
    EffectsField{.param = 46, .start = 284, .form = Level, .meaning = "reverb 2 low decay", .address = at(3, 2, 2, 2)},
    EffectsField{.param = 47, .start = 291, .form = Level, .meaning = "reverb 2 high decay", .address = at(3, 2, 2, 3)},
    EffectsField{.param = 48, .start = 298, .form = Level, .meaning = "reverb 2 mix", .address = at(5, 2, 0, 0)},
    EffectsField{
        .param = 49, .start = 305, .form = Level, .meaning = "Send 4 reverb input level", .address = at(3, 3, 0, 0)},
};
constexpr auto Config1Modulation = modulationRows(312);

// "#3 Lezlie and Reverb": a Lezlie and a mono delay on Send 1; from parameter 26 on as configuration 0.
constexpr std::array Config2Send1Rows{
    EffectsField{.param = 12,
                 .start = 77,
                 .form = listed(7),
                 .list = FxList::LezlieSpeeds,
                 .meaning = "Lezlie speed",
                 .address = at(0, 0, 0, 1)},
    EffectsField{.param = 13,
                 .start = 84,
                 .form = listed(1),
                 .list = FxList::MotorStates,
                 .meaning = "Lezlie motor",
                 .address = at(0, 0, 0, 0)},
    EffectsField{.param = 14, .start = 85, .form = HornForm, .meaning = "Lezlie horn", .address = at(0, 0, 0, 2)},
    EffectsField{.param = 16, .start = 99, .form = Level, .meaning = "Lezlie mix", .address = at(5, 0, 0, 0)},
    // Kept in the record but neither shown nor sent.
    EffectsField{.param = 17,
                 .start = 106,
                 .form = {.width = 2, .coding = C::Plain, .minimum = 0, .maximum = 3},
                 .meaning = "delay type (not shown)"},
    EffectsField{.param = 18,
                 .start = 108,
                 .form = {.width = 8, .coding = C::Plain, .minimum = 0, .maximum = 99},
                 .meaning = "delay input",
                 .address = at(4, 0, 0, 0)},
    EffectsField{
        .param = 19, .start = 116, .form = tens(7, 79), .meaning = "delay (tens of ms)", .address = at(4, 0, 0, 1)},
    EffectsField{.param = 20, .start = 123, .form = Units, .meaning = "delay (ms units)", .address = at(4, 0, 0, 2)},
    EffectsField{.param = 23, .start = 137, .form = Level, .meaning = "feedback", .address = at(4, 0, 0, 3)},
    EffectsField{.param = 25, .start = 151, .form = Level, .meaning = "delay mix", .address = at(5, 0, 0, 1)},
};

// The equaliser of "#4 Reverb and EQ"; configuration 4 keeps the same bits on page 2.
constexpr std::array<EffectsField, 4> equaliserRows(int page) {
  return {{
      {.param = 62,
       .start = 350,
       .form = {.width = 3, .coding = C::Plain, .minimum = 0, .maximum = 5},
       .meaning = "Low Freq: (value x 30 + 30) Hz",
       .address = at(6, 0, page, 0)},
      {.param = 64,
       .start = 358,
       .form = {.width = 4, .coding = C::Plain, .minimum = 0, .maximum = 12},
       .meaning = "Low Gain in dB",
       .address = at(6, 0, page, 1)},
      {.param = 66,
       .start = 365,
       .form = {.width = 3, .coding = C::Plain, .minimum = 0, .maximum = 7},
       .meaning = "High Freq: (value + 3) kHz",
       .address = at(6, 0, page, 2)},
      {.param = 68,
       .start = 372,
       .form = {.width = 4, .coding = C::Plain, .minimum = 0, .maximum = 9},
       .meaning = "High Gain in dB",
       .address = at(6, 0, page, 3)},
  }};
}

// "#5 Overdrive and Lezlie": Send 1 pitch, delay and reverb; the Lezlie and the overdrive on the second page.
constexpr std::array Config4Rows{
    EffectsField{.param = 11,
                 .start = 74,
                 .form = listed(2),
                 .list = FxList::SmallPitchTypes,
                 .meaning = "pitch type",
                 .address = at(0, 0, 0, 0)},
    EffectsField{.param = 13,
                 .start = 163,
                 .form = listed(2),
                 .list = FxList::LezlieInputs,
                 .meaning = "Lezlie input",
                 .address = at(0, 0, 0, 1)},
    EffectsField{.param = 14, .start = 280, .form = Bipolar, .meaning = "Lezlie balance", .address = at(0, 0, 0, 2)},
    EffectsField{
        .param = 15,
        .start = 77,
        .form = Level,
        .typeParam = 11,
        .types = FxTypes(0, 1, 2),
        .variants = {{{.types = FxTypes(2), .form = {.width = 6, .coding = C::Plain, .minimum = 0, .maximum = 60}}}},
        .meaning = "speed (chorus, flange), resonator tune",
        .address = at(0, 0, 1, 1)},
    EffectsField{.param = 16,
                 .start = 84,
                 .form = ShapeBit,
                 .list = FxList::Shapes,
                 .typeParam = 11,
                 .types = FxTypes(0, 1),
                 .meaning = "shape",
                 .address = at(0, 0, 1, 0)},
    EffectsField{.param = 17,
                 .start = 85,
                 .form = Level,
                 .typeParam = 11,
                 .types = FxTypes(0, 1, 2),
                 .meaning = "depth, resonator decay",
                 .address = at(0, 0, 1, 2)},
    EffectsField{.param = 18,
                 .start = 92,
                 .form = Level,
                 .typeParam = 11,
                 .types = FxTypes(0, 1),
                 .meaning = "feedback",
                 .address = at(0, 0, 1, 3)},
    EffectsField{.param = 19,
                 .start = 99,
                 .form = Level,
                 .typeParam = 11,
                 .types = FxTypes(0, 1, 2),
                 .meaning = "pitch mix",
                 .address = at(5, 0, 0, 2)},
    EffectsField{.param = 20,
                 .start = 331,
                 .form = listed(1),
                 .list = FxList::ReverbInput1,
                 .meaning = "Lezlie reverb input 1",
                 .address = at(0, 0, 2, 0)},
    EffectsField{.param = 21,
                 .start = 323,
                 .form = listed(4),
                 .list = FxList::LezlieReverbInput2,
                 .meaning = "Lezlie reverb input 2",
                 .address = at(0, 0, 2, 1)},
    EffectsField{
        .param = 22, .start = 333, .form = Bipolar, .meaning = "Lezlie balance of inputs", .address = at(0, 0, 2, 2)},
    // Its stored position is not settled: it is edited live only and decodes as 0.
    EffectsField{.param = 23,
                 .form = {.width = 1, .coding = C::List},
                 .list = FxList::LezlieSpeeds,
                 .meaning = "Lezlie speed",
                 .address = at(0, 0, 3, 1)},
    EffectsField{.param = 24,
                 .start = 330,
                 .form = listed(1),
                 .list = FxList::MotorStates,
                 .meaning = "Lezlie motor",
                 .address = at(0, 0, 3, 0)},
    EffectsField{.param = 25, .start = 316, .form = HornForm, .meaning = "Lezlie horn", .address = at(0, 0, 3, 2)},
    // 26 and 56 are both read from bits 249..255; which of them owns those bits is not settled.
    EffectsField{.param = 26, .start = 249, .form = Level, .meaning = "Lezlie mix", .address = at(5, 0, 1, 3)},
    EffectsField{.param = 27,
                 .start = 106,
                 .form = listed(2),
                 .list = FxList::DelayTypes,
                 .meaning = "delay type",
                 .address = at(4, 0, 0, 0)},
    EffectsField{
        .param = 28, .start = 108, .form = Bipolar, .meaning = "delay input balance", .address = at(4, 0, 0, 2)},
    EffectsField{.param = 29,
                 .start = 288,
                 .form = listed(3),
                 .list = FxList::OverdriveDelayInput2,
                 .meaning = "delay input 2",
                 .address = at(4, 0, 0, 1)},
    EffectsField{.param = 30,
                 .start = 116,
                 .form = tens(7, 79),
                 .typeParam = 27,
                 .types = AllDelay,
                 .variants = DelayTimeVariants,
                 .meaning = "delay (tens of ms)",
                 .address = at(4, 0, 1, 1)},
    EffectsField{.param = 31,
                 .start = 123,
                 .form = Units,
                 .typeParam = 27,
                 .types = AllDelay,
                 .meaning = "delay (ms units)",
                 .address = at(4, 0, 1, 2)},
    EffectsField{.param = 32,
                 .start = 127,
                 .form = tens(6, 39),
                 .typeParam = 27,
                 .types = StereoDelay,
                 .meaning = "right delay (tens of ms)",
                 .address = at(4, 0, 2, 1)},
    EffectsField{.param = 33,
                 .start = 133,
                 .form = Units,
                 .typeParam = 27,
                 .types = StereoDelay,
                 .meaning = "right delay (ms units)",
                 .address = at(4, 0, 2, 2)},
    EffectsField{.param = 34,
                 .start = 137,
                 .form = Level,
                 .typeParam = 27,
                 .types = AllDelay,
                 .meaning = "feedback (left in stereo)",
                 .address = at(4, 0, 1, 3)},
    EffectsField{.param = 35,
                 .start = 144,
                 .form = Level,
                 .typeParam = 27,
                 .types = StereoDelay,
                 .meaning = "right feedback",
                 .address = at(4, 0, 2, 3)},
    EffectsField{.param = 36,
                 .start = 151,
                 .form = Level,
                 .typeParam = 27,
                 .types = AllDelay,
                 .meaning = "delay mix",
                 .address = at(5, 0, 0, 3)},
    EffectsField{.param = 37,
                 .start = 158,
                 .form = listed(4),
                 .list = FxList::ReverbTypes,
                 .meaning = "reverb type",
                 .address = at(3, 0, 1, 0)},
    EffectsField{.param = 38,
                 .start = 162,
                 .form = listed(1),
                 .list = FxList::ReverbInput1,
                 .meaning = "reverb input 1",
                 .address = at(3, 0, 0, 0)},
    EffectsField{.param = 39,
                 .start = 246,
                 .form = listed(3),
                 .list = FxList::OverdriveReverbInput2,
                 .meaning = "reverb input 2",
                 .address = at(3, 0, 0, 1)},
    EffectsField{.param = 40, .start = 165, .form = Bipolar, .meaning = "reverb balance", .address = at(3, 0, 0, 2)},
    EffectsField{.param = 41, .start = 173, .form = Level, .meaning = "reverb input level", .address = at(3, 0, 0, 3)},
    EffectsField{
        .param = 42, .start = 180, .form = tens(5, 29), .meaning = "pre-delay (tens of ms)", .address = at(3, 0, 1, 1)},
    EffectsField{
        .param = 43, .start = 185, .form = Units, .meaning = "pre-delay (ms units)", .address = at(3, 0, 1, 2)},
    EffectsField{.param = 44, .start = 189, .form = Bipolar, .meaning = "input premix", .address = at(3, 0, 1, 3)},
    EffectsField{.param = 45, .start = 197, .form = Level, .meaning = "input filter", .address = at(3, 0, 2, 0)},
    EffectsField{.param = 46, .start = 204, .form = Level, .meaning = "decay time", .address = at(3, 0, 2, 1)},
    EffectsField{.param = 47, .start = 211, .form = Level, .meaning = "diffusion", .address = at(3, 0, 3, 2)},
    EffectsField{.param = 48, .start = 218, .form = Level, .meaning = "density", .address = at(3, 0, 3, 0)},
    EffectsField{.param = 49, .start = 225, .form = Level, .meaning = "low decay", .address = at(3, 0, 2, 2)},
    EffectsField{.param = 50, .start = 232, .form = Level, .meaning = "high decay", .address = at(3, 0, 2, 3)},
    EffectsField{.param = 51, .start = 239, .form = Level, .meaning = "reverb mix", .address = at(5, 0, 1, 0)},
    EffectsField{.param = 52,
                 .start = 357,
                 .form = listed(1),
                 .list = FxList::OverdriveTypes,
                 .meaning = "overdrive type",
                 .address = at(6, 0, 0, 0)},
    EffectsField{.param = 53, .start = 379, .form = Bipolar, .meaning = "overdrive balance", .address = at(6, 0, 1, 2)},
    EffectsField{.param = 54, .start = 398, .form = Level, .meaning = "overdrive threshold", .address = at(6, 0, 0, 2)},
    EffectsField{
        .param = 55, .start = 387, .form = Level, .meaning = "overdrive brightness", .address = at(6, 0, 1, 0)},
    EffectsField{.param = 56, .start = 249, .form = Level, .meaning = "overdrive mix", .address = at(5, 0, 0, 0)},
};

using Layout = std::vector<EffectsField>;

template <class Rows, class Keep>
void addRows(Layout& to, const Rows& rows, Keep keep) {
  for (const EffectsField& f : rows)
    if (keep(f.param)) to.push_back(f);
}
constexpr auto every = [](int) { return true; };

Layout sorted(Layout rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.param < b.param; });
  return rows;
}

const std::array<Layout, EffectsConfigCount>& layouts() {
  static const std::array<Layout, EffectsConfigCount> all = [] {
    std::array<Layout, EffectsConfigCount> l;
    addRows(l[0], Config0Rows, every);
    addRows(l[0], Config0Modulation, every);

    addRows(l[1], Config1Rows, every);
    addRows(l[1], Config1Modulation, every);

    addRows(l[2], Config2Send1Rows, every);
    addRows(l[2], Config0Rows, [](int p) { return p >= 26; });
    addRows(l[2], Config0Modulation, every);

    addRows(l[3], Config0Rows, [](int p) { return p <= 60; });
    addRows(l[3], equaliserRows(0), every);
    addRows(l[3], Config0Modulation, every);

    addRows(l[4], Config4Rows, every);
    addRows(l[4], equaliserRows(2), every);
    addRows(l[4], Config0Modulation, every);

    for (auto& rows : l) rows = sorted(std::move(rows));
    return l;
  }();
  return all;
}

}  // namespace

std::span<const EffectsField> effectsLayout(int config) {
  if (config < 0 || config >= EffectsConfigCount) return {};
  return layouts()[static_cast<std::size_t>(config)];
}

const EffectsField* effectsField(int config, int param) {
  for (const EffectsField& f : effectsLayout(config))
    if (f.param == param) return &f;
  return nullptr;
}

std::optional<EffectsAddress> effectsAddress(int config, int param) {
  const EffectsField* f = effectsField(config, param);
  return f ? f->address : std::nullopt;
}

bool effectsFieldPresent(const EffectsField& field, int typeValue) {
  if (field.typeParam == 0) return true;
  return typeValue >= 0 && typeValue < 16 && ((field.types >> typeValue) & 1u);
}

FxForm effectsForm(const EffectsField& field, int typeValue) {
  if (field.typeParam != 0 && typeValue >= 0 && typeValue < 16)
    for (const FxVariant& v : field.variants)
      if ((v.types >> typeValue) & 1u) return v.form;
  return field.form;
}

std::pair<int, int> effectsRange(int config, const EffectsField& field, const FxForm& form) {
  if (form.coding == FxCoding::List || form.coding == FxCoding::Shape) {
    const int n = static_cast<int>(effectsList(field.list, config).size());
    return {0, n > 0 ? n - 1 : 0};
  }
  return {form.minimum, form.maximum};
}

EditAddress effectsEditAddress(const EffectsAddress& a) {
  return {
      .mode = EditMode::Effects, .function = a.function, .sound = a.bus, .page = a.page, .pot = a.pot, .channel = 0};
}

EditAddress effectsConfigEditAddress(int channel) {
  return {.mode = EditMode::Effects, .function = 2, .sound = 0, .page = 0, .pot = 0, .channel = channel};
}

}  // namespace pw
