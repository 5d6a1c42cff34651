/*
 * Gives the display text of a field value: the row's fixed text first, then a form chosen by its
 * display kind, else the plain number.
 */
#include "core/sysex/field_text.h"

#include <array>
#include <cstdlib>

#include "core/sysex/note_name.h"

namespace pw {

namespace {

// value * 1.58 to the nearest integer, halves away from zero, in whole numbers so 25 gives 40 exactly.
std::string drumFxSendText(int value) {
  const int hundredths = std::abs(value) * 158;
  // Adding 50 hundredths rounds halves up on the magnitude and the sign goes back on after, so 25
  // gives 3950, then 40, and -25 gives -40.
  const int rounded = (hundredths + 50) / 100;
  return std::to_string(value < 0 ? -rounded : rounded);
}

// Quarter semitones.
std::string drumTuningText(int value) {
  static constexpr std::array<const char*, 4> kQuarters{"", ".25", ".5", ".75"};
  const int magnitude = std::abs(value);
  // -5 has magnitude 5: one whole semitone and a remainder of 1, giving "-1.25".
  return (value < 0 ? "-" : "") + std::to_string(magnitude / 4) + kQuarters[static_cast<std::size_t>(magnitude % 4)];
}

// Decays above 99 are gate times.
std::string drumDecayText(int value) {
  if (value < 100) return std::to_string(value);
  // 104 gives "G20": each step above 100 counts five.
  return "G" + std::to_string((value - 100) * 5);
}

std::string channelText(int channel) { return "Ch " + std::to_string(channel); }

}  // namespace

std::string fieldValueText(const FieldRow& row, int value, const ListNames& listNames) {
  // A Switch row always has a fixed text, so it never reaches the switch below.
  if (const std::optional<std::string_view> text = row.labels.text(value)) return std::string(*text);
  switch (row.labels.display) {
    case ValueDisplay::NoteName: return keyText(value);
    case ValueDisplay::WaveGroup:
    case ValueDisplay::Wave:
    case ValueDisplay::DrumGroup:
    case ValueDisplay::DrumWave:
    case ValueDisplay::ModSource:
      // An empty lookup or a nullopt name breaks out to the plain number.
      if (listNames) {
        if (std::optional<std::string> name = listNames(row.labels.display, value)) return std::move(*name);
      }
      break;
    case ValueDisplay::DrumLevel: return std::to_string(3 * value + 6);
    case ValueDisplay::DrumFxSend: return drumFxSendText(value);
    case ValueDisplay::DrumBus: return std::to_string(value + 1);
    case ValueDisplay::DrumTuning: return drumTuningText(value);
    case ValueDisplay::DrumDecay: return drumDecayText(value);
    case ValueDisplay::DrumVoiceSharing:
      if (value == 0) return "OFF";
      // Values 1 to 3 fall through to their number.
      break;
    case ValueDisplay::ProgramSelect:
      if (value == 0) return "OFF";
      if (value == 1) return "ON";
      // 2 gives "Ch 1": the channels start after OFF and ON.
      return channelText(value - 1);
    case ValueDisplay::GroupChannel: return value == 0 ? "OFF" : channelText(value);
    case ValueDisplay::OnIfOne: return value == 1 ? "ON" : "OFF";
    case ValueDisplay::Number:
    case ValueDisplay::Switch:
    case ValueDisplay::Texts: break;
  }
  return std::to_string(value);
}

}  // namespace pw
