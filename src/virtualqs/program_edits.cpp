/*
 * Applies one program-mode edit the way the front panel would. The dump is unpacked, and the
 * addressed Sound's current mode (normal or drum kit) decides how the address is read. The record
 * is repacked with the instrument's model only if the edit was applied. Name characters are
 * handled first in either mode. A drum kit routes edits to the drum held in the shared
 * DrumSelection, which a drum-select edit changes. Two special addresses switch a Sound between
 * modes and reset its fields.
 */
#include "virtualqs/program_edits.h"

#include <algorithm>
#include <string>

#include "core/program/drum_fields.h"
#include "core/program/program_record.h"
#include "core/program/sound_edit_addresses.h"
#include "core/program/sound_fields.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

std::string where(const PanelAddress& at) {
  return "function " + std::to_string(at.function) + " page " + std::to_string(at.page) + " pot " +
         std::to_string(at.pot);
}

// A Sound that changes its mode starts afresh in the new one: the drums at their defaults, or the normal fields
// at the values of an initialised Sound. Sound Enable stays as it was.
void becomeDrumKit(ProgramRecord& record, int sound) {
  record.sound(sound, ModeField) = 1;
  for (int d = 0; d < DrumCount; ++d)
    for (const FieldRow& row : DrumFieldTable())
      record.drum(d, sound, row.number) = static_cast<std::int16_t>(row.initial);
}

void becomeNormalSound(ProgramRecord& record, int sound) {
  // Enable is saved first because the table loop below may overwrite it with an initial value.
  const std::int16_t enable = record.sound(sound, SoundEnableField);
  for (const FieldRow& row : SoundFieldTable())
    record.sound(sound, row.number) = static_cast<std::int16_t>(row.initial);
  // Mode is set after the loop, so a table row for the mode field cannot leave it nonzero.
  record.sound(sound, ModeField) = 0;
  record.sound(sound, SoundEnableField) = enable;
  record.SpareBits[static_cast<std::size_t>(sound)] = 0;
}

EditOutcome applyToNormalSound(ProgramRecord& record, int sound, const PanelAddress& at, int value) {
  const std::string prefix = "sound " + std::to_string(sound) + " ";
  if (at == ToDrumKitAddress) {
    // Value 0 on this address asks for normal mode, which the Sound already has, so nothing
    // changes; any nonzero value converts it.
    if (value == 0) return EditOutcome::ignored(prefix + "is a normal Sound already");
    becomeDrumKit(record, sound);
    return EditOutcome::done(prefix + "becomes a drum kit");
  }
  if (at == soundEnableAddress(false)) {
    record.sound(sound, SoundEnableField) = static_cast<std::int16_t>(std::clamp(value, 0, 1));
    return EditOutcome::done(prefix + "enable = " + std::to_string(record.sound(sound, SoundEnableField)));
  }
  const FieldRow* row = soundRowAt(at);
  if (!row) return EditOutcome::ignored(prefix + "(normal) has no parameter at " + where(at));
  const int stored = std::clamp(value, row->min, row->max);
  record.sound(sound, row->number) = static_cast<std::int16_t>(stored);
  return EditOutcome::done(prefix + "field " + std::to_string(row->number) + " = " + std::to_string(stored));
}

EditOutcome applyToDrumKit(ProgramRecord& record, int sound, const PanelAddress& at, int value,
                           DrumSelection& selection) {
  const std::string prefix = "sound " + std::to_string(sound) + " ";
  if (at == ToNormalSoundAddress) {
    // Only value 0 converts a drum kit back; any other value leaves it as it is.
    if (value != 0) return EditOutcome::ignored(prefix + "is a drum kit already");
    becomeNormalSound(record, sound);
    return EditOutcome::done(prefix + "becomes a normal Sound");
  }
  if (at == soundEnableAddress(true)) {
    record.sound(sound, SoundEnableField) = static_cast<std::int16_t>(std::clamp(value, 0, 1));
    return EditOutcome::done(prefix + "enable = " + std::to_string(record.sound(sound, SoundEnableField)));
  }
  if (at == DrumSelectAddress) {
    // A value of 300 selects the last drum. The selection lives outside the dump, yet the edit
    // reports applied, so the caller still repacks the dump.
    selection.drum = std::clamp(value, 0, DrumCount - 1);
    return EditOutcome::done("drum " + std::to_string(selection.drum) + " selected");
  }
  const FieldRow* row = drumRowAt(at);
  if (!row) return EditOutcome::ignored(prefix + "(drum kit) has no parameter at " + where(at));
  const int stored = std::clamp(value, row->min, row->max);
  // The field goes to the currently selected drum, so a drum-select edit must come before the
  // edits meant for another drum.
  record.drum(selection.drum, sound, row->number) = static_cast<std::int16_t>(stored);
  return EditOutcome::done(prefix + "drum " + std::to_string(selection.drum) + " field " + std::to_string(row->number) +
                           " = " + std::to_string(stored));
}

}  // namespace

EditOutcome Apply_ProgramEdit(Bytes& dump, int sound, const PanelAddress& at, int value, DrumSelection& selection,
                              int qsModel) {
  ProgramRecord record;
  // The Sound number is checked before unpacking, so an out-of-range Sound never reaches the
  // record.
  if (sound < 0 || sound >= SoundCount) return EditOutcome::ignored("no sound " + std::to_string(sound));
  if (!Unpack_Program(dump, record)) return EditOutcome::ignored("the program buffer holds no program");

  const bool drumKit = record.isDrumKit(sound);
  EditOutcome outcome;
  // The Sound's mode is passed along because it changes which addresses are name characters.
  if (isProgramNameCharAddress(at, drumKit)) {
    const int code = std::clamp(value, 0, NameCodeLimit);
    record.NameCodes[static_cast<std::size_t>(at.page)] = static_cast<std::int16_t>(code);
    outcome = EditOutcome::done("name character " + std::to_string(at.page) + " = '" +
                                std::string(1, static_cast<char>(code + 32)) + "'");
  } else if (drumKit) {
    outcome = applyToDrumKit(record, sound, at, value, selection);
  } else {
    outcome = applyToNormalSound(record, sound, at, value);
  }
  // An ignored edit leaves the dump's bytes untouched. An applied one rebuilds them with qsModel
  // and the old bytes 5 and 6.
  if (outcome.applied) dump = readdress(Pack_Program(record, qsModel), dump[5], dump[6]);
  return outcome;
}

}  // namespace pw
