#pragma once
// The names an effects setting is shown with: configuration names and the value lists of its parameters, which
// the layout's rows name their values with.

#include <array>
#include <string_view>

namespace pw {

inline constexpr int EffectsConfigCount = 5;  // configurations 0..4; a stored 5..15 shows nothing

// "#1 1 Reverb" .. "#5 Overdrive and Lezlie"; a configuration outside 0..4 gives the first.
std::string_view effectsConfigListName(int config);

namespace EffectsLists {

// clang-format off
inline constexpr std::array<std::string_view, 6> PitchTypes{"Mono Chorus",   "Stereo Chorus", "Mono Flange",
                                                            "Stereo Flange", "Pitch Detune",  "Resonator"};
// Send 3's pitch block, and Send 1's in configuration 4.
inline constexpr std::array<std::string_view, 3> SmallPitchTypes{"Mono Chorus", "Mono Flange", "Resonator"};
inline constexpr std::array<std::string_view, 2> ChorusTypes{"Mono Chorus", "Stereo Chorus"};
inline constexpr std::array<std::string_view, 3> DelayTypes{"Mono Delay", "Stereo Delay", "Ping-Pong"};
inline constexpr std::array<std::string_view, 7> ReverbTypes{"Plate 1", "Plate 2", "Room", "Hall", "Large", "Gate",
                                                             "Reverse"};
inline constexpr std::array<std::string_view, 2> ReverbInput1{"PITCH OUT", "DELAY OUT"};
inline constexpr std::array<std::string_view, 3> ReverbInput2{"SEND IN", "PITCH OUT", "DELAY IN"};
inline constexpr std::array<std::string_view, 11> ModSources{"AFTERTCH", "MOD WHEEL", "PITCH WH", "MIDI VOL",
                                                             "SUST PED", "PEDAL 1",   "PEDAL 2",  "CONTRL A",
                                                             "CONTRL B", "CONTRL C",  "CONTRL D"};
// A pitch block's shape is named by the block's type.
inline constexpr std::array<std::string_view, 2> ChorusShapes{"SIN", "SQR"};
inline constexpr std::array<std::string_view, 2> FlangeShapes{"NOR", "INV"};
inline constexpr std::array<std::string_view, 2> LezlieSpeeds{"SL", "FT"};
inline constexpr std::array<std::string_view, 2> MotorStates{"OFF", "ON"};
inline constexpr std::array<std::string_view, 4> LezlieInputs{"SEND 1", "SEND 2", "SEND 3", "SEND 4"};
inline constexpr std::array<std::string_view, 10> LezlieReverbInput2{
    "SEND 1", "SEND 2", "SEND 3", "SEND 4", "OVERDRIVE", "PITCH IN", "PITCH OUT", "DELAY IN", "DELAY OUT", "REVERB IN"};
// Configuration 4's reverb input 2 and delay input 2.
inline constexpr std::array<std::string_view, 6> OverdriveReverbInput2{"SEND 1", "SEND 2",    "SEND 3",
                                                                       "SEND 4", "OVERDRIVE", "DELAY IN"};
inline constexpr std::array<std::string_view, 6> OverdriveDelayInput2{"Send 1", "Send 2", "Send 3",
                                                                      "Send 4", "OverDr", "Pitch IN"};
inline constexpr std::array<std::string_view, 2> OverdriveTypes{"SOFT", "HARD"};

// The modulation destinations of each configuration; configuration 3 has those of configuration 0.
inline constexpr std::array<std::string_view, 37> ModDestinations0{
    "P1 SPEED",   "P1 DEPTH",   "P1 LEVEL",   "D1 IN BAL", "D1 TIME",   "D1 FEEDBK", "D1 LEVEL",   "R1 BALANCE",
    "R1 INPUT",   "P2 SPEED",   "P2 DEPTH",   "P2 LEVEL",  "D2 IN BAL", "D2 TIME",   "D2 FEEDBK",  "D2 LEVEL",
    "R2 BALANCE", "R2 INPUT",   "P3 SPEED",   "P3 DEPTH",  "P3 LEVEL",  "D3 IN BAL", "D3 TIME",    "D3 FEEDBK",
    "D3 LEVEL",   "R3 BALANCE", "R3 INPUT",   "D4 TIME",   "D4 FEEDBK", "D4 LEVEL",  "R4 BALANCE", "R4 INPUT",
    "REV DECAY",  "REV LO DEC", "REV HI DEC", "REV DIFFS", "REV LEVEL"};
inline constexpr std::array<std::string_view, 21> ModDestinations1{
    "D1 TIME",    "D1 FEEDBK",  "D1 LEVEL",   "P1 DEL IN",   "P1 SPEED",    "P1 DEPTH",  "P1 LEVEL",
    "R1 CHRS IN", "R1 DECAY",   "R1 LOW DEC", "R1 HIGH DEC", "R1 DEFFUS",   "R1 LEVEL",  "P3 SPEED",
    "P3 DEPTH",   "R3 CHRS IN", "R3 DECAY",   "R3 LOW DEC",  "R3 HIGH DEC", "R3 DEFFUS", "R3 LEVEL"};
// Configuration 0's list with the Lezlie in place of Send 1's pitch block.
inline constexpr std::array<std::string_view, 37> ModDestinations2 = [] {
  auto d = ModDestinations0;
  d[1] = "P1 MOTOR";
  d[3] = "D1 INPUT";
  d[33] = "REV LOW DEC";
  return d;
}();
inline constexpr std::array<std::string_view, 23> ModDestinations4{
    "OD THRESH",  "OD BRIGHT", "OD BALANCE", "OD LEVEL",   "P1 IN BAL",  "P1 SPEED",  "P1 DEPTH",  "P1 LEVEL",
    "D1 IN BAL",  "D1 TIME",   "D1 FEEDBK",  "D1 LEVEL",   "REV IN BAL", "REV INPUT", "REV DECAY", "REV LO DEC",
    "REV HI DEC", "REV DIFFS", "REV LEVEL",  "LEZ IN BAL", "LEZ LEVEL",  "LEZ SPEED", "LEZ MOTOR"};
// clang-format on

}  // namespace EffectsLists

}  // namespace pw
