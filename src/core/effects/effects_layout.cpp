/*
 * Defines where each effects parameter lives in each configuration: its number, name, first bit,
 * stored form, panel address and bus, which types of its block show it, and any other form a type
 * gives it. The tables are constant data built from a few shared forms. layouts() assembles each
 * configuration's list once, borrowing rows of configuration 0 for configurations 2 and 3 and
 * adding equaliser and modulation rows, then sorts the list by parameter number. The lookups below
 * search those lists, and effectsRow lays a type's variant form over a field's row.
 */
#include "core/effects/effects_layout.h"

#include <algorithm>
#include <vector>

namespace pw {

namespace {

using namespace EffectsLists;
using Labels = std::span<const std::string_view>;

// The stored forms that recur.
constexpr EffectsForm Level{.width = 7, .min = 0, .max = 99};
// Values -99..99 span 199 codes, which need 8 bits. With an excess of 99, the value 0 sits at code
// 99.
constexpr EffectsForm Bipolar{.width = 8, .coding = FieldCoding::Excess, .excess = 99, .min = -99, .max = 99};
// A units digit 0..9 in 4 bits, paired with a tens row. A delay of 345 ms is held as tens 34 and
// units 5.
constexpr EffectsForm Units{.width = 4, .coding = FieldCoding::MsUnits, .min = 0, .max = 9};
// The Lezlie horn: a 7-bit two's complement whose codes from 100 on are negative.
constexpr EffectsForm Horn{.width = 7, .coding = FieldCoding::TwosComplement, .negativeFrom = 100, .min = -6, .max = 6};
// One bit choosing between the chorus shape names. Flange types replace these labels through
// FlangeShapesOf.
constexpr EffectsForm ShapeBit{.width = 1, .min = 0, .max = 1, .labels = listed(ChorusShapes)};
// A count of tens of ms. tens(7, 79) holds up to 79 tens, which with a units row of 9 gives the
// 799 ms of a mono delay; tens(7, 39) gives 399 ms.
constexpr EffectsForm tens(int width, int maxTens) {
  return {.width = width, .coding = FieldCoding::MsTens, .min = 0, .max = maxTens};
}
// An unsigned value 0..max in the given number of bits, without labels.
constexpr EffectsForm plain(int width, int max) { return {.width = width, .min = 0, .max = max}; }
// An index into a list, ranging over the list whatever room its bits leave.
constexpr EffectsForm listForm(int width, Labels texts) {
  // The range comes from the list's size, not from the width, so the field's top value is its last
  // label.
  return {.width = width, .min = 0, .max = static_cast<int>(texts.size()) - 1, .labels = listed(texts)};
}

// The row in the given form.
constexpr FieldRow on(const EffectsForm& form, FieldRow row) {
  // Every form member is overwritten while number, name, bit and address stay. The same helper
  // therefore serves both the tables and effectsRow's variant overlay.
  row.width = form.width;
  row.coding = form.coding;
  row.excess = form.excess;
  row.negativeFrom = form.negativeFrom;
  row.min = form.min;
  row.max = form.max;
  row.labels = form.labels;
  return row;
}

constexpr std::optional<PanelAddress> at(int function, int page, int pot) {
  // This always gives an address. A row the panel does not reach, such as configuration 2's delay
  // type, simply leaves its address out.
  return PanelAddress{.function = function, .page = page, .pot = pot};
}

// Pitch block of Send 1 and Send 2: value 1 is a 7-bit speed for chorus and flange, an 8-bit +99 detune for
// "Pitch Detune" and a 0..60 tune for "Resonator".
constexpr std::array<EffectsVariant, 2> PitchValueVariants{{
    {.types = FxTypes(4), .form = Bipolar},
    {.types = FxTypes(5), .form = plain(7, 60)},
}};
// Delay of Send 1 and Send 2: 0..799 ms mono, 0..399 ms stereo and ping-pong.
constexpr std::array<EffectsVariant, 2> DelayTimeVariants{{{.types = FxTypes(1, 2), .form = tens(7, 39)}}};
// The shape of a flange is named otherwise than a chorus's.
constexpr std::array<EffectsVariant, 2> FlangeShapesOf(std::uint16_t flangeTypes) {
  // Only the listed flange types get the FlangeShapes labels. Any other type keeps the row's own
  // ChorusShapes form, because effectsRow falls back to the row when no variant lists the type.
  return {{{.types = flangeTypes, .form = {.width = 1, .min = 0, .max = 1, .labels = listed(FlangeShapes)}}}};
}
// As hasType reads a mask, bit n stands for type value n. AllPitch covers type values 0..5.
constexpr std::uint16_t AllPitch = FxTypes(0, 1, 2, 3, 4, 5);
// Types 0..3 share the shape row. In configuration 0, types 2 and 3 are the ones relabelled as
// flange.
constexpr std::uint16_t ChorusFlange = FxTypes(0, 1, 2, 3);
// A delay type of 3 leaves every field of its block 0, the delay input included.
constexpr std::uint16_t AllDelay = FxTypes(0, 1, 2);
// Only type 1 shows the right-channel delay and feedback rows.
constexpr std::uint16_t StereoDelay = FxTypes(1);

// The two modulation routings; configuration 1 keeps them lower in the stream than the others.
constexpr std::array<EffectsField, 6> modulationRows(int base, Labels destinations) {
  // Each routing packs source (4 bits), destination (6) and level (8) back to back. Routing 1 sits
  // at base, base+4 and base+10, and routing 2 at base+18, base+22 and base+28, so the six fields
  // end at base+36. Only the destination list differs between configurations.
  return {{
      {.row = on(listForm(4, ModSources),
                 {.number = 82, .name = "modulation source 1", .bit = base, .address = at(1, 0, 0)})},
      {.row = on(listForm(6, destinations),
                 {.number = 83, .name = "modulation destination 1", .bit = base + 4, .address = at(1, 0, 1)})},
      {.row = on(Bipolar, {.number = 84, .name = "modulation level 1", .bit = base + 10, .address = at(1, 0, 2)})},
      {.row = on(listForm(4, ModSources),
                 {.number = 85, .name = "modulation source 2", .bit = base + 18, .address = at(1, 1, 0)})},
      {.row = on(listForm(6, destinations),
                 {.number = 86, .name = "modulation destination 2", .bit = base + 22, .address = at(1, 1, 1)})},
      {.row = on(Bipolar, {.number = 87, .name = "modulation level 2", .bit = base + 28, .address = at(1, 1, 2)})},
  }};
}

// "#1 1 Reverb": the pattern the other configurations borrow from.
constexpr EffectsField Config0Rows[]{
    // Send 1 pitch block
    {.row =
         on(listForm(3, PitchTypes), {.number = 11, .name = "Send 1 pitch type", .bit = 74, .address = at(0, 0, 0)})},
    {.row = on(Level, {.number = 12,
                       .name = "speed (chorus, flange), detune (pitch detune), resonator tune (resonator)",
                       .bit = 77,
                       .address = at(0, 1, 1)}),
     .typeParam = 11,
     .types = AllPitch,
     .variants = PitchValueVariants},
    {.row = on(ShapeBit, {.number = 13, .name = "shape", .bit = 84, .address = at(0, 1, 0)}),
     .typeParam = 11,
     .types = ChorusFlange,
     .variants = FlangeShapesOf(FxTypes(2, 3))},
    {.row = on(Level,
               {.number = 14, .name = "depth (chorus, flange), resonator decay", .bit = 85, .address = at(0, 1, 2)}),
     .typeParam = 11,
     .types = AllPitch},
    {.row = on(Level, {.number = 15, .name = "feedback", .bit = 92, .address = at(0, 1, 3)}),
     .typeParam = 11,
     .types = FxTypes(0, 1, 2, 3, 4)},
    {.row = on(Level, {.number = 16, .name = "pitch mix", .bit = 99, .address = at(5, 0, 0)}),
     .typeParam = 11,
     .types = AllPitch},
    // Send 1 delay
    {.row =
         on(listForm(2, DelayTypes), {.number = 17, .name = "Send 1 delay type", .bit = 106, .address = at(4, 0, 0)})},
    {.row = on(Bipolar, {.number = 18, .name = "delay input", .bit = 108, .address = at(4, 1, 0)}),
     .typeParam = 17,
     .types = AllDelay},
    {.row = on(tens(7, 79), {.number = 19, .name = "delay (tens of ms)", .bit = 116, .address = at(4, 1, 1)}),
     .typeParam = 17,
     .types = AllDelay,
     .variants = DelayTimeVariants},
    {.row = on(Units, {.number = 20, .name = "delay (ms units)", .bit = 123, .address = at(4, 1, 2)}),
     .typeParam = 17,
     .types = AllDelay},
    {.row = on(tens(6, 39), {.number = 21, .name = "right delay (tens of ms)", .bit = 127, .address = at(4, 2, 1)}),
     .typeParam = 17,
     .types = StereoDelay},
    {.row = on(Units, {.number = 22, .name = "right delay (ms units)", .bit = 133, .address = at(4, 2, 2)}),
     .typeParam = 17,
     .types = StereoDelay},
    {.row = on(Level, {.number = 23, .name = "feedback (left feedback in stereo)", .bit = 137, .address = at(4, 1, 3)}),
     .typeParam = 17,
     .types = AllDelay},
    {.row = on(Level, {.number = 24, .name = "right feedback", .bit = 144, .address = at(4, 2, 3)}),
     .typeParam = 17,
     .types = StereoDelay},
    {.row = on(Level, {.number = 25, .name = "delay mix", .bit = 151, .address = at(5, 0, 1)}),
     .typeParam = 17,
     .types = AllDelay},
    // The reverb, with Send 1's inputs
    {.row = on(listForm(4, ReverbTypes), {.number = 26, .name = "reverb type", .bit = 158, .address = at(3, 1, 0)})},
    {.row =
         on(listForm(1, ReverbInput1), {.number = 27, .name = "reverb input 1", .bit = 162, .address = at(3, 0, 0)})},
    {.row =
         on(listForm(2, ReverbInput2), {.number = 28, .name = "reverb input 2", .bit = 163, .address = at(3, 0, 1)})},
    {.row = on(Bipolar, {.number = 29, .name = "balance of inputs 1-2", .bit = 165, .address = at(3, 0, 2)})},
    {.row = on(Level, {.number = 30, .name = "reverb input level", .bit = 173, .address = at(3, 0, 3)})},
    {.row = on(tens(5, 29), {.number = 31, .name = "pre-delay (tens of ms)", .bit = 180, .address = at(3, 1, 1)})},
    {.row = on(Units, {.number = 32, .name = "pre-delay (ms units)", .bit = 185, .address = at(3, 1, 2)})},
    {.row = on(Bipolar, {.number = 33, .name = "input premix", .bit = 189, .address = at(3, 1, 3)})},
    {.row = on(Level, {.number = 34, .name = "input filter", .bit = 197, .address = at(3, 2, 0)})},
    {.row = on(Level, {.number = 35, .name = "decay time", .bit = 204, .address = at(3, 2, 1)})},
    {.row = on(Level, {.number = 36, .name = "diffusion", .bit = 211, .address = at(3, 3, 2)})},
    {.row = on(Level, {.number = 37, .name = "density", .bit = 218, .address = at(3, 3, 0)})},
    {.row = on(Level, {.number = 38, .name = "low decay", .bit = 225, .address = at(3, 2, 2)})},
    {.row = on(Level, {.number = 39, .name = "high decay", .bit = 232, .address = at(3, 2, 3)})},
    {.row = on(Level, {.number = 40, .name = "reverb mix", .bit = 239, .address = at(5, 0, 2)})},
    // Send 2 pitch block
    {.row =
         on(listForm(3, PitchTypes), {.number = 41, .name = "Send 2 pitch type", .bit = 246, .address = at(0, 0, 0)}),
     .bus = 1},
    {.row = on(Level, {.number = 42, .name = "speed, detune, resonator tune", .bit = 249, .address = at(0, 1, 1)}),
     .bus = 1,
     .typeParam = 41,
     .types = AllPitch,
     .variants = PitchValueVariants},
    {.row = on(ShapeBit, {.number = 43, .name = "shape", .bit = 256, .address = at(0, 1, 0)}),
     .bus = 1,
     .typeParam = 41,
     .types = ChorusFlange,
     .variants = FlangeShapesOf(FxTypes(2, 3))},
    {.row = on(Level, {.number = 44, .name = "depth, resonator decay", .bit = 257, .address = at(0, 1, 2)}),
     .bus = 1,
     .typeParam = 41,
     .types = FxTypes(0, 1, 2, 3, 5)},
    {.row = on(Level, {.number = 45, .name = "feedback", .bit = 264, .address = at(0, 1, 3)}),
     .bus = 1,
     .typeParam = 41,
     .types = ChorusFlange},
    {.row = on(Level, {.number = 46, .name = "pitch mix", .bit = 271, .address = at(5, 0, 0)}),
     .bus = 1,
     .typeParam = 41,
     .types = AllPitch},
    // Send 2 delay
    {.row =
         on(listForm(2, DelayTypes), {.number = 47, .name = "Send 2 delay type", .bit = 278, .address = at(4, 0, 0)}),
     .bus = 1},
    {.row = on(Bipolar, {.number = 48, .name = "delay input", .bit = 280, .address = at(4, 1, 0)}),
     .bus = 1,
     .typeParam = 47,
     .types = AllDelay},
    {.row = on(tens(7, 79), {.number = 49, .name = "delay (tens of ms)", .bit = 288, .address = at(4, 1, 1)}),
     .bus = 1,
     .typeParam = 47,
     .types = AllDelay,
     .variants = DelayTimeVariants},
    {.row = on(Units, {.number = 50, .name = "delay (ms units)", .bit = 295, .address = at(4, 1, 2)}),
     .bus = 1,
     .typeParam = 47,
     .types = AllDelay},
    {.row = on(tens(6, 39), {.number = 51, .name = "right delay (tens of ms)", .bit = 299, .address = at(4, 2, 1)}),
     .bus = 1,
     .typeParam = 47,
     .types = StereoDelay},
    {.row = on(Units, {.number = 52, .name = "right delay (ms units)", .bit = 305, .address = at(4, 2, 2)}),
     .bus = 1,
     .typeParam = 47,
     .types = StereoDelay},
    {.row = on(Level, {.number = 53, .name = "feedback (left in stereo)", .bit = 309, .address = at(4, 1, 3)}),
     .bus = 1,
     .typeParam = 47,
     .types = AllDelay},
    {.row = on(Level, {.number = 54, .name = "right feedback", .bit = 316, .address = at(4, 2, 3)}),
     .bus = 1,
     .typeParam = 47,
     .types = StereoDelay},
    {.row = on(Level, {.number = 55, .name = "delay mix", .bit = 323, .address = at(5, 0, 1)}),
     .bus = 1,
     .typeParam = 47,
     .types = AllDelay},
    // Send 2 reverb inputs
    {.row = on(listForm(1, ReverbInput1),
               {.number = 57, .name = "reverb input 1 of Send 2", .bit = 330, .address = at(3, 0, 0)}),
     .bus = 1},
    {.row = on(listForm(2, ReverbInput2),
               {.number = 58, .name = "reverb input 2 of Send 2", .bit = 331, .address = at(3, 0, 1)}),
     .bus = 1},
    {.row = on(Bipolar, {.number = 59, .name = "balance", .bit = 333, .address = at(3, 0, 2)}), .bus = 1},
    {.row = on(Level, {.number = 60, .name = "input level", .bit = 341, .address = at(3, 0, 3)}), .bus = 1},
    // Send 3 pitch block
    {.row = on(listForm(2, SmallPitchTypes),
               {.number = 61, .name = "Send 3 pitch type", .bit = 348, .address = at(0, 0, 0)}),
     .bus = 2},
    {.row = on(Level, {.number = 62, .name = "speed, resonator tune", .bit = 350, .address = at(0, 1, 1)}),
     .bus = 2,
     .typeParam = 61,
     .types = FxTypes(0, 1, 2)},
    {.row = on(ShapeBit, {.number = 63, .name = "shape", .bit = 357, .address = at(0, 0, 2)}),
     .bus = 2,
     .typeParam = 61,
     .types = FxTypes(0, 1),
     .variants = FlangeShapesOf(FxTypes(1))},
    {.row = on(Level, {.number = 64, .name = "depth, resonator decay", .bit = 358, .address = at(0, 1, 2)}),
     .bus = 2,
     .typeParam = 61,
     .types = FxTypes(0, 1, 2)},
    {.row = on(Level, {.number = 65, .name = "feedback", .bit = 365, .address = at(0, 1, 3)}),
     .bus = 2,
     .typeParam = 61,
     .types = FxTypes(0, 1)},
    {.row = on(Level, {.number = 66, .name = "pitch mix", .bit = 372, .address = at(5, 0, 0)}),
     .bus = 2,
     .typeParam = 61,
     .types = FxTypes(0, 1, 2)},
    // Send 3 mono delay and reverb inputs
    {.row = on(Bipolar, {.number = 67, .name = "delay input", .bit = 379, .address = at(4, 0, 0)}), .bus = 2},
    {.row = on(tens(7, 79), {.number = 68, .name = "delay (tens of ms)", .bit = 387, .address = at(4, 0, 1)}),
     .bus = 2},
    {.row = on(Units, {.number = 69, .name = "delay (ms units)", .bit = 394, .address = at(4, 0, 2)}), .bus = 2},
    {.row = on(Level, {.number = 70, .name = "feedback", .bit = 398, .address = at(4, 0, 3)}), .bus = 2},
    {.row = on(Level, {.number = 71, .name = "delay mix", .bit = 405, .address = at(5, 0, 1)}), .bus = 2},
    {.row = on(listForm(1, ReverbInput1),
               {.number = 72, .name = "reverb input 1 of Send 3", .bit = 412, .address = at(3, 0, 0)}),
     .bus = 2},
    {.row = on(listForm(2, ReverbInput2),
               {.number = 73, .name = "reverb input 2 of Send 3", .bit = 413, .address = at(3, 0, 1)}),
     .bus = 2},
    {.row = on(Bipolar, {.number = 74, .name = "balance", .bit = 415, .address = at(3, 0, 2)}), .bus = 2},
    {.row = on(Level, {.number = 75, .name = "input level", .bit = 423, .address = at(3, 0, 3)}), .bus = 2},
    // Send 4 mono delay and reverb input
    {.row = on(tens(7, 79), {.number = 76, .name = "Send 4 delay (tens of ms)", .bit = 430, .address = at(4, 0, 1)}),
     .bus = 3},
    {.row = on(Units, {.number = 77, .name = "Send 4 delay (ms units)", .bit = 437, .address = at(4, 0, 2)}), .bus = 3},
    {.row = on(Level, {.number = 78, .name = "feedback", .bit = 441, .address = at(4, 0, 3)}), .bus = 3},
    {.row = on(Level, {.number = 79, .name = "delay mix", .bit = 448, .address = at(5, 0, 0)}), .bus = 3},
    {.row = on(Bipolar, {.number = 80, .name = "Send 4 reverb balance", .bit = 455, .address = at(3, 0, 0)}), .bus = 3},
    {.row = on(Level, {.number = 81, .name = "Send 4 reverb input level", .bit = 463, .address = at(3, 0, 2)}),
     .bus = 3},
};
// Base 470 follows the last field of configuration 0: Send 4's reverb input level at bit 463, 7
// bits wide. Configurations 2 and 4 use the same bits, so their routings also end at bit 506.
constexpr auto Config0Modulation = modulationRows(470, ModDestinations0);
constexpr auto Config2Modulation = modulationRows(470, ModDestinations2);
constexpr auto Config4Modulation = modulationRows(470, ModDestinations4);

// "#2 2 Reverbs": Send 1 mono delay, chorus and reverb 1; Send 3 chorus and reverb 2.
constexpr EffectsField Config1Rows[]{
    {.row = on(tens(7, 119), {.number = 11, .name = "Send 1 delay (tens of ms)", .bit = 74, .address = at(4, 0, 1)})},
    {.row = on(Units, {.number = 12, .name = "Send 1 delay (ms units)", .bit = 81, .address = at(4, 0, 2)})},
    {.row = on(Level, {.number = 13, .name = "delay feedback", .bit = 85, .address = at(4, 0, 3)})},
    {.row = on(Level, {.number = 14, .name = "delay mix", .bit = 92, .address = at(5, 0, 0)})},
    {.row = on(Level, {.number = 15, .name = "chorus input level", .bit = 99, .address = at(0, 0, 2)})},
    {.row = on(listForm(1, ChorusTypes), {.number = 16, .name = "chorus type", .bit = 106, .address = at(0, 0, 0)})},
    {.row = on(Level, {.number = 17, .name = "chorus speed", .bit = 107, .address = at(0, 1, 1)})},
    {.row = on(ShapeBit, {.number = 18, .name = "chorus shape", .bit = 114, .address = at(0, 1, 0)})},
    {.row = on(Level, {.number = 19, .name = "chorus depth", .bit = 115, .address = at(0, 1, 2)})},
    {.row = on(Level, {.number = 20, .name = "chorus mix", .bit = 122, .address = at(5, 0, 1)})},
    {.row = on(listForm(4, ReverbTypes), {.number = 21, .name = "reverb 1 type", .bit = 129, .address = at(3, 1, 0)})},
    {.row = on(Level, {.number = 22, .name = "reverb 1 input level", .bit = 133, .address = at(3, 0, 0)})},
    {.row = on(tens(5, 29),
               {.number = 23, .name = "reverb 1 pre-delay (tens of ms)", .bit = 140, .address = at(3, 1, 1)})},
    {.row = on(Units, {.number = 24, .name = "reverb 1 pre-delay (ms units)", .bit = 145, .address = at(3, 1, 2)})},
    {.row = on(Bipolar, {.number = 25, .name = "reverb 1 input premix", .bit = 149, .address = at(3, 1, 3)})},
    {.row = on(Level, {.number = 26, .name = "reverb 1 input filter", .bit = 157, .address = at(3, 2, 0)})},
    {.row = on(Level, {.number = 27, .name = "reverb 1 decay time", .bit = 164, .address = at(3, 2, 1)})},
    {.row = on(Level, {.number = 28, .name = "reverb 1 diffusion", .bit = 171, .address = at(3, 3, 2)})},
    {.row = on(Level, {.number = 29, .name = "reverb 1 density", .bit = 178, .address = at(3, 3, 0)})},
    {.row = on(Level, {.number = 30, .name = "reverb 1 low decay", .bit = 185, .address = at(3, 2, 2)})},
    {.row = on(Level, {.number = 31, .name = "reverb 1 high decay", .bit = 192, .address = at(3, 2, 3)})},
    {.row = on(Level, {.number = 32, .name = "reverb 1 mix", .bit = 199, .address = at(5, 0, 2)})},
    {.row = on(Level, {.number = 33, .name = "Send 2 reverb input level", .bit = 206, .address = at(3, 0, 0)}),
     .bus = 1},
    {.row = on(Level, {.number = 34, .name = "Send 3 chorus speed", .bit = 213, .address = at(0, 0, 1)}), .bus = 2},
    {.row = on(ShapeBit, {.number = 35, .name = "Send 3 chorus shape", .bit = 220, .address = at(0, 0, 0)}), .bus = 2},
    {.row = on(Level, {.number = 36, .name = "Send 3 chorus depth", .bit = 221, .address = at(0, 0, 2)}), .bus = 2},
    {.row = on(listForm(4, ReverbTypes), {.number = 37, .name = "reverb 2 type", .bit = 228, .address = at(3, 1, 0)}),
     .bus = 2},
    {.row = on(Level, {.number = 38, .name = "reverb 2 input level", .bit = 232, .address = at(3, 0, 0)}), .bus = 2},
    {.row =
         on(tens(5, 29), {.number = 39, .name = "reverb 2 pre-delay (tens of ms)", .bit = 239, .address = at(3, 1, 1)}),
     .bus = 2},
    {.row = on(Units, {.number = 40, .name = "reverb 2 pre-delay (ms units)", .bit = 244, .address = at(3, 1, 2)}),
     .bus = 2},
    {.row = on(Bipolar, {.number = 41, .name = "reverb 2 input premix", .bit = 248, .address = at(3, 1, 3)}), .bus = 2},
    {.row = on(Level, {.number = 42, .name = "reverb 2 input filter", .bit = 256, .address = at(3, 2, 0)}), .bus = 2},
    {.row = on(Level, {.number = 43, .name = "reverb 2 decay time", .bit = 263, .address = at(3, 2, 1)}), .bus = 2},
    {.row = on(Level, {.number = 44, .name = "reverb 2 diffusion", .bit = 270, .address = at(3, 3, 2)}), .bus = 2},
    {.row = on(Level, {.number = 45, .name = "reverb 2 density", .bit = 277, .address = at(3, 3, 0)}), .bus = 2},
    {.row = on(Level, {.number = 46, .name = "reverb 2 low decay", .bit = 284, .address = at(3, 2, 2)}), .bus = 2},
    {.row = on(Level, {.number = 47, .name = "reverb 2 high decay", .bit = 291, .address = at(3, 2, 3)}), .bus = 2},
    {.row = on(Level, {.number = 48, .name = "reverb 2 mix", .bit = 298, .address = at(5, 0, 0)}), .bus = 2},
    {.row = on(Level, {.number = 49, .name = "Send 4 reverb input level", .bit = 305, .address = at(3, 0, 0)}),
     .bus = 3},
};
// Configuration 1's table ends earlier: Send 4's reverb input level at bit 305 plus 7 bits gives
// 312, so its routings take bits 312..347.
constexpr auto Config1Modulation = modulationRows(312, ModDestinations1);

// "#3 Lezlie and Reverb": a Lezlie and a mono delay on Send 1; from parameter 26 on as configuration 0.
constexpr EffectsField Config2Send1Rows[]{
    {.row = on(listForm(7, LezlieSpeeds), {.number = 12, .name = "Lezlie speed", .bit = 77, .address = at(0, 0, 1)})},
    {.row = on(listForm(1, MotorStates), {.number = 13, .name = "Lezlie motor", .bit = 84, .address = at(0, 0, 0)})},
    {.row = on(Horn, {.number = 14, .name = "Lezlie horn", .bit = 85, .address = at(0, 0, 2)})},
    {.row = on(Level, {.number = 16, .name = "Lezlie mix", .bit = 99, .address = at(5, 0, 0)})},
    // Kept in the record but neither shown nor sent.
    {.row = on(plain(2, 3), {.number = 17, .name = "delay type (not shown)", .bit = 106})},
    {.row = on(plain(8, 99), {.number = 18, .name = "delay input", .bit = 108, .address = at(4, 0, 0)})},
    {.row = on(tens(7, 79), {.number = 19, .name = "delay (tens of ms)", .bit = 116, .address = at(4, 0, 1)})},
    {.row = on(Units, {.number = 20, .name = "delay (ms units)", .bit = 123, .address = at(4, 0, 2)})},
    {.row = on(Level, {.number = 23, .name = "feedback", .bit = 137, .address = at(4, 0, 3)})},
    {.row = on(Level, {.number = 25, .name = "delay mix", .bit = 151, .address = at(5, 0, 1)})},
};

// The equaliser of "#4 Reverb and EQ"; configuration 4 keeps the same bits on page 2.
constexpr std::array<EffectsField, 4> equaliserRows(int page) {
  // Configuration 3 passes page 0 and configuration 4 passes page 2; bits and numbers are the same
  // for both. As the names give, a low frequency value of 5 means 5 x 30 + 30 = 180 Hz, and a high
  // frequency value of 7 means 10 kHz.
  return {{
      {.row = on(plain(3, 5),
                 {.number = 62, .name = "Low Freq: (value x 30 + 30) Hz", .bit = 350, .address = at(6, page, 0)})},
      {.row = on(plain(4, 12), {.number = 64, .name = "Low Gain in dB", .bit = 358, .address = at(6, page, 1)})},
      {.row = on(plain(3, 7),
                 {.number = 66, .name = "High Freq: (value + 3) kHz", .bit = 365, .address = at(6, page, 2)})},
      {.row = on(plain(4, 9), {.number = 68, .name = "High Gain in dB", .bit = 372, .address = at(6, page, 3)})},
  }};
}

// "#5 Overdrive and Lezlie": Send 1 pitch, delay and reverb; the Lezlie and the overdrive on the second page.
constexpr EffectsField Config4Rows[]{
    {.row = on(listForm(2, SmallPitchTypes), {.number = 11, .name = "pitch type", .bit = 74, .address = at(0, 0, 0)})},
    {.row = on(listForm(2, LezlieInputs), {.number = 13, .name = "Lezlie input", .bit = 163, .address = at(0, 0, 1)})},
    {.row = on(Bipolar, {.number = 14, .name = "Lezlie balance", .bit = 280, .address = at(0, 0, 2)})},
    {.row =
         on(Level, {.number = 15, .name = "speed (chorus, flange), resonator tune", .bit = 77, .address = at(0, 1, 1)}),
     .typeParam = 11,
     .types = FxTypes(0, 1, 2),
     .variants = {{{.types = FxTypes(2), .form = plain(6, 60)}}}},
    {.row = on(ShapeBit, {.number = 16, .name = "shape", .bit = 84, .address = at(0, 1, 0)}),
     .typeParam = 11,
     .types = FxTypes(0, 1),
     .variants = FlangeShapesOf(FxTypes(1))},
    {.row = on(Level, {.number = 17, .name = "depth, resonator decay", .bit = 85, .address = at(0, 1, 2)}),
     .typeParam = 11,
     .types = FxTypes(0, 1, 2)},
    {.row = on(Level, {.number = 18, .name = "feedback", .bit = 92, .address = at(0, 1, 3)}),
     .typeParam = 11,
     .types = FxTypes(0, 1)},
    {.row = on(Level, {.number = 19, .name = "pitch mix", .bit = 99, .address = at(5, 0, 2)}),
     .typeParam = 11,
     .types = FxTypes(0, 1, 2)},
    {.row = on(listForm(1, ReverbInput1),
               {.number = 20, .name = "Lezlie reverb input 1", .bit = 331, .address = at(0, 2, 0)})},
    {.row = on(listForm(4, LezlieReverbInput2),
               {.number = 21, .name = "Lezlie reverb input 2", .bit = 323, .address = at(0, 2, 1)})},
    {.row = on(Bipolar, {.number = 22, .name = "Lezlie balance of inputs", .bit = 333, .address = at(0, 2, 2)})},
    // Its stored position is not settled: it is edited live only and decodes as 0.
    {.row = on(listForm(1, LezlieSpeeds), {.number = 23, .name = "Lezlie speed", .address = at(0, 3, 1)}),
     .stored = false},
    {.row = on(listForm(1, MotorStates), {.number = 24, .name = "Lezlie motor", .bit = 330, .address = at(0, 3, 0)})},
    {.row = on(Horn, {.number = 25, .name = "Lezlie horn", .bit = 316, .address = at(0, 3, 2)})},
    // 26 and 56 are both read from bits 249..255; which of them owns those bits is not settled.
    {.row = on(Level, {.number = 26, .name = "Lezlie mix", .bit = 249, .address = at(5, 1, 3)})},
    {.row = on(listForm(2, DelayTypes), {.number = 27, .name = "delay type", .bit = 106, .address = at(4, 0, 0)})},
    {.row = on(Bipolar, {.number = 28, .name = "delay input balance", .bit = 108, .address = at(4, 0, 2)})},
    {.row = on(listForm(3, OverdriveDelayInput2),
               {.number = 29, .name = "delay input 2", .bit = 288, .address = at(4, 0, 1)})},
    {.row = on(tens(7, 79), {.number = 30, .name = "delay (tens of ms)", .bit = 116, .address = at(4, 1, 1)}),
     .typeParam = 27,
     .types = AllDelay,
     .variants = DelayTimeVariants},
    {.row = on(Units, {.number = 31, .name = "delay (ms units)", .bit = 123, .address = at(4, 1, 2)}),
     .typeParam = 27,
     .types = AllDelay},
    {.row = on(tens(6, 39), {.number = 32, .name = "right delay (tens of ms)", .bit = 127, .address = at(4, 2, 1)}),
     .typeParam = 27,
     .types = StereoDelay},
    {.row = on(Units, {.number = 33, .name = "right delay (ms units)", .bit = 133, .address = at(4, 2, 2)}),
     .typeParam = 27,
     .types = StereoDelay},
    {.row = on(Level, {.number = 34, .name = "feedback (left in stereo)", .bit = 137, .address = at(4, 1, 3)}),
     .typeParam = 27,
     .types = AllDelay},
    {.row = on(Level, {.number = 35, .name = "right feedback", .bit = 144, .address = at(4, 2, 3)}),
     .typeParam = 27,
     .types = StereoDelay},
    {.row = on(Level, {.number = 36, .name = "delay mix", .bit = 151, .address = at(5, 0, 3)}),
     .typeParam = 27,
     .types = AllDelay},
    {.row = on(listForm(4, ReverbTypes), {.number = 37, .name = "reverb type", .bit = 158, .address = at(3, 1, 0)})},
    {.row =
         on(listForm(1, ReverbInput1), {.number = 38, .name = "reverb input 1", .bit = 162, .address = at(3, 0, 0)})},
    {.row = on(listForm(3, OverdriveReverbInput2),
               {.number = 39, .name = "reverb input 2", .bit = 246, .address = at(3, 0, 1)})},
    {.row = on(Bipolar, {.number = 40, .name = "reverb balance", .bit = 165, .address = at(3, 0, 2)})},
    {.row = on(Level, {.number = 41, .name = "reverb input level", .bit = 173, .address = at(3, 0, 3)})},
    {.row = on(tens(5, 29), {.number = 42, .name = "pre-delay (tens of ms)", .bit = 180, .address = at(3, 1, 1)})},
    {.row = on(Units, {.number = 43, .name = "pre-delay (ms units)", .bit = 185, .address = at(3, 1, 2)})},
    {.row = on(Bipolar, {.number = 44, .name = "input premix", .bit = 189, .address = at(3, 1, 3)})},
    {.row = on(Level, {.number = 45, .name = "input filter", .bit = 197, .address = at(3, 2, 0)})},
    {.row = on(Level, {.number = 46, .name = "decay time", .bit = 204, .address = at(3, 2, 1)})},
    {.row = on(Level, {.number = 47, .name = "diffusion", .bit = 211, .address = at(3, 3, 2)})},
    {.row = on(Level, {.number = 48, .name = "density", .bit = 218, .address = at(3, 3, 0)})},
    {.row = on(Level, {.number = 49, .name = "low decay", .bit = 225, .address = at(3, 2, 2)})},
    {.row = on(Level, {.number = 50, .name = "high decay", .bit = 232, .address = at(3, 2, 3)})},
    {.row = on(Level, {.number = 51, .name = "reverb mix", .bit = 239, .address = at(5, 1, 0)})},
    {.row =
         on(listForm(1, OverdriveTypes), {.number = 52, .name = "overdrive type", .bit = 357, .address = at(6, 0, 0)})},
    {.row = on(Bipolar, {.number = 53, .name = "overdrive balance", .bit = 379, .address = at(6, 1, 2)})},
    {.row = on(Level, {.number = 54, .name = "overdrive threshold", .bit = 398, .address = at(6, 0, 2)})},
    {.row = on(Level, {.number = 55, .name = "overdrive brightness", .bit = 387, .address = at(6, 1, 0)})},
    {.row = on(Level, {.number = 56, .name = "overdrive mix", .bit = 249, .address = at(5, 0, 0)})},
};

using Layout = std::vector<EffectsField>;

// Appends, in table order, the rows whose parameter number keep accepts. The final order is set
// later by sorted().
template <class Rows, class Keep>
void addRows(Layout& to, const Rows& rows, Keep keep) {
  for (const EffectsField& f : rows)
    if (keep(f.row.number)) to.push_back(f);
}
// The filter for tables taken whole.
constexpr auto every = [](int) { return true; };

Layout sorted(Layout rows) {
  // Rows are ordered by ascending parameter number. The sort is stable, so rows with equal numbers
  // keep the order they were added in, and effectsField finds the first of them.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.row.number < b.row.number; });
  return rows;
}

const std::array<Layout, EffectsConfigCount>& layouts() {
  // Built on the first call and kept for the program's life, so spans and pointers handed out by
  // the lookups below stay valid. A function-local static is initialised only once, even when
  // several threads reach it first.
  static const std::array<Layout, EffectsConfigCount> all = [] {
    std::array<Layout, EffectsConfigCount> l;
    addRows(l[0], Config0Rows, every);
    addRows(l[0], Config0Modulation, every);

    addRows(l[1], Config1Rows, every);
    addRows(l[1], Config1Modulation, every);

    // Configuration 2 takes its own Send 1 rows (12..25, with no pitch type at 11) and every
    // configuration 0 row from 26 on.
    addRows(l[2], Config2Send1Rows, every);
    addRows(l[2], Config0Rows, [](int p) { return p >= 26; });
    addRows(l[2], Config2Modulation, every);

    // Configuration 3 keeps configuration 0 up to 60 and drops its Send 3 and Send 4 rows
    // (61..81). The equaliser takes numbers 62..68 in their place.
    addRows(l[3], Config0Rows, [](int p) { return p <= 60; });
    addRows(l[3], equaliserRows(0), every);
    addRows(l[3], Config0Modulation, every);

    // Configuration 4's own table covers 11..56; the equaliser on page 2 and the routings complete
    // it.
    addRows(l[4], Config4Rows, every);
    addRows(l[4], equaliserRows(2), every);
    addRows(l[4], Config4Modulation, every);

    // Sorting after all additions sets the final order whatever the order of the addRows calls.
    // For example, configuration 2's Send 1 rows 12..25 come ahead of the borrowed rows from 26,
    // and the routings 82..87 come last.
    for (auto& rows : l) rows = sorted(std::move(rows));
    return l;
  }();
  return all;
}

bool hasType(std::uint16_t types, int typeValue) {
  // Types 0..15 fit the 16-bit mask; any other value, negative ones included, counts as absent.
  // With AllDelay (types 0, 1, 2), a delay type of 3 is absent, which hides the whole block.
  return typeValue >= 0 && typeValue < 16 && ((types >> typeValue) & 1u);
}

}  // namespace

std::span<const EffectsField> effectsLayout(int config) {
  // An unknown configuration gives an empty span, so effectsField returns null and effectsParamAt
  // returns 0 for it.
  if (config < 0 || config >= EffectsConfigCount) return {};
  // The span views the static list, so it outlives the call.
  return layouts()[static_cast<std::size_t>(config)];
}

const EffectsField* effectsField(int config, int param) {
  // A linear search over the sorted list. The pointer refers into the static layouts and stays
  // valid.
  for (const EffectsField& f : effectsLayout(config))
    if (f.row.number == param) return &f;
  return nullptr;
}

int effectsParamAt(int config, const EffectsAddress& at) {
  // A field without a panel address never matches, because an empty optional compares unequal to
  // any address. The first match in number order wins.
  for (const EffectsField& f : effectsLayout(config))
    if (effectsAddress(f) == at) return f.row.number;
  // No table uses parameter 0, so 0 means that no field has this address.
  return 0;
}

std::optional<EffectsAddress> effectsAddress(int config, int param) {
  const EffectsField* f = effectsField(config, param);
  // Nothing is returned for an unknown parameter or for one without a panel address.
  return f ? effectsAddress(*f) : std::nullopt;
}

std::optional<EffectsAddress> effectsAddress(const EffectsField& field) {
  if (!field.row.address) return std::nullopt;
  const PanelAddress& a = *field.row.address;
  // The bus comes from the field, not the panel address. The same panel position on Send 1 and
  // Send 2 therefore gives different addresses.
  return EffectsAddress{.function = a.function, .bus = field.bus, .page = a.page, .pot = a.pot};
}

bool effectsFieldPresent(const EffectsField& field, int typeValue) {
  // A field without a type parameter shows for every type value.
  return field.typeParam == 0 || hasType(field.types, typeValue);
}

FieldRow effectsRow(const EffectsField& field, int typeValue) {
  // The first variant whose types include the value wins, and only its form replaces the row's.
  // For parameter 12 of configuration 0, type 4 gives the 8-bit bipolar form, type 5 the 0..60
  // tune, and types 0..3 keep Level. For delay tens, types 1 and 2 cap at 39.
  if (field.typeParam != 0)
    for (const EffectsVariant& v : field.variants)
      if (hasType(v.types, typeValue)) return on(v.form, field.row);
  // A field without a type parameter ignores its variants.
  return field.row;
}

std::optional<FieldRow> effectsRow(int config, int param, int typeValue) {
  const EffectsField* f = effectsField(config, param);
  // Null for an unknown parameter and for a field that its block's type does not show. For
  // example, right delay (21) with delay type 0 gives nothing.
  if (!f || !effectsFieldPresent(*f, typeValue)) return std::nullopt;
  return effectsRow(*f, typeValue);
}

EditAddress effectsEditAddress(const EffectsAddress& a) {
  // The field's bus becomes the edit address's sound, and the channel is always 0.
  return {
      .mode = PanelMode::Effects, .function = a.function, .sound = a.bus, .page = a.page, .pot = a.pot, .channel = 0};
}

EditAddress effectsConfigEditAddress(int channel) {
  // The configuration is edited at function 2, page 0, pot 0 of the effects panel, on the caller's
  // channel.
  return {.mode = PanelMode::Effects, .function = 2, .sound = 0, .page = 0, .pot = 0, .channel = channel};
}

bool isEffectsConfigAddress(const EffectsAddress& at) {
  const EditAddress config = effectsConfigEditAddress(0);
  // Only function, page and pot are compared, so the address counts as the configuration's on any
  // bus.
  return at.function == config.function && at.page == config.page && at.pot == config.pot;
}

}  // namespace pw
