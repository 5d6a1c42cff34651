/*
 * Writes decoded records as JSON appended to a string through JsonObject. Arrays are built by
 * hand, pushing brackets and commas onto the string a member returns. Each dump writer decodes the
 * dump, writes type and the number byte (and the opcode where the message carries one) straight
 * from the raw message, then writes the record's values keyed by field number.
 */
#include "cli/record_json.h"

#include "cli/json_text.h"
#include "core/effects/effects_record.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"

namespace pw::cli {

namespace {

// Fixed positions of the opcode and number bytes in a dump message.
constexpr int OpcodeByte = 5;
constexpr int NumberByte = 6;

// The record is indexed by parameters 10..88; the entries above 88 exist only as spare room.
constexpr int LastEffectsParam = 88;

void writeFrame(JsonObject& object, std::string_view type, ByteView dump, bool withOpcode) {
  object.text("type", type);
  // Mixes are written without the opcode.
  if (withOpcode) object.number("opcode", dump[OpcodeByte]);
  object.number("number", dump[NumberByte]);
}

}  // namespace

void writeSoundJson(std::string& out, const ProgramRecord& record, int slot) {
  JsonObject sound(out);
  sound.number("mode", record.sound(slot, ModeField));
  if (!record.isDrumKit(slot)) {
    JsonObject fields(sound.member("fields"));
    // Every row but the table's first is written; mode is written on its own above.
    for (const FieldRow& row : SoundFieldTable().subspan(1)) fields.number(row.number, record.sound(slot, row.number));
    return;
  }
  // A drum kit writes DrumCount drum objects in an array and then "enable". A regular sound
  // returns before this and writes no "enable".
  std::string& drums = sound.member("drums");
  drums.push_back('[');
  for (int d = 0; d < DrumCount; ++d) {
    if (d > 0) drums.push_back(',');
    JsonObject drum(drums);
    for (const FieldRow& row : DrumFieldTable()) drum.number(row.number, record.drum(d, slot, row.number));
  }
  drums.push_back(']');
  sound.number("enable", record.sound(slot, SoundEnableField));
}

void writeProgramJson(std::string& out, ByteView dump) {
  ProgramRecord record;
  Unpack_Program(dump, record);
  JsonObject object(out);
  writeFrame(object, "program", dump, true);
  object.text("name", record.ProgramName);
  std::string& sounds = object.member("sounds");
  sounds.push_back('[');
  for (int s = 0; s < SoundCount; ++s) {
    if (s > 0) sounds.push_back(',');
    writeSoundJson(sounds, record, s);
  }
  sounds.push_back(']');
}

void writeMixJson(std::string& out, ByteView dump) {
  MixRecord mix;
  Decode_Mix(dump, mix);
  JsonObject object(out);
  writeFrame(object, "mix", dump, false);
  object.text("name", mix.Name);
  object.number("fx_program_channel", mix.FxProgramChannel);
  object.number("fx_channel", mix.FxChannel);
  std::string& channels = object.member("channels");
  channels.push_back('[');
  for (int c = 0; c < MixChannelCount; ++c) {
    if (c > 0) channels.push_back(',');
    JsonObject channel(channels);
    for (const FieldRow& field : MixChannelFields())
      channel.number(field.number, mix.Channels[static_cast<std::size_t>(c)][field.number]);
  }
  channels.push_back(']');
}

void writeEffectsJson(std::string& out, ByteView dump, std::string_view description) {
  const EffectsRecord record = Decode_Effects(dump);
  JsonObject object(out);
  writeFrame(object, "effects", dump, true);
  if (!description.empty()) object.text("description", description);
  JsonObject params(object.member("params"));
  // Parameters are written from EffectsConfigParam through 88 inclusive.
  for (int p = EffectsConfigParam; p <= LastEffectsParam; ++p)
    params.number(p, record.Params[static_cast<std::size_t>(p)]);
}

void writeGlobalJson(std::string& out, ByteView dump) {
  const GlobalRecord record = Decode_Global(dump);
  JsonObject object(out);
  // Globals have only a type, with no opcode or number.
  object.text("type", "global");
  JsonObject fields(object.member("fields"));
  // Field numbers run from 1 through GlobalFieldCount inclusive.
  for (int f = 1; f <= GlobalFieldCount; ++f) fields.number(f, record[f]);
}

}  // namespace pw::cli
