#pragma once
// What the file tests share: items with names and numbers of their own made from the default dumps, and
// whole files of them.

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "core/util/atomic_file.h"

namespace pw::test {

// A program dump with its own name, opcode and number.
inline Bytes namedProgram(const std::string& name, Byte number = 0, Byte opcode = 0x00) {
  Bytes p = readdress(DefaultProgramDump(), opcode, number);
  Rename_Program(name, p);
  return p;
}

inline Bytes namedMix(const std::string& name, Byte number = 0) {
  Bytes m = readdress(DefaultMixDump(), 0x0E, number);
  Rename_Mix(name, m);
  return m;
}

// An effects dump told apart by one data byte (a field the readers do not look at).
inline Bytes markedEffects(Byte mark, Byte number = 0, Byte opcode = 0x06) {
  Bytes e = readdress(DefaultEffectsDump(), opcode, number);
  e[10] = static_cast<Byte>(mark & 0x7F);
  return e;
}

// An effects library record: the description padded to its field, then the effects message.
inline Bytes effectsRecord(const std::string& description, Byte mark) {
  std::string d = description;
  d.resize(EffectsDescriptionLength, ' ');
  Bytes r = bytesOf(d);
  append(r, markedEffects(mark));
  return r;
}

// A sound library record: the description padded to its field, the mode, then `fill` for the rest of the text.
inline Bytes soundRecord(const std::string& description, Byte mode, Byte fill = 0x20) {
  std::string d = description;
  d.resize(SoundDescriptionLength, ' ');
  Bytes r = bytesOf(d);
  r.push_back(mode);
  r.resize(SoundLibraryRecordLength, fill);
  return r;
}

inline std::vector<Bytes> programList(std::size_t n, Byte numberBase = 50) {
  std::vector<Bytes> list;
  for (std::size_t i = 0; i < n; ++i)
    list.push_back(namedProgram("Prog " + std::to_string(i), static_cast<Byte>((numberBase + i) & 0x7F)));
  return list;
}

inline Bytes joined(const std::vector<Bytes>& parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline void writeFile(const std::filesystem::path& p, ByteView bytes) {
  if (!writeFileAtomically(p, bytes)) throw std::runtime_error("cannot write test file " + p.string());
}

inline Bytes fileBytes(const std::filesystem::path& p) { return readWholeFile(p).value.value_or(Bytes{}); }

// A whole bank of distinct items of a kind, numbered by slot.
inline std::vector<Bytes> bankOf(DumpKind kind, Byte seed = 0) {
  std::vector<Bytes> out;
  const std::size_t n = kind == DumpKind::Mix ? 100 : 128;
  for (std::size_t s = 0; s < n; ++s) {
    const auto number = static_cast<Byte>(s);
    const std::string name = "S" + std::to_string(seed) + "-" + std::to_string(s);
    if (kind == DumpKind::Program) out.push_back(namedProgram(name, number));
    if (kind == DumpKind::Mix) out.push_back(namedMix(name, number));
    if (kind == DumpKind::Effects) out.push_back(markedEffects(static_cast<Byte>(s + seed), number));
  }
  return out;
}

}  // namespace pw::test
