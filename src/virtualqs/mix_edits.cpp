/*
 * Applies one mix-mode edit to a mix dump. The dump is decoded into a MixRecord, one field is
 * changed with its value clamped, and the record is packed and readdressed with the dump's
 * original bytes 5 and 6. The outcome also carries the changed channel field number, or 0 for the
 * mix-wide settings and the name.
 */
#include "virtualqs/mix_edits.h"

#include <algorithm>
#include <string>

#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

// Copies a plain outcome into the mix form, with param 0 unless given.
MixEditOutcome outcome(EditOutcome base, int param = 0) {
  MixEditOutcome o;
  o.applied = base.applied;
  o.note = std::move(base.note);
  o.param = param;
  return o;
}

}  // namespace

MixEditOutcome Apply_MixEdit(Bytes& dump, int channel, const PanelAddress& at, int value) {
  if (dump.size() != MixDumpLength) return outcome(EditOutcome::ignored("the mix buffer holds no mix"));
  MixRecord mix;
  Decode_Mix(dump, mix);

  MixEditOutcome result;
  // The two mix-wide settings travel on the editor's current channel, which does not matter to them.
  const auto setMixWide = [&](const FieldRow& f, int& field) {
    field = std::clamp(value, f.min, f.max);
    return outcome(EditOutcome::done(std::string(f.name) + " = " + std::to_string(field)));
  };
  if (MixFxProgramChannelField().address == at) {
    result = setMixWide(MixFxProgramChannelField(), mix.FxProgramChannel);
  } else if (MixFxChannelField().address == at) {
    result = setMixWide(MixFxChannelField(), mix.FxChannel);
  } else if (isMixNameCharAddress(at)) {
    // The page picks the character position. Codes are offset by 32 from ASCII, so code 33 is
    // logged as 'A'.
    const int code = std::clamp(value, 0, MixNameCodeMax);
    mix.NameCodes[static_cast<std::size_t>(at.page)] = code;
    result = outcome(EditOutcome::done("mix name character " + std::to_string(at.page) + " = '" +
                                       std::string(1, static_cast<char>(code + 32)) + "'"));
  } else if (const FieldRow* f = mixChannelFieldAt(at)) {
    // Only channel fields need a valid channel. The check comes after the address lookup, so
    // mix-wide and name edits work with any channel.
    if (channel < 0 || channel >= MixChannelCount) return outcome(EditOutcome::ignored("no channel"));
    const int stored = std::clamp(value, f->min, f->max);
    mix.Channels[static_cast<std::size_t>(channel)][f->number] = static_cast<std::int16_t>(stored);
    result = outcome(EditOutcome::done("channel " + std::to_string(channel + 1) + " " + std::string(f->name) + " = " +
                                       std::to_string(stored)),
                     f->number);
  } else {
    return outcome(EditOutcome::ignored("no mix parameter at function " + std::to_string(at.function) + " page " +
                                        std::to_string(at.page) + " pot " + std::to_string(at.pot)));
  }
  // The old dump's bytes 5 and 6 go back to readdress, so the dump stays addressed as it was.
  dump = readdress(Pack_Mix(mix), dump[5], dump[6]);
  return result;
}

}  // namespace pw
