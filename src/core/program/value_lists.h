#pragma once
// The fixed display lists that the editors show for enumerated values, built once and read everywhere.
// Index = the stored value. Texts are the instrument's own and must not be "corrected".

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

Labels PortamentoModes();       // "Exponential", "Linear", "1-Speed"
Labels KeyModes();              // "MONO", "POLY", "1-PITCH", "1-PMONO"
Labels DetuneTypes();           // "NORMAL", "EQUAL"
Labels LfoWaveShapes();         // "SINE" .. "RANDOM+"
Labels LfoTriggerModes();       // "MONO", "POLY", "KEYMONO", "KEYPOLY"
Labels EnvelopeTriggerTypes();  // "NORMAL", "FREERUN", "RESET", "RESET -FREE"
Labels VelocityCurves();        // "LINEAR", "1of2XFD", ... "MINIMUM"
// The 23 inputs of the tracking generator; the same short forms serve wherever a compact source list is shown.
Labels TrackingInputs();
Labels ModulationDestinations();  // 32 entries, "Pitch" .. "Portamento Rate"

// The 25 modulation sources. Entries 19..22 name the controller numbers that the global data assigns to the
// controllers A..D: "Control A (" + number + ")".
using ControllerNumbers = std::array<int, 4>;
std::vector<std::string> ModulationSourceNames(const ControllerNumbers& controllers);
std::string ModulationSourceName(int source, const ControllerNumbers& controllers);

Labels SoundModes();    // "KBD", "DM"
Labels PanLabels();     // "<3", "<2", "<1", "<>", "1>", "2>", "3>"
Labels OutputLabels();  // "L/R", "AUX", "OFF"
Labels FxBusLabels();   // "B 1" .. "B 4"

// Drum-kit lists, which differ from the Sound ones in small ways the instrument's panel shows.
Labels DrumOutputLabels();    // "L / R", "AUX", "OFF"
Labels DrumVelocityCurves();  // "Linear", "1of2XFD", ... "MINIMUM"
Labels VoiceSharingLabels();  // "OFF", "1", "2", "3"

// The mix channel lists live with the mix channel field table (core/mix/mix_fields.h).

// The text of `value` in `labels`, or the number itself when the value has no entry.
std::string labelOr(Labels labels, int value);

}  // namespace pw
