// Parameter edits read back the way the instrument's front panel reads them: the address picks the row of a
// record's field table, whose name the text shows.
#include <string>

#include "core/effects/effects_layout.h"
#include "core/global/global_fields.h"
#include "core/mix/mix_fields.h"
#include "core/program/drum_fields.h"
#include "core/program/sound_edit_addresses.h"
#include "core/program/sound_fields.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "midi/monitor/qs_message_text.h"

namespace pw {

namespace {

// The fallback when no field table names the address: the raw function, page and pot numbers.
std::string where(int function, int page, int pot) {
  return "function " + std::to_string(function) + " page " + std::to_string(page) + " pot " + std::to_string(pot);
}

// The value is offset by 32 to get a character: value 33 gives code 65, 'A'.
std::string characterText(int code) { return "'" + std::string(1, static_cast<char>(code + 32)) + "'"; }

// Strips blanks at both ends. An empty or all-blank caption becomes empty, so the caller can fall
// back to the field number.
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string globalText(const PanelAddress& at, int value) {
  // A field of 0 means no global field sits at this address, and the text falls back to the raw
  // location.
  const int field = globalFieldAt(at);
  if (field == 0) return "global " + where(at.function, at.page, at.pot) + " = " + std::to_string(value);
  const std::string caption = trimmed(globalField(field)->name);
  // A field whose name is all blanks is told as "field N".
  return "global " + (caption.empty() ? "field " + std::to_string(field) : caption) + " = " + std::to_string(value);
}

std::string mixText(const PanelAddress& at, int channel, int value) {
  // These two mix fields are matched by their full address before the per-channel table, so their
  // text carries no channel.
  for (const FieldRow* wide : {&MixFxProgramChannelField(), &MixFxChannelField()}) {
    if (wide->address == at) return "mix " + std::string(wide->name) + " = " + std::to_string(value);
  }
  if (isMixNameCharAddress(at)) {
    // The page is the character's position, shown from 1.
    return "mix name character " + std::to_string(at.page + 1) + " = " + characterText(value);
  }
  const std::string onChannel = "mix channel " + std::to_string(channel + 1) + " ";
  if (const FieldRow* field = mixChannelFieldAt(at)) {
    return onChannel + std::string(field->name) + " = " + std::to_string(value);
  }
  return onChannel + where(at.function, at.page, at.pot) + " = " + std::to_string(value);
}

std::string programText(const PanelAddress& at, int sound, int value, bool drumKit) {
  const std::string prefix = "Sound " + std::to_string(sound + 1) + " ";
  // Name characters are checked first, with an address set that depends on whether the Sound is a
  // drum kit.
  if (isProgramNameCharAddress(at, drumKit)) {
    return "program name character " + std::to_string(at.page + 1) + " = " + characterText(value);
  }
  // Function 16 makes a drum kit of a normal Sound whatever the editor thinks the Sound is by now: the editor
  // records the new mode before it sends the switch.
  if (at == ToDrumKitAddress) return prefix + "becomes a drum kit";
  // The enable field has a different address in a drum kit and in a normal Sound, so drumKit picks
  // which one is compared.
  if (at == soundEnableAddress(drumKit)) return prefix + "enable = " + std::to_string(value);
  // A drum kit tries the switch back, the drum selection and the drum field table. A normal Sound
  // tries only the sound field table. An address in none of these falls back to the raw location.
  if (drumKit) {
    if (at == ToNormalSoundAddress) return prefix + "becomes a normal Sound";
    if (at == DrumSelectAddress) return prefix + "drum " + std::to_string(value + 1) + " selected";
    if (const FieldRow* row = drumRowAt(at))
      return prefix + "drum " + std::string(row->name) + " = " + std::to_string(value);
  } else {
    if (const FieldRow* row = soundRowAt(at)) return prefix + std::string(row->name) + " = " + std::to_string(value);
  }
  return prefix + where(at.function, at.page, at.pot) + " = " + std::to_string(value);
}

std::string effectsText(const EffectsAddress& at, int value, int config) {
  if (isEffectsConfigAddress(at)) return "effects configuration = " + std::to_string(value);
  const std::string send = " (send " + std::to_string(at.bus + 1) + ")";
  // With the configuration unknown (-1), no parameter lookup is made and param stays 0, which
  // gives the raw location.
  if (const int param = config >= 0 ? effectsParamAt(config, at) : 0; param != 0) {
    return "effects " + std::string(effectsField(config, param)->row.name) + send + " = " + std::to_string(value);
  }
  return "effects " + where(at.function, at.page, at.pot) + send + " = " + std::to_string(value);
}

}  // namespace

std::string editMessageText(ByteView message, const EditContext& context) {
  const std::optional<DecodedEdit> edit = Decode_EditMessage(message);
  // A message Decode_EditMessage cannot read is told by its length against EditParameterLength.
  if (!edit) {
    return "edit, incomplete: " + std::to_string(message.size()) + " of " + std::to_string(EditParameterLength) +
           " bytes";
  }
  const EditAddress& a = edit->address;
  const PanelAddress panel{.function = a.function, .page = a.page, .pot = a.pot};
  switch (a.mode) {
    case PanelMode::Global: return "edit: " + globalText(panel, edit->value);
    case PanelMode::Mix: return "edit: " + mixText(panel, a.channel, edit->value);
    case PanelMode::Program: {
      // Only the low two bits of the Sound pick the drumKit flag, keeping the index within the
      // four entries: sound 5 reads flag 1.
      const bool drumKit = context.drumKit[static_cast<std::size_t>(a.sound & 3)];
      std::string text = "edit: " + programText(panel, a.sound, edit->value, drumKit);
      // Channel 0 adds nothing; any other channel is appended, shown from 1.
      if (a.channel != 0) text += ", mix channel " + std::to_string(a.channel + 1);
      return text;
    }
    case PanelMode::Effects:
      // For effects, the edit's sound field is passed on as the send bus.
      return "edit: " + effectsText({.function = a.function, .bus = a.sound, .page = a.page, .pot = a.pot}, edit->value,
                                    context.effectsConfig);
  }
  // Reached only when the mode matches none of the cases above.
  return "edit";
}

}  // namespace pw
