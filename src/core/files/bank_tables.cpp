#include "core/files/bank_tables.h"

#include <system_error>

#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"

namespace pw {

namespace {

const Bytes NoBytes;
const std::string NoName;

bool keepsOwnNames(int bank) { return !isPresetBank(bank); }

std::size_t slotOffset(DumpKind kind, int slot) {
  const auto s = static_cast<std::size_t>(slot);
  switch (kind) {
    case DumpKind::Program: return DumpAllProgramsOffset + ProgramDumpLength * s;
    case DumpKind::Effects: return DumpAllEffectsOffset + EffectsDumpLength * s;
    case DumpKind::Mix: return DumpAllMixesOffset + MixDumpLength * s;
    case DumpKind::Global: return DumpAllGlobalOffset;
  }
  return 0;
}

// True when the file has the layout this system writes, so a slot can be replaced at its offset.
bool hasOwnLayout(ByteView file) {
  if (file.size() != DumpAllLength) return false;
  const auto blocks = walkBlocks(file);
  return blocks.size() == 4 && blocks[0].kind == DumpKind::Program && blocks[1].kind == DumpKind::Effects &&
         blocks[2].kind == DumpKind::Mix && blocks[3].kind == DumpKind::Global;
}

void ensureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
}

}  // namespace

bool isPresetBank(int bank) { return bank >= 1 && bank <= PresetBankCount; }
bool isValidBank(int bank) { return bank >= 0 && bank < BankCount; }

BankTables::BankTables(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

std::filesystem::path BankTables::cacheFile(int bank) const {
  return cacheFolder_ / ("qs" + std::to_string(bank) + "bank.dat");
}

void BankTables::applyPresetNames(const ModelTables& tables) {
  for (int b = 1; b <= PresetBankCount; ++b) {
    for (std::size_t s = 0; s < ProgramSlots; ++s)
      banks_[b].programNames[s] = tables.presetProgramName(b, static_cast<int>(s));
    for (std::size_t s = 0; s < MixSlots; ++s) banks_[b].mixNames[s] = tables.presetMixName(b, static_cast<int>(s));
  }
}

void BankTables::putSlot(DumpKind kind, int bank, int slot, ByteView dump) {
  Bank& b = banks_[bank];
  const auto s = static_cast<std::size_t>(slot);
  switch (kind) {
    case DumpKind::Program:
      b.programs[s].assign(dump.begin(), dump.end());
      if (keepsOwnNames(bank)) b.programNames[s] = Program_Name(dump);
      break;
    case DumpKind::Mix:
      b.mixes[s].assign(dump.begin(), dump.end());
      if (keepsOwnNames(bank)) b.mixNames[s] = Mix_Name(dump);
      break;
    case DumpKind::Effects: b.effects[s].assign(dump.begin(), dump.end()); break;
    case DumpKind::Global: break;
  }
}

void BankTables::fillDefaults(int number) {
  for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix})
    for (std::size_t s = 0; s < bankSlotCount(kind); ++s) putSlot(kind, number, static_cast<int>(s), defaultDump(kind));
}

FileStatus BankTables::Open_BankCache(int bank) {
  if (!isValidBank(bank)) return FileStatus::refused("there is no bank " + std::to_string(bank));
  Bank& b = banks_[bank];
  if (b.loaded) return FileStatus::done();
  b.loaded = true;

  const auto path = cacheFile(bank);
  auto file = readWholeFile(path, DumpAllLength + 1);
  if (file && file->size() == DumpAllLength) {
    // Each block on its own: one that cannot be read gets the default messages, the others keep what was kept.
    for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix}) {
      auto records = readBlock(*file, kind, path.string());
      for (std::size_t s = 0; s < bankSlotCount(kind); ++s)
        putSlot(kind, bank, static_cast<int>(s), records ? ByteView((*records)[s]) : ByteView(defaultDump(kind)));
    }
    return FileStatus::done();
  }
  fillDefaults(bank);
  return Write_BankCache(bank);
}

bool BankTables::BankCacheLoaded(int bank) const { return isValidBank(bank) && banks_[bank].loaded; }

FileStatus BankTables::Write_BankCache(int bank) {
  if (!isValidBank(bank)) return FileStatus::refused("there is no bank " + std::to_string(bank));
  if (!banks_[bank].loaded) Open_BankCache(bank);  // never write a cache from tables that are not whole
  const auto path = cacheFile(bank);
  auto image = concatDumpAllImage(slots(bank), DefaultGlobalDump());
  if (!image) return FileStatus::refused(path.string() + ": the bank's tables do not hold every slot");
  ensureFolder(cacheFolder_);
  return FileStatus::from(writeFileAtomically(path, *image));
}

