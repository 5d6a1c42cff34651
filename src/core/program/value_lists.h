#pragma once
// The fixed display lists of the Sound and drum fields, which their field rows name their values with, and the
// generated lists every bank list and key display shows. Index = the stored value. Texts are the instrument's own
// and must not be "corrected".

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

using Labels = std::span<const std::string_view>;

// "000" .. "127", the slot labels of every bank list.
Labels ThreeDigitNumbers();
// "C -2", "C# -2", ... "G 8": the note name, a blank and the octave; index = MIDI note number 0..127.
Labels NoteNames();

// clang-format off
inline constexpr std::array<std::string_view, 3> PortamentoModes{"Exponential", "Linear", "1-Speed"};
inline constexpr std::array<std::string_view, 4> KeyModes{"MONO", "POLY", "1-PITCH", "1-PMONO"};
inline constexpr std::array<std::string_view, 2> DetuneTypes{"NORMAL", "EQUAL"};
inline constexpr std::array<std::string_view, 8> LfoWaveShapes{"SINE",   "TRIANGLE", "SQUARE", "UP SAW",
                                                               "DN SAW", "RANDOM+-", "NOISE",  "RANDOM+"};
inline constexpr std::array<std::string_view, 4> LfoTriggerModes{"MONO", "POLY", "KEYMONO", "KEYPOLY"};
inline constexpr std::array<std::string_view, 4> EnvelopeTriggerTypes{"NORMAL", "FREERUN", "RESET", "RESET -FREE"};
inline constexpr std::array<std::string_view, 13> VelocityCurves{
    "LINEAR",  "1of2XFD", "2of2XFD", "1of3XFD",  "2of3XFD", "3of3XFD", "1of4XFD",
    "2of4XFD", "3of4XFD", "4of4XFD", "INVERTED", "MAXIMUM", "MINIMUM"};
// The 23 inputs of the tracking generator; the same short forms serve wherever a compact source list is shown.
inline constexpr std::array<std::string_view, 23> TrackingInputs{
    "Note Number", "Velocity", "Release Vel", "Aftertouch", "Poly Pressure", "Modul Wheel", "Pitch Wheel",
    "MIDI Volume", "Sustain Pedal", "Pedal 1", "Pedal 2", "Pitch LFO", "Filter LFO", "Amp LFO", "Pitch Envel",
    "Filter Envel", "Amp Envel", "Random", "Trigger Rate", "Controller A", "Controller B", "Controller c",
    "Controller D"};
inline constexpr std::array<std::string_view, 32> ModulationDestinations{
    "Pitch", "Filter Cutoff", "Amplitude", "Effect Send",
    "Pitch LFO Speed", "Pitch LFO Amplitude", "Pitch LFO Delay",
    "Pitch Env Delay", "Pitch Env Attack", "Pitch Env Decay", "Pitch Env Sust-Decay", "Pitch Env Release",
    "Pitch Env Amplitude",
    "Filter LFO Speed", "Filter LFO Amplitude", "Filter LFO Delay",
    "Filter Env Delay", "Filter Env Attack", "Filter Env Decay", "Filter Env Sust-Decay", "Filter Env Release",
    "Filter Env Amplitude",
    "Amp LFO Speed", "Amp LFO Amplitude", "Amp LFO Delay",
    "Amp Env Delay", "Amp Env Attack", "Amp Env Decay", "Amp Env Sust-Decay", "Amp Env Release",
    "Amp Env Amplitude",
    "Portamento Rate"};

inline constexpr std::array<std::string_view, 2> SoundModes{"KBD", "DM"};
inline constexpr std::array<std::string_view, 7> PanLabels{"<3", "<2", "<1", "<>", "1>", "2>", "3>"};
inline constexpr std::array<std::string_view, 3> OutputLabels{"L/R", "AUX", "OFF"};
inline constexpr std::array<std::string_view, 4> FxBusLabels{"B 1", "B 2", "B 3", "B 4"};

// Drum-kit lists, which differ from the Sound ones in small ways the instrument's panel shows.
inline constexpr std::array<std::string_view, 3> DrumOutputLabels{"L / R", "AUX", "OFF"};
inline constexpr std::array<std::string_view, 13> DrumVelocityCurves{
    "Linear",  "1of2XFD", "2of2XFD", "1of3XFD",  "2of3XFD", "3of3XFD", "1of4XFD",
    "2of4XFD", "3of4XFD", "4of4XFD", "INVERTED", "MAXIMUM", "MINIMUM"};
// clang-format on

// The 25 modulation sources. Entries 19..22 name the controller numbers that the global data assigns to the
// controllers A..D: "Control A (" + number + ")".
using ControllerNumbers = std::array<int, 4>;
std::vector<std::string> ModulationSourceNames(const ControllerNumbers& controllers);
std::string ModulationSourceName(int source, const ControllerNumbers& controllers);

// The mix channel lists live with the mix channel field table (core/mix/mix_fields.h).

}  // namespace pw
