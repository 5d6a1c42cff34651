/*
 * Builds what the virtual instrument recalls from a bank slot. User programs and mixes come from
 * its stored memory. Preset slots are a default dump renamed to the model's factory name, and
 * other banks give nothing. Each result is readdressed as an edit-buffer dump, so recalling a slot
 * fills the edit buffer.
 */
#include "virtualqs/bank_contents.h"

#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"

namespace pw {

std::optional<Bytes> programOfBank(const UserMemory& memory, const ModelTables& names, Bank bank, int number) {
  if (number < 0 || number >= ProgramsPerBank) return std::nullopt;
  Bytes dump;
  if (bank == UserBank) {
    dump = memory.programs[static_cast<std::size_t>(number)];
  } else if (bank.isPreset()) {
    dump = DefaultProgramDump();
    const std::string name = names.presetProgramName(bank, number);
    // An empty factory name keeps the default dump's own name.
    if (!name.empty()) Rename_Program(name, dump);
  } else {
    return std::nullopt;
  }
  return readdress(dump, static_cast<Byte>(Opcode::EditProgramDump), 0);
}

std::optional<Bytes> mixOfBank(const UserMemory& memory, const ModelTables& names, Bank bank, int number) {
  if (number < 0 || number >= MixesPerBank) return std::nullopt;
  Bytes dump;
  if (bank == UserBank) {
    dump = memory.mixes[static_cast<std::size_t>(number)];
  } else if (bank.isPreset()) {
    dump = DefaultMixDump();
    const std::string name = names.presetMixName(bank, number);
    if (!name.empty()) Rename_Mix(name, dump);
  } else {
    return std::nullopt;
  }
  return readdress(dump, static_cast<Byte>(Opcode::MixDump), MixEditBufferNumber);
}

Bytes effectsOfProgram(const UserMemory& memory, Bank bank, int number) {
  // A user number outside 0..UserEffects-1 falls back to the default effects instead of failing.
  const bool user = bank == UserBank && number >= 0 && number < UserEffects;
  return readdress(user ? memory.effects[static_cast<std::size_t>(number)] : DefaultEffectsDump(),
                   static_cast<Byte>(Opcode::EditEffectsDump), 0);
}

}  // namespace pw
