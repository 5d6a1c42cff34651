/*
 * Fills the user memory with default dumps and converts it to and from a dump-all image. Building
 * passes the slots and global data to buildDumpAllImage. Reading parses the image, then moves each
 * kind's records into the slots in order.
 */
#include "virtualqs/user_memory.h"

#include <algorithm>

#include "core/files/dump_all.h"
#include "core/sysex/catalogue.h"

namespace pw {

namespace {

template <std::size_t N>
void fill(std::array<Bytes, N>& slots, const Bytes& dump, Opcode opcode) {
  // Each slot gets the same default dump, re-addressed with the given opcode and its own index as
  // the number. For example, program slot 5 carries number 5.
  for (std::size_t i = 0; i < N; ++i) slots[i] = readdress(dump, static_cast<Byte>(opcode), static_cast<Byte>(i));
}

template <std::size_t N>
void take(std::array<Bytes, N>& slots, std::vector<Bytes>& records) {
  // At most N records are moved. Surplus records stay behind, and with fewer records the later
  // slots keep the empty Bytes of a default-constructed UserMemory.
  std::move(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(N, records.size())), slots.begin());
}

}  // namespace

UserMemory UserMemory::defaults() {
  UserMemory m;
  fill(m.programs, DefaultProgramDump(), Opcode::UserProgramDump);
  fill(m.effects, DefaultEffectsDump(), Opcode::UserEffectsDump);
  fill(m.mixes, DefaultMixDump(), Opcode::MixDump);
  m.global = DefaultGlobalDump();
  return m;
}

// An image that cannot be built comes back as empty bytes, not as an error.
Bytes Build_DumpAllImage(const UserMemory& memory) {
  // The instrument stores only complete dumps, so every slot qualifies.
  return buildDumpAllImage({.programs = memory.programs, .effects = memory.effects, .mixes = memory.mixes},
                           memory.global)
      .value_or(Bytes{});
}

std::optional<UserMemory> Read_DumpAllImage(ByteView image, std::string* whyNot) {
  auto contents = parseDumpAll(image, "the state image");
  if (!contents) {
    if (whyNot) *whyNot = contents.reason;
    return std::nullopt;
  }
  UserMemory m;
  take(m.programs, contents->programs);
  take(m.effects, contents->effects);
  take(m.mixes, contents->mixes);
  m.global = std::move(contents->global);
  return m;
}

}  // namespace pw
