/*
 * Holds the rows for drum fields 2..16. Each row gives the field's bit position and width inside a
 * drum's 64 bits, its range, how its value is shown, and the program-edit panel address that
 * changes it. Compile-time checks prove several things about the table: the rows are numbered in
 * order, they are packed without gaps, each can store its whole range, and ten drums end exactly
 * at the drum-kit enable bit. DrumFieldTable exposes the rows, and drumRowAt maps a panel address
 * back to one of them.
 */
#include "core/program/drum_fields.h"

#include <array>

#include "core/program/value_lists.h"

namespace pw {

namespace {

// Every drum field sits on page 0, so only the function and the pot differ from row to row.
constexpr std::optional<PanelAddress> at(int function, int pot) {
  return PanelAddress{.function = function, .page = 0, .pot = pot};
}

// clang-format off
constexpr std::array<FieldRow, DrumFieldsPerDrum> kDrumFields{{
    {.number = 2, .name = "drum wave group", .bit = 0, .width = 4, .min = 0, .max = 15,
     .labels = shownAs(ValueDisplay::DrumGroup), .address = at(0, 0)},
    {.number = 3, .name = "drum wave", .bit = 4, .width = 7, .min = 0, .max = 127,
     .labels = shownAs(ValueDisplay::DrumWave), .address = at(0, 2),
     .clampException = ClampException{.above = 127, .becomes = 127, .waveList = true}},
    {.number = 4, .name = "level", .help = "Drum Level Setting", .bit = 11, .width = 5, .min = 0, .max = 31,
     .labels = shownAs(ValueDisplay::DrumLevel), .address = at(1, 0), .initial = 31},
    {.number = 5, .name = "pan", .help = "Panning", .bit = 16, .width = 3, .min = 0, .max = 6,
     .labels = listed(PanLabels), .address = at(1, 1), .initial = 3},
    {.number = 6, .name = "output", .help = "Output Routing of the Drum Sound", .bit = 19, .width = 2, .min = 0,
     .max = 2, .labels = listed(DrumOutputLabels), .address = at(1, 2)},
    {.number = 7, .name = "effect send", .help = "The Amount of Sound that feeds the Effect Bus", .bit = 21, .width = 6,
     .min = 0, .max = 63, .labels = shownAs(ValueDisplay::DrumFxSend), .address = at(2, 0)},
    {.number = 8, .name = "effect bus", .help = "Effect Bus Routing (1 to 4)", .bit = 27, .width = 2, .min = 0,
     .max = 3, .labels = shownAs(ValueDisplay::DrumBus), .address = at(2, 1)},
    {.number = 9, .name = "tuning", .help = "Trandpose/Tune Drum. +- One Octave (1/4 of half step)", .bit = 29,
     .width = 7, .coding = FieldCoding::Excess, .excess = 48, .min = -48, .max = 48,
     .labels = shownAs(ValueDisplay::DrumTuning), .address = at(3, 0)},
    {.number = 10, .name = "pitch velocity modulation", .help = "Drum Pitch Modulation with Velocity.", .bit = 36,
     .width = 3, .min = 0, .max = 7, .address = at(3, 1)},
    {.number = 11, .name = "filter velocity modulation", .help = "Filter Modulation with Velocity. Brightness Control.",
     .bit = 39, .width = 2, .min = 0, .max = 3, .address = at(4, 0)},
    {.number = 12, .name = "velocity curve", .help = "Select Velocity Curve to Control Dynamics of the Drum", .bit = 41,
     .width = 4, .min = 0, .max = 12, .labels = listed(DrumVelocityCurves), .address = at(5, 0)},
    {.number = 13, .name = "trigger key", .help = "Drum Assignment to a Single Note", .bit = 45, .width = 7, .min = 0,
     .max = 127, .labels = shownAs(ValueDisplay::NoteName), .address = at(6, 0), .initial = 60},
    {.number = 14, .name = "amplifier decay", .help = "AMP Envelope Decay with Gate Mode (>99).", .bit = 52, .width = 7,
     .min = 0, .max = 127, .labels = shownAs(ValueDisplay::DrumDecay), .address = at(8, 0), .initial = 80},
    {.number = 15, .name = "voice sharing group", .help = "Assignment of Multiple Drums to Share a Single Voice.",
     .bit = 59, .width = 2, .min = 0, .max = 3, .labels = shownAs(ValueDisplay::DrumVoiceSharing), .address = at(8, 1)},
    {.number = 16, .name = "note range", .help = "Note Range Assignment of the Drum (0 -3.). ", .bit = 61, .width = 2,
     .min = 0, .max = 3, .address = at(6, 2)},
}};
// clang-format on

constexpr bool rowsAreNumberedAndBackToBack() {
  // The row index must match the field number minus FirstDrumField (row 0 is field 2, row 14 is
  // field 16), because DrumField looks rows up by exactly that offset.
  for (int i = 0; i < DrumFieldsPerDrum; ++i) {
    const FieldRow& row = kDrumFields[static_cast<std::size_t>(i)];
    if (row.number != FirstDrumField + i) return false;
    // Each row must begin where the previous one ends. For example, the wave group sits at bit 0
    // with width 4, so the drum wave must start at bit 4.
    if (i > 0 && row.bit != kDrumFields[i - 1].bit + kDrumFields[i - 1].width) return false;
    // The storable range, which comes from the row's width and coding, must cover min..max so that
    // no valid value is cut off when packed. Tuning, for example, stores -48..48 in 7 bits with an
    // excess of 48.
    if (row.lowestStorable() > row.min || row.highestStorable() < row.max) return false;
  }
  // Bit 63 of every drum is left 0.
  return kDrumFields.back().bit + kDrumFields.back().width == DrumBits - 1;
}
// A mistake in the table stops the build, rather than misplacing bits when the program runs.
static_assert(rowsAreNumberedAndBackToBack());
// Ten drums of 64 bits starting at bit 8 end at 8 + 640 = 648, and that must be exactly where the
// drum-kit enable field (Sound field 120) starts.
static_assert(drumStartBit(DrumCount) == DrumKitEnableField.start);

}  // namespace

// The span has a fixed extent of fifteen rows over the namespace-scope table, so it stays valid
// for the whole run.
std::span<const FieldRow, DrumFieldsPerDrum> DrumFieldTable() { return kDrumFields; }

// The address carries no drum number; which drum the found row applies to is the one last chosen
// with field 17.
const FieldRow* drumRowAt(const PanelAddress& at) { return fieldRowAt(kDrumFields, at); }

}  // namespace pw