const Bytes& BankTables::BankPrograms(int slot, int bank) const {
  if (!isValidBank(bank) || slot < 0 || static_cast<std::size_t>(slot) >= ProgramSlots) return NoBytes;
  return banks_[bank].programs[static_cast<std::size_t>(slot)];
}
const std::string& BankTables::BankProgramNames(int slot, int bank) const {
  if (!isValidBank(bank) || slot < 0 || static_cast<std::size_t>(slot) >= ProgramSlots) return NoName;
  return banks_[bank].programNames[static_cast<std::size_t>(slot)];
}
const Bytes& BankTables::BankMixes(int slot, int bank) const {
  if (!isValidBank(bank) || slot < 0 || static_cast<std::size_t>(slot) >= MixSlots) return NoBytes;
  return banks_[bank].mixes[static_cast<std::size_t>(slot)];
}
const std::string& BankTables::BankMixNames(int slot, int bank) const {
  if (!isValidBank(bank) || slot < 0 || static_cast<std::size_t>(slot) >= MixSlots) return NoName;
  return banks_[bank].mixNames[static_cast<std::size_t>(slot)];
}
const Bytes& BankTables::BankEffects(int slot, int bank) const {
  if (!isValidBank(bank) || slot < 0 || static_cast<std::size_t>(slot) >= EffectsSlots) return NoBytes;
  return banks_[bank].effects[static_cast<std::size_t>(slot)];
}

BankSlots BankTables::slots(int bank) const {
  if (!isValidBank(bank)) return {};
  const Bank& b = banks_[bank];
  return {b.programs, b.effects, b.mixes};
}

FileStatus BankTables::setProgram(int bank, int slot, ByteView dump) {
  return setSlot(DumpKind::Program, bank, slot, dump);
}
FileStatus BankTables::setMix(int bank, int slot, ByteView dump) { return setSlot(DumpKind::Mix, bank, slot, dump); }
FileStatus BankTables::setEffects(int bank, int slot, ByteView dump) {
  return setSlot(DumpKind::Effects, bank, slot, dump);
}

FileStatus BankTables::setSlot(DumpKind kind, int bank, int slot, ByteView dump) {
  if (!isValidBank(bank)) return FileStatus::refused("there is no bank " + std::to_string(bank));
  if (kind == DumpKind::Global || slot < 0 || static_cast<std::size_t>(slot) >= bankSlotCount(kind))
    return FileStatus::refused("there is no " + std::string(dumpKindName(kind)) + " slot " + std::to_string(slot));
  if (auto why = whyNotDumpOfKind(kind, dump))
    return FileStatus::refused("the message for " + std::string(dumpKindName(kind)) + " slot " + std::to_string(slot) +
                               " is not stored: " + *why);
  Open_BankCache(bank);
  putSlot(kind, bank, slot, dump);
  return FileStatus::done();
}

FileStatus BankTables::Update_BankCacheSlot(DumpKind kind, int bank, int slot) {
  if (!isValidBank(bank)) return FileStatus::refused("there is no bank " + std::to_string(bank));
  if (kind == DumpKind::Global || slot < 0 || static_cast<std::size_t>(slot) >= bankSlotCount(kind))
    return FileStatus::refused("there is no " + std::string(dumpKindName(kind)) + " slot " + std::to_string(slot));
  if (!banks_[bank].loaded) return Write_BankCache(bank);
  const auto path = cacheFile(bank);
  auto file = readWholeFile(path, DumpAllLength + 1);
  if (!file || !hasOwnLayout(*file)) return Write_BankCache(bank);
  const ByteView record = slots(bank).of(kind)[static_cast<std::size_t>(slot)];
  return FileStatus::from(patchFileAtomically(path, slotOffset(kind, slot), record));
}

FileStatus BankTables::storeAndUpdateCache(DumpKind kind, int bank, int slot, ByteView dump) {
  if (FileStatus s = setSlot(kind, bank, slot, dump); !s) return s;
  return Update_BankCacheSlot(kind, bank, slot);
}

FileStatus BankTables::storeBlock(DumpKind kind, int bank, std::span<const Bytes> records) {
  if (!isValidBank(bank)) return FileStatus::refused("there is no bank " + std::to_string(bank));
  if (kind == DumpKind::Global || records.size() != bankSlotCount(kind))
    return FileStatus::refused("a " + std::string(dumpKindName(kind)) + " bank has " +
                               std::to_string(bankSlotCount(kind)) + " records, not " + std::to_string(records.size()));
  for (std::size_t s = 0; s < records.size(); ++s)
    if (auto why = whyNotDumpOfKind(kind, records[s]))
      return FileStatus::refused(std::string(dumpKindName(kind)) + " " + std::to_string(s) + " is not stored: " + *why);
  Open_BankCache(bank);
  for (std::size_t s = 0; s < records.size(); ++s) putSlot(kind, bank, static_cast<int>(s), records[s]);
  return Write_BankCache(bank);
}

}  // namespace pw
