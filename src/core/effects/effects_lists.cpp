#include "core/effects/effects_lists.h"

#include <array>

namespace pw {

namespace {

using Names = std::span<const std::string_view>;

constexpr std::array<std::string_view, 5> ConfigNames{"#1 1 Reverb", "#2 2 Reverbs", "#3 Lezlie and Reverb",
                                                      "#4 Reverb and EQ", "#5 Overdrive and Lezlie"};

constexpr std::array<std::string_view, 6> PitchTypes{"Mono Chorus",   "Stereo Chorus", "Mono Flange",
                                                     "Stereo Flange", "Pitch Detune",  "Resonator"};
constexpr std::array<std::string_view, 3> SmallPitchTypes{"Mono Chorus", "Mono Flange", "Resonator"};
constexpr std::array<std::string_view, 2> ChorusTypes{"Mono Chorus", "Stereo Chorus"};
constexpr std::array<std::string_view, 3> DelayTypes{"Mono Delay", "Stereo Delay", "Ping-Pong"};
constexpr std::array<std::string_view, 7> ReverbTypes{"Plate 1", "Plate 2", "Room", "Hall", "Large", "Gate", "Reverse"};
constexpr std::array<std::string_view, 2> ReverbInput1{"PITCH OUT", "DELAY OUT"};
constexpr std::array<std::string_view, 3> ReverbInput2{"SEND IN", "PITCH OUT", "DELAY IN"};
constexpr std::array<std::string_view, 11> ModSources{"AFTERTCH", "MOD WHEEL", "PITCH WH", "MIDI VOL",
                                                      "SUST PED", "PEDAL 1",   "PEDAL 2",  "CONTRL A",
                                                      "CONTRL B", "CONTRL C",  "CONTRL D"};
constexpr std::array<std::string_view, 2> ChorusShapes{"SIN", "SQR"};
constexpr std::array<std::string_view, 2> FlangeShapes{"NOR", "INV"};
constexpr std::array<std::string_view, 2> LezlieSpeeds{"SL", "FT"};
constexpr std::array<std::string_view, 2> MotorStates{"OFF", "ON"};
constexpr std::array<std::string_view, 4> LezlieInputs{"SEND 1", "SEND 2", "SEND 3", "SEND 4"};
constexpr std::array<std::string_view, 10> LezlieReverbInput2{
    "SEND 1", "SEND 2", "SEND 3", "SEND 4", "OVERDRIVE", "PITCH IN", "PITCH OUT", "DELAY IN", "DELAY OUT", "REVERB IN"};
constexpr std::array<std::string_view, 6> OverdriveReverbInput2{"SEND 1", "SEND 2",    "SEND 3",
                                                                "SEND 4", "OVERDRIVE", "DELAY IN"};
constexpr std::array<std::string_view, 6> OverdriveDelayInput2{"Send 1", "Send 2", "Send 3",
                                                               "Send 4", "OverDr", "Pitch IN"};
constexpr std::array<std::string_view, 2> OverdriveTypes{"SOFT", "HARD"};

constexpr std::array<std::string_view, 37> ModDestinations0{
    "P1 SPEED",   "P1 DEPTH",   "P1 LEVEL",   "D1 IN BAL", "D1 TIME",   "D1 FEEDBK", "D1 LEVEL",   "R1 BALANCE",
    "R1 INPUT",   "P2 SPEED",   "P2 DEPTH",   "P2 LEVEL",  "D2 IN BAL", "D2 TIME",   "D2 FEEDBK",  "D2 LEVEL",
    "R2 BALANCE", "R2 INPUT",   "P3 SPEED",   "P3 DEPTH",  "P3 LEVEL",  "D3 IN BAL", "D3 TIME",    "D3 FEEDBK",
    "D3 LEVEL",   "R3 BALANCE", "R3 INPUT",   "D4 TIME",   "D4 FEEDBK", "D4 LEVEL",  "R4 BALANCE", "R4 INPUT",
    "REV DECAY",  "REV LO DEC", "REV HI DEC", "REV DIFFS", "REV LEVEL"};
constexpr std::array<std::string_view, 21> ModDestinations1{
    "D1 TIME",    "D1 FEEDBK",  "D1 LEVEL",   "P1 DEL IN",   "P1 SPEED",    "P1 DEPTH",  "P1 LEVEL",
    "R1 CHRS IN", "R1 DECAY",   "R1 LOW DEC", "R1 HIGH DEC", "R1 DEFFUS",   "R1 LEVEL",  "P3 SPEED",
    "P3 DEPTH",   "R3 CHRS IN", "R3 DECAY",   "R3 LOW DEC",  "R3 HIGH DEC", "R3 DEFFUS", "R3 LEVEL"};
// Configuration 0's list with the Lezlie in place of Send 1's pitch block.
constexpr std::array<std::string_view, 37> ModDestinations2 = [] {
  auto d = ModDestinations0;
  d[1] = "P1 MOTOR";
  d[3] = "D1 INPUT";
  d[33] = "REV LOW DEC";
  return d;
}();
constexpr std::array<std::string_view, 23> ModDestinations4{
    "OD THRESH",  "OD BRIGHT", "OD BALANCE", "OD LEVEL",   "P1 IN BAL",  "P1 SPEED",  "P1 DEPTH",  "P1 LEVEL",
    "D1 IN BAL",  "D1 TIME",   "D1 FEEDBK",  "D1 LEVEL",   "REV IN BAL", "REV INPUT", "REV DECAY", "REV LO DEC",
    "REV HI DEC", "REV DIFFS", "REV LEVEL",  "LEZ IN BAL", "LEZ LEVEL",  "LEZ SPEED", "LEZ MOTOR"};

Names modDestinations(int config) {
  switch (config) {
    case 1: return ModDestinations1;
    case 2: return ModDestinations2;
    case 4: return ModDestinations4;
    default: return ModDestinations0;
  }
}

}  // namespace

std::span<const std::string_view> effectsList(FxList list, int config) {
  switch (list) {
    case FxList::None: return {};
    case FxList::PitchTypes: return PitchTypes;
    case FxList::SmallPitchTypes: return SmallPitchTypes;
    case FxList::ChorusTypes: return ChorusTypes;
    case FxList::DelayTypes: return DelayTypes;
    case FxList::ReverbTypes: return ReverbTypes;
    case FxList::ReverbInput1: return ReverbInput1;
    case FxList::ReverbInput2: return ReverbInput2;
    case FxList::ModSources: return ModSources;
    case FxList::ModDestinations: return modDestinations(config);
    case FxList::Shapes: return ChorusShapes;
    case FxList::LezlieSpeeds: return LezlieSpeeds;
    case FxList::MotorStates: return MotorStates;
    case FxList::LezlieInputs: return LezlieInputs;
    case FxList::LezlieReverbInput2: return LezlieReverbInput2;
    case FxList::OverdriveReverbInput2: return OverdriveReverbInput2;
    case FxList::OverdriveDelayInput2: return OverdriveDelayInput2;
    case FxList::OverdriveTypes: return OverdriveTypes;
  }
  return {};
}

std::span<const std::string_view> chorusShapes() { return ChorusShapes; }
std::span<const std::string_view> flangeShapes() { return FlangeShapes; }

std::string_view effectsConfigListName(int config) {
  return ConfigNames[config >= 0 && config < EffectsConfigCount ? static_cast<std::size_t>(config) : 0];
}

}  // namespace pw
