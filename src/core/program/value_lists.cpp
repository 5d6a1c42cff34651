#include "core/program/value_lists.h"

#include <cstdio>

namespace pw {

namespace {

// Keeps generated texts alive for the whole run and hands out views of them.
template <std::size_t N>
struct GeneratedLabels {
  std::array<std::string, N> texts;
  std::array<std::string_view, N> views;
  template <typename Make>
  explicit GeneratedLabels(Make make) {
    for (std::size_t i = 0; i < N; ++i) {
      texts[i] = make(static_cast<int>(i));
      views[i] = texts[i];
    }
  }
};

// clang-format off
constexpr std::array<std::string_view, 12> kPitchClasses{"C", "C#", "D", "D#", "E", "F",
                                                         "F#", "G", "G#", "A", "A#", "B"};

constexpr std::array<std::string_view, 3> kPortamentoModes{"Exponential", "Linear", "1-Speed"};
constexpr std::array<std::string_view, 4> kKeyModes{"MONO", "POLY", "1-PITCH", "1-PMONO"};
constexpr std::array<std::string_view, 2> kDetuneTypes{"NORMAL", "EQUAL"};
constexpr std::array<std::string_view, 8> kLfoWaveShapes{"SINE",   "TRIANGLE", "SQUARE", "UP SAW",
                                                         "DN SAW", "RANDOM+-", "NOISE",  "RANDOM+"};
constexpr std::array<std::string_view, 4> kLfoTriggerModes{"MONO", "POLY", "KEYMONO", "KEYPOLY"};
constexpr std::array<std::string_view, 4> kEnvelopeTriggerTypes{"NORMAL", "FREERUN", "RESET", "RESET -FREE"};
constexpr std::array<std::string_view, 13> kVelocityCurves{
    "LINEAR",  "1of2XFD", "2of2XFD", "1of3XFD",  "2of3XFD", "3of3XFD", "1of4XFD",
    "2of4XFD", "3of4XFD", "4of4XFD", "INVERTED", "MAXIMUM", "MINIMUM"};
constexpr std::array<std::string_view, 23> kTrackingInputs{
    "Note Number", "Velocity", "Release Vel", "Aftertouch", "Poly Pressure", "Modul Wheel", "Pitch Wheel",
    "MIDI Volume", "Sustain Pedal", "Pedal 1", "Pedal 2", "Pitch LFO", "Filter LFO", "Amp LFO", "Pitch Envel",
    "Filter Envel", "Amp Envel", "Random", "Trigger Rate", "Controller A", "Controller B", "Controller c",
    "Controller D"};
constexpr std::array<std::string_view, 32> kModulationDestinations{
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

// Sources 0..18 and 23..24; 19..22 are built from the controller numbers.
constexpr std::array<std::string_view, 25> kModulationSources{
    "Note#", "Velocity", "Release Velocity", "Aftertouch", "Polyphonic Pressure", "Modulation Wheel",
    "Pitch Wheel", "Midi Volume", "Sustain Pedal", "Pedal 1", "Pedal 2", "Pitch LFO", "Filter LFO", "Amp LFO",
    "Pitch Envelope", "Filter Envelope", "Amp Envelope", "Random", "Trigrate",
    "", "", "", "",
    "Track Generator", "Stepped Trk Gener"};
constexpr int kFirstControllerSource = 19;
constexpr std::array<char, 4> kControllerLetters{'A', 'B', 'C', 'D'};

constexpr std::array<std::string_view, 2> kSoundModes{"KBD", "DM"};
constexpr std::array<std::string_view, 7> kPanLabels{"<3", "<2", "<1", "<>", "1>", "2>", "3>"};
constexpr std::array<std::string_view, 3> kOutputLabels{"L/R", "AUX", "OFF"};
constexpr std::array<std::string_view, 4> kFxBusLabels{"B 1", "B 2", "B 3", "B 4"};

constexpr std::array<std::string_view, 3> kDrumOutputLabels{"L / R", "AUX", "OFF"};
constexpr std::array<std::string_view, 13> kDrumVelocityCurves{
    "Linear",  "1of2XFD", "2of2XFD", "1of3XFD",  "2of3XFD", "3of3XFD", "1of4XFD",
    "2of4XFD", "3of4XFD", "4of4XFD", "INVERTED", "MAXIMUM", "MINIMUM"};
constexpr std::array<std::string_view, 4> kVoiceSharingLabels{"OFF", "1", "2", "3"};

// clang-format on

}  // namespace

Labels ThreeDigitNumbers() {
  static const GeneratedLabels<128> list([](int i) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", i);
    return std::string(text);
  });
  return list.views;
}

Labels NoteNames() {
  static const GeneratedLabels<128> list([](int note) {
    return std::string(kPitchClasses[static_cast<std::size_t>(note % 12)]) + " " + std::to_string(note / 12 - 2);
  });
  return list.views;
}

Labels PortamentoModes() { return kPortamentoModes; }
Labels KeyModes() { return kKeyModes; }
Labels DetuneTypes() { return kDetuneTypes; }
Labels LfoWaveShapes() { return kLfoWaveShapes; }
Labels LfoTriggerModes() { return kLfoTriggerModes; }
Labels EnvelopeTriggerTypes() { return kEnvelopeTriggerTypes; }
Labels VelocityCurves() { return kVelocityCurves; }
Labels TrackingInputs() { return kTrackingInputs; }
Labels ModulationDestinations() { return kModulationDestinations; }

std::string ModulationSourceName(int source, const ControllerNumbers& controllers) {
  if (source < 0 || source >= static_cast<int>(kModulationSources.size())) return std::to_string(source);
  const int controller = source - kFirstControllerSource;
  if (controller >= 0 && controller < static_cast<int>(controllers.size())) {
    return std::string("Control ") + kControllerLetters[static_cast<std::size_t>(controller)] + " (" +
           std::to_string(controllers[static_cast<std::size_t>(controller)]) + ")";
  }
  return std::string(kModulationSources[static_cast<std::size_t>(source)]);
}

std::vector<std::string> ModulationSourceNames(const ControllerNumbers& controllers) {
  std::vector<std::string> names;
  names.reserve(kModulationSources.size());
  for (int s = 0; s < static_cast<int>(kModulationSources.size()); ++s)
    names.push_back(ModulationSourceName(s, controllers));
  return names;
}

Labels SoundModes() { return kSoundModes; }
Labels PanLabels() { return kPanLabels; }
Labels OutputLabels() { return kOutputLabels; }
Labels FxBusLabels() { return kFxBusLabels; }

Labels DrumOutputLabels() { return kDrumOutputLabels; }
Labels DrumVelocityCurves() { return kDrumVelocityCurves; }
Labels VoiceSharingLabels() { return kVoiceSharingLabels; }

std::string labelOr(Labels labels, int value) {
  if (value >= 0 && value < static_cast<int>(labels.size()))
    return std::string(labels[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

}  // namespace pw
