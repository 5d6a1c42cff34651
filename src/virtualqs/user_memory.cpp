#include "virtualqs/dump_all_image.h"

#include "core/sysex/catalogue.h"

namespace pw {

namespace {

Bytes headerWith(Opcode opcode) {
  Bytes h(QsHeader.begin(), QsHeader.end());
  h.push_back(static_cast<Byte>(opcode));
  return h;
}

// Where the block of a kind starts: the first message with the user opcode, else the first with the edit one.
std::optional<std::size_t> findBlock(ByteView image, Opcode user, std::optional<Opcode> edit) {
  std::size_t at = findBytes(image, headerWith(user));
  if (at == npos && edit) at = findBytes(image, headerWith(*edit));
  if (at == npos) return std::nullopt;
  return at;
}

template <std::size_t N>
bool readBlock(ByteView image, DumpKind kind, Opcode user, std::optional<Opcode> edit, const char* what,
               std::array<Bytes, N>& slots, std::string* whyNot) {
  const auto fail = [&](std::string why) {
    if (whyNot) *whyNot = std::move(why);
    return false;
  };
  const auto start = findBlock(image, user, edit);
  const std::size_t length = dumpLength(kind);
  if (!start) return fail(std::string("no ") + what + " block");
  if (*start + N * length > image.size()) return fail(std::string("the ") + what + " block runs past the end");
  for (std::size_t i = 0; i < N; ++i) {
    const ByteView record = image.subspan(*start + i * length, length);
    const auto op = opcodeOf(record);
    if (!op || dumpKindOfOpcode(*op) != kind || record.back() != 0xF7)
      return fail(std::string(what) + " slot " + std::to_string(i) + " is not a whole dump of its kind");
    slots[i].assign(record.begin(), record.end());
  }
  return true;
}

}  // namespace

UserMemory UserMemory::defaults() {
  UserMemory m;
  for (int i = 0; i < UserPrograms; ++i)
    m.programs[static_cast<std::size_t>(i)] =
        readdress(DefaultProgramDump(), static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(i));
  for (int i = 0; i < UserEffects; ++i)
    m.effects[static_cast<std::size_t>(i)] =
        readdress(DefaultEffectsDump(), static_cast<Byte>(Opcode::UserEffectsDump), static_cast<Byte>(i));
  for (int i = 0; i < UserMixes; ++i)
    m.mixes[static_cast<std::size_t>(i)] =
        readdress(DefaultMixDump(), static_cast<Byte>(Opcode::MixDump), static_cast<Byte>(i));
  m.global = DefaultGlobalDump();
  return m;
}

Bytes Build_DumpAllImage(const UserMemory& memory) {
  Bytes image;
  image.reserve(DumpAllImageLength);
  for (std::size_t i = 0; i < memory.programs.size(); ++i)
    append(image, readdress(memory.programs[i], static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(i)));
  for (std::size_t i = 0; i < memory.effects.size(); ++i)
    append(image, readdress(memory.effects[i], static_cast<Byte>(Opcode::UserEffectsDump), static_cast<Byte>(i)));
  for (std::size_t i = 0; i < memory.mixes.size(); ++i)
    append(image, readdress(memory.mixes[i], static_cast<Byte>(Opcode::MixDump), static_cast<Byte>(i)));
  append(image, readdress(memory.global, static_cast<Byte>(Opcode::GlobalDump), 0));
  return image;
}

std::optional<UserMemory> Read_DumpAllImage(ByteView image, std::string* whyNot) {
  if (image.size() != DumpAllImageLength) {
    if (whyNot) *whyNot = "a dump-all image is " + std::to_string(DumpAllImageLength) + " bytes, not " +
                          std::to_string(image.size());
    return std::nullopt;
  }
  UserMemory m = UserMemory::defaults();
  if (!readBlock(image, DumpKind::Program, Opcode::UserProgramDump, Opcode::EditProgramDump, "program", m.programs,
                 whyNot) ||
      !readBlock(image, DumpKind::Effects, Opcode::UserEffectsDump, Opcode::EditEffectsDump, "effects", m.effects,
                 whyNot) ||
      !readBlock(image, DumpKind::Mix, Opcode::MixDump, std::nullopt, "mix", m.mixes, whyNot))
    return std::nullopt;
  std::array<Bytes, 1> global;
  if (readBlock(image, DumpKind::Global, Opcode::GlobalDump, std::nullopt, "global", global, nullptr))
    m.global = std::move(global[0]);
  return m;
}

}  // namespace pw
