#include "core/program/drum_fields.h"

#include <cstdlib>

#include "core/program/value_lists.h"

namespace pw {

namespace {

// clang-format off
constexpr std::array<DrumFieldRow, DrumFieldsPerDrum> kDrumFields{{
    {.number = 2, .meaning = "drum wave group", .bit = 0, .width = 4, .max = 15, .display = DrumDisplay::DrumGroup,
     .clamp = {.threshold = 15, .replacement = 15}, .address = {.function = 0, .page = 0, .pot = 0}},
    {.number = 3, .meaning = "drum wave", .bit = 4, .width = 7, .max = 127, .display = DrumDisplay::DrumWave,
     .clamp = {.threshold = 127, .replacement = 127, .limit = ClampLimit::WaveList},
     .address = {.function = 0, .page = 0, .pot = 2}},
    {.number = 4, .meaning = "level", .help = "Drum Level Setting", .bit = 11, .width = 5, .max = 31,
     .display = DrumDisplay::Level, .clamp = {.threshold = 31, .replacement = 31},
     .address = {.function = 1, .page = 0, .pot = 0}, .defaultValue = 31},
    {.number = 5, .meaning = "pan", .help = "Panning", .bit = 16, .width = 3, .max = 6, .display = DrumDisplay::Pan,
     .clamp = {.threshold = 6, .replacement = 6}, .address = {.function = 1, .page = 0, .pot = 1}, .defaultValue = 3},
    {.number = 6, .meaning = "output", .help = "Output Routing of the Drum Sound", .bit = 19, .width = 2, .max = 2,
     .display = DrumDisplay::Output, .clamp = {.threshold = 2, .replacement = 2},
     .address = {.function = 1, .page = 0, .pot = 2}},
    {.number = 7, .meaning = "effect send", .help = "The Amount of Sound that feeds the Effect Bus", .bit = 21,
     .width = 6, .max = 63, .display = DrumDisplay::FxSend, .clamp = {.threshold = 63, .replacement = 63},
     .address = {.function = 2, .page = 0, .pot = 0}},
    {.number = 8, .meaning = "effect bus", .help = "Effect Bus Routing (1 to 4)", .bit = 27, .width = 2, .max = 3,
     .display = DrumDisplay::Bus, .clamp = {.threshold = 3, .replacement = 3},
     .address = {.function = 2, .page = 0, .pot = 1}},
    {.number = 9, .meaning = "tuning", .help = "Trandpose/Tune Drum. +- One Octave (1/4 of half step)", .bit = 29,
     .width = 7, .excess = 48, .min = -48, .max = 48, .display = DrumDisplay::Tuning,
     .clamp = {.threshold = 48, .replacement = 48, .floor = -48}, .address = {.function = 3, .page = 0, .pot = 0}},
    {.number = 10, .meaning = "pitch velocity modulation", .help = "Drum Pitch Modulation with Velocity.", .bit = 36,
     .width = 3, .max = 7, .clamp = {.threshold = 7, .replacement = 7}, .address = {.function = 3, .page = 0, .pot = 1}},
    {.number = 11, .meaning = "filter velocity modulation", .help = "Filter Modulation with Velocity. Brightness Control.",
     .bit = 39, .width = 2, .max = 3, .clamp = {.threshold = 3, .replacement = 3},
     .address = {.function = 4, .page = 0, .pot = 0}},
    {.number = 12, .meaning = "velocity curve", .help = "Select Velocity Curve to Control Dynamics of the Drum",
     .bit = 41, .width = 4, .max = 12, .display = DrumDisplay::VelocityCurve,
     .clamp = {.threshold = 12, .replacement = 12}, .address = {.function = 5, .page = 0, .pot = 0}},
    {.number = 13, .meaning = "trigger key", .help = "Drum Assignment to a Single Note", .bit = 45, .width = 7,
     .max = 127, .display = DrumDisplay::NoteName, .clamp = {.threshold = 127, .replacement = 127},
     .address = {.function = 6, .page = 0, .pot = 0}, .defaultValue = 60},
    {.number = 14, .meaning = "amplifier decay", .help = "AMP Envelope Decay with Gate Mode (>99).", .bit = 52,
     .width = 7, .max = 127, .display = DrumDisplay::Decay, .clamp = {.threshold = 127, .replacement = 127},
     .address = {.function = 8, .page = 0, .pot = 0}, .defaultValue = 80},
    {.number = 15, .meaning = "voice sharing group", .help = "Assignment of Multiple Drums to Share a Single Voice.",
     .bit = 59, .width = 2, .max = 3, .display = DrumDisplay::VoiceSharing,
     .clamp = {.threshold = 3, .replacement = 3}, .address = {.function = 8, .page = 0, .pot = 1}},
    {.number = 16, .meaning = "note range", .help = "Note Range Assignment of the Drum (0 -3.). ", .bit = 61,
     .width = 2, .max = 3, .clamp = {.threshold = 3, .replacement = 3}, .address = {.function = 6, .page = 0, .pot = 2}},
}};
// clang-format on

constexpr bool rowsAreNumberedAndBackToBack() {
  for (int i = 0; i < DrumFieldsPerDrum; ++i) {
    const DrumFieldRow& row = kDrumFields[static_cast<std::size_t>(i)];
    if (row.number != FirstDrumField + i) return false;
    if (i > 0 && row.bit != kDrumFields[i - 1].bit + kDrumFields[i - 1].width) return false;
  }
  // Bit 63 of every drum is left 0.
  return kDrumFields.back().bit + kDrumFields.back().width == DrumBits - 1;
}
static_assert(rowsAreNumberedAndBackToBack());
static_assert(drumStartBit(DrumCount) == DrumKitEnableField.start);

}  // namespace

std::span<const DrumFieldRow, DrumFieldsPerDrum> DrumFieldTable() { return kDrumFields; }

std::string DrumLevelText(int value) { return std::to_string(3 * value + 6); }

std::string DrumFxSendText(int value) {
  // value * 1.58 to the nearest integer, halves away from zero, in whole numbers so 25 gives 40 exactly.
  const int hundredths = std::abs(value) * 158;
  const int rounded = (hundredths + 50) / 100;
  return std::to_string(value < 0 ? -rounded : rounded);
}

std::string DrumTuningText(int value) {
  static constexpr std::array<const char*, 4> kQuarters{"", ".25", ".5", ".75"};
  const int magnitude = std::abs(value);
  return (value < 0 ? "-" : "") + std::to_string(magnitude / 4) + kQuarters[static_cast<std::size_t>(magnitude % 4)];
}

std::string DrumDecayText(int value) {
  if (value < 100) return std::to_string(value);
  return "G" + std::to_string((value - 100) * 5);
}

std::string DrumVoiceSharingText(int value) { return labelOr(VoiceSharingLabels(), value); }
std::string DrumOutputText(int value) { return labelOr(DrumOutputLabels(), value); }
std::string DrumVelocityCurveText(int value) { return labelOr(DrumVelocityCurves(), value); }

std::string DrumValueText(int field, int value) {
  if (field < FirstDrumField || field > LastDrumField) return std::to_string(value);
  switch (DrumField(field).display) {
    case DrumDisplay::Level: return DrumLevelText(value);
    case DrumDisplay::Pan: return labelOr(PanLabels(), value);
    case DrumDisplay::Output: return DrumOutputText(value);
    case DrumDisplay::FxSend: return DrumFxSendText(value);
    case DrumDisplay::Bus: return std::to_string(value + 1);
    case DrumDisplay::Tuning: return DrumTuningText(value);
    case DrumDisplay::VelocityCurve: return DrumVelocityCurveText(value);
    case DrumDisplay::NoteName: return labelOr(NoteNames(), value);
    case DrumDisplay::Decay: return DrumDecayText(value);
    case DrumDisplay::VoiceSharing: return DrumVoiceSharingText(value);
    case DrumDisplay::Number:
    case DrumDisplay::DrumGroup:
    case DrumDisplay::DrumWave: return std::to_string(value);
  }
  return std::to_string(value);
}

}  // namespace pw
