/*
 * Holds one fixed help sentence per modulation source, indexed by source number 0 to 24, and looks
 * it up for the modulation window's status line. A number outside the table gives an empty string
 * instead of reading past the array.
 */
#include "gui/envelopes/modulation_source_help.h"

#include <array>

namespace pw::gui {

namespace {

// Entry k describes source k, so the order must follow the source numbering; inserting or removing
// an entry shifts every later description. Entries written over two lines are single strings
// joined by literal concatenation, which keeps the count at exactly 25.
constexpr std::array<const char*, 25> SourceHelp{
    "Note# - Provides a Mod Signal Corresponding to Note Played (Higher Key- "
    "Higher Value).",
    "Velocity - Value of How Fast Key Goes from Key Up to Key Down.",
    "Release Velocity - Value of How Fast Key Goes from Key Down to Key Up.",
    "Aftertouch - Channel Pressure. The Harder Keys Pressed the Greater the "
    "Modulation",
    "Polypholic Pressure - Individual Pressure Key Messages.",
    "Modulation Wheel Controller Source Assignment.",
    "Pitch Wheel Value Change Controls Degree of Modulation.",
    "Midi Volume - Controller no. #7 Controls Degree of Modulation.",
    "Sustain Pedal - Controller no. #64 Controls Degree of Modulation.",
    "Pedal 1 - Controls Degree of Modulation as Assigned in Global Settings.",
    "Pedal 2 - Controls Degree of Modulation as Assigned in Global Settings.",
    "Pitch LFO - Modulation Signal Provided by Pitch LFO.",
    "Frequency LFO - Modulation Signal Provided by Filter LFO.",
    "Amplitude LFO - Modulation Signal Provided by Amplitude LFO.",
    "Pitch ENV - Modulation Signal Provided by Pitch LFO.",
    "Frequency ENV - Modulation Signal Provided by Filter Envelope.",
    "Amplitude ENV - Modulation Signal Provided by Amplitude Envelope.",
    "Random - Different Modulation Each time the Key Pressed.",
    "Trigate - Signal Provided by Monitoring of How Fast Notes are Played",
    "Controller A - Contr.# As Assigned in Global.",
    "Controller B - Contr.# As Assigned in Global.",
    "Controller C - Contr.# As Assigned in Global.",
    "Controller D - Contr.# As Assigned in Global.",
    "Tracking Generator -Source as the Output Produced by Tracking Gen. "
    "Module.",
    "Stepped Trck Gen. -Source as the Output Produced by Tracking Gen. in "
    "Stepped Mode.",
};

}  // namespace

QString modulationSourceHelp(int source) {
  // Negative numbers and numbers from 25 up, e.g. 25, return an empty QString.
  if (source < 0 || source >= static_cast<int>(SourceHelp.size())) return {};
  // The texts are Latin-1 literals, converted anew on each call.
  return QString::fromLatin1(SourceHelp[static_cast<std::size_t>(source)]);
}

}  // namespace pw::gui
