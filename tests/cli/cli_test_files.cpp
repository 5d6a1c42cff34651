/*
 * Builds test inputs from the library's default dumps. readdress gives a dump a new opcode and
 * number, random 7-bit values replace its data bytes, and single dumps are concatenated into banks
 * and into a dump-all image ordered programs, effects, mixes, then global. Further helpers write
 * and read files, and lay out sound and effects library records as a description padded to a fixed
 * width followed by the payload.
 */
#include "cli_test_files.h"

#include <algorithm>

#include "core/files/file_kinds.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "core/program/sound_text.h"
#include "core/util/atomic_file.h"

namespace pw::test {

// The loop starts at FrameLength and stops before the last byte, so the readdressed frame and the
// final byte are kept. Masking with 0x7F keeps every data byte within 0..127.
Bytes randomDump(DumpKind kind, std::mt19937& rng, Byte opcode, Byte number) {
  Bytes dump = readdress(defaultDump(kind), opcode, number);
  for (std::size_t i = FrameLength; i + 1 < dump.size(); ++i) dump[i] = static_cast<Byte>(rng() & 0x7F);
  return dump;
}

Bytes randomDump(DumpKind kind, std::mt19937& rng) {
  const Byte number = 0;
  // A global dump takes byte 6 of the default global dump as its number; every other kind takes
  // number 0.
  return randomDump(kind, rng, userOpcodeOf(kind), kind == DumpKind::Global ? DefaultGlobalDump()[6] : number);
}

Bytes namedProgram(std::string_view name, Byte number) {
  Bytes dump = readdress(DefaultProgramDump(), static_cast<Byte>(Opcode::UserProgramDump), number);
  Rename_Program(name, dump);
  return dump;
}

Bytes programWithNameCodes(const std::array<int, 10>& codes) {
  ProgramRecord record;
  Unpack_Program(DefaultProgramDump(), record);
  for (std::size_t k = 0; k < codes.size(); ++k) record.NameCodes[k] = static_cast<std::int16_t>(codes[k]);
  Bytes dump = Pack_Program(record, 0);
  // Pack stores codes above 95 as 95; the instrument may still send higher ones, so they go into the bits here.
  Bytes bytes = Unpack_SysData(ByteView(dump).subspan(ProgramDataOffset, ProgramDataBytes));
  // The ten name fields are written straight into the unpacked data bytes. The data is then packed
  // again, and only its first ProgramDataBytes bytes are copied over the dump's data area, so the
  // frame built by Pack_Program stays as it was.
  for (std::size_t k = 0; k < codes.size(); ++k) Put_Field(bytes, nameCharField(static_cast<int>(k)), codes[k]);
  const Bytes data = Pack_SysData(bytes);
  std::copy(data.begin(), data.begin() + ProgramDataBytes, dump.begin() + ProgramDataOffset);
  return dump;
}

// Each dump carries the kind's user opcode and is numbered by its position 0..count-1, cast to a
// Byte.
Bytes randomBlock(DumpKind kind, std::size_t count, std::mt19937& rng) {
  Bytes block;
  for (std::size_t i = 0; i < count; ++i)
    append(block, randomDump(kind, rng, userOpcodeOf(kind), static_cast<Byte>(i)));
  return block;
}

// The block counts come from ProgramSlots, EffectsSlots and MixSlots, and the global part is the
// unchanged default global dump.
Bytes randomDumpAll(std::mt19937& rng) {
  Bytes all = randomBlock(DumpKind::Program, ProgramSlots, rng);
  append(all, randomBlock(DumpKind::Effects, EffectsSlots, rng));
  append(all, randomBlock(DumpKind::Mix, MixSlots, rng));
  append(all, DefaultGlobalDump());
  return all;
}

std::filesystem::path writeFile(const std::filesystem::path& folder, const std::string& name, ByteView bytes) {
  const std::filesystem::path path = folder / name;
  // writeFileAtomically reports failure through its return value; it is turned into an exception
  // so that a test stops instead of going on with a missing file.
  if (!writeFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path.string());
  return path;
}

// A missing or unreadable file gives empty Bytes.
Bytes readFile(const std::filesystem::path& path) { return readWholeFile(path).value.value_or(Bytes{}); }

Bytes soundRecord(std::string_view description, int mode, std::mt19937& rng) {
  std::string text(description);
  // resize pads a short description with spaces and cuts a long one to SoundDescriptionLength.
  text.resize(SoundDescriptionLength, ' ');
  std::string sound(SoundTextLength, ' ');
  sound[0] = static_cast<char>(mode);
  // After the mode character, every position holds a value 0..99 stored as a char, not printable
  // text.
  for (std::size_t i = 1; i < sound.size(); ++i) sound[i] = static_cast<char>(rng() % 100);
  return bytesOf(text + sound);
}

Bytes effectsRecord(std::string_view description, ByteView effectsDump) {
  std::string text(description);
  text.resize(EffectsDescriptionLength, ' ');
  Bytes record = bytesOf(text);
  append(record, effectsDump);
  return record;
}

}  // namespace pw::test
