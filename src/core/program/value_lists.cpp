/*
 * Builds the generated display lists and the modulation source names. ThreeDigitNumbers and
 * NoteNames fill a function-local static GeneratedLabels on their first call and hand out views of
 * its strings from then on. ModulationSourceName takes the fixed names from a table, but builds
 * sources 19..22 from the controller numbers it is given.
 */
#include "core/program/value_lists.h"

#include <cstdio>

#include "core/sysex/note_name.h"

namespace pw {

namespace {

// Keeps generated texts alive for the whole run and hands out views of them.
template <std::size_t N>
struct GeneratedLabels {
  // Owns the strings the views point into; the object must stay where it was built, since a copy's
  // views would still point into the original's strings.
  std::array<std::string, N> texts;
  std::array<std::string_view, N> views;
  template <typename Make>
  explicit GeneratedLabels(Make make) {
    for (std::size_t i = 0; i < N; ++i) {
      texts[i] = make(static_cast<int>(i));
      // The view is taken after the text is stored, so it covers the final string.
      views[i] = texts[i];
    }
  }
};

// Sources 0..18 and 23..24; 19..22 are built from the controller numbers.
constexpr std::array<std::string_view, 25> kModulationSources{"Note#",
                                                              "Velocity",
                                                              "Release Velocity",
                                                              "Aftertouch",
                                                              "Polyphonic Pressure",
                                                              "Modulation Wheel",
                                                              "Pitch Wheel",
                                                              "Midi Volume",
                                                              "Sustain Pedal",
                                                              "Pedal 1",
                                                              "Pedal 2",
                                                              "Pitch LFO",
                                                              "Filter LFO",
                                                              "Amp LFO",
                                                              "Pitch Envelope",
                                                              "Filter Envelope",
                                                              "Amp Envelope",
                                                              "Random",
                                                              "Trigrate",
                                                              "",
                                                              "",
                                                              "",
                                                              "",
                                                              "Track Generator",
                                                              "Stepped Trk Gener"};
// Source 19 is controller A, 20 is B, 21 is C and 22 is D.
constexpr int kFirstControllerSource = 19;
constexpr std::array<char, 4> kControllerLetters{'A', 'B', 'C', 'D'};

}  // namespace

Labels ThreeDigitNumbers() {
  static const GeneratedLabels<128> list([](int i) {
    char text[8];
    // "%03d" pads with zeros, e.g. 7 becomes "007"; the eight-byte buffer is enough for 0..127.
    std::snprintf(text, sizeof text, "%03d", i);
    return std::string(text);
  });
  return list.views;
}

Labels NoteNames() {
  static const GeneratedLabels<128> list(noteName);
  return list.views;
}

std::string ModulationSourceName(int source, const ControllerNumbers& controllers) {
  // A source outside 0..24 is shown as its number, e.g. 30 gives "30".
  if (source < 0 || source >= static_cast<int>(kModulationSources.size())) return std::to_string(source);
  const int controller = source - kFirstControllerSource;
  // E.g. source 21 with controllers {1, 2, 7, 11} gives controller 2 and "Control C (7)"; the
  // blank table entries 19..22 are never returned.
  if (controller >= 0 && controller < static_cast<int>(controllers.size())) {
    return std::string("Control ") + kControllerLetters[static_cast<std::size_t>(controller)] + " (" +
           std::to_string(controllers[static_cast<std::size_t>(controller)]) + ")";
  }
  return std::string(kModulationSources[static_cast<std::size_t>(source)]);
}

std::vector<std::string> ModulationSourceNames(const ControllerNumbers& controllers) {
  std::vector<std::string> names;
  names.reserve(kModulationSources.size());
  // Index = source number, so the list lines up with the stored values.
  for (int s = 0; s < static_cast<int>(kModulationSources.size()); ++s)
    names.push_back(ModulationSourceName(s, controllers));
  return names;
}

}  // namespace pw
