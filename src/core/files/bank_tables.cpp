/*
 * Keeps one BankContents per bank. It is allocated on first write by bankFor, while bankOf serves
 * a shared empty one for banks never written. Open_BankCache loads a bank's cache once per run;
 * when the cache can't be used it fills defaults and writes a new one. setSlot and storeBlock
 * check their input, open the cache and only then call putSlot, so a bank is never part cached and
 * part empty. Write_BankCache writes the whole image, while Update_BankCacheSlot patches one
 * record in the file on disk.
 */
#include "core/files/bank_tables.h"

#include "core/files/bank_cache.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"

namespace pw {

namespace {

// Returned by reference for out-of-range requests, so the accessors can always return references
// that stay valid.
const Bytes NoBytes;
const std::string NoName;

// Preset banks take their names from applyPresetNames, not from the messages stored in them.
bool keepsOwnNames(Bank bank) { return !bank.isPreset(); }

}  // namespace


BankTables::BankTables(std::filesystem::path cacheFolder, FileStore& files)
    : cacheFolder_(std::move(cacheFolder)), files_(files) {}

// Callers check bank.isValid() first; bank.index() selects the array entry.
BankTables::BankContents& BankTables::bankFor(Bank bank) {
  auto& made = banks_[bank.index()];
  if (!made) made = std::make_unique<BankContents>();
  return *made;
}

const BankTables::BankContents& BankTables::bankOf(Bank bank) const {
  // A shared empty bank lets const readers answer without allocating.
  static const BankContents empty;
  const auto& made = banks_[bank.index()];
  return made ? *made : empty;
}

std::filesystem::path BankTables::cacheFile(Bank bank) const {
  return cacheFolder_ / ("qs" + to_string(bank) + "bank.dat");
}

// Only names are replaced; the preset banks' stored messages are left as they are.
void BankTables::applyPresetNames(const ModelTables& tables) {
  for (int b = 1; b <= PresetBankCount; ++b) {
    BankContents& bank = bankFor(Bank(b));
    bank.programNames = tables.PresetProgramNames[static_cast<std::size_t>(b)];
    bank.mixNames = tables.PresetMixNames[static_cast<std::size_t>(b)];
  }
}

// No range checks here: setSlot, storeBlock, fillDefaults and the cache reader pass only slots
// within the kind's count. Global dumps are ignored.
void BankTables::putSlot(DumpKind kind, Bank bank, int slot, ByteView dump) {
  BankContents& b = bankFor(bank);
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

// Also gives every user or card slot the name read from the default message.
void BankTables::fillDefaults(Bank number) {
  for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix})
    for (std::size_t s = 0; s < bankSlotCount(kind); ++s) putSlot(kind, number, static_cast<int>(s), defaultDump(kind));
}

FileStatus BankTables::Open_BankCache(Bank bank) {
  if (!bank.isValid()) return FileStatus::refused("there is no bank " + to_string(bank));
  BankContents& b = bankFor(bank);
  if (b.loaded) return FileStatus::done();
  // Set before the read, so a failing cache is not retried this run. The Write_BankCache call
  // below then sees a loaded bank and does not call back into Open_BankCache.
  b.loaded = true;

  const auto path = cacheFile(bank);
  // One byte more than a cache tells a longer file apart.
  const FileRead<Bytes> file = files_.read(path, DumpAllLength + 1);
  if (const FileRead<DumpAllContents> cache =
          file ? readBankCache(*file, path.string()) : FileRead<DumpAllContents>::refused(file.reason)) {
    for (DumpKind kind : {DumpKind::Program, DumpKind::Effects, DumpKind::Mix}) {
      const auto records = cache->slots().of(kind);
      for (std::size_t s = 0; s < records.size(); ++s) putSlot(kind, bank, static_cast<int>(s), records[s]);
    }
    return FileStatus::done();
  }
  // The tables are whole after fillDefaults even when the write below fails.
  fillDefaults(bank);
  return Write_BankCache(bank);
}

bool BankTables::BankCacheLoaded(Bank bank) const { return bank.isValid() && bankOf(bank).loaded; }

FileStatus BankTables::Write_BankCache(Bank bank) {
  if (!bank.isValid()) return FileStatus::refused("there is no bank " + to_string(bank));
  // Never write a cache from tables that are not whole. Opening writes a missing cache itself; the write below
  // reports a failure either way.
  if (!bankOf(bank).loaded) (void)Open_BankCache(bank);
  const auto path = cacheFile(bank);
  const std::optional<Bytes> image = bankCacheImage(slots(bank));
  // bankCacheImage gives nothing when some slot is not held.
  if (!image) return FileStatus::refused(path.string() + ": the bank's tables do not hold every slot");
  return files_.replace(path, *image);
}

const Bytes& BankTables::BankPrograms(int slot, Bank bank) const {
  // Before the bank's cache is opened these return the empty entries of an unmade bank.
  if (!bank.isValid() || slot < 0 || static_cast<std::size_t>(slot) >= ProgramSlots) return NoBytes;
  return bankOf(bank).programs[static_cast<std::size_t>(slot)];
}
const std::string& BankTables::BankProgramNames(int slot, Bank bank) const {
  if (!bank.isValid() || slot < 0 || static_cast<std::size_t>(slot) >= ProgramSlots) return NoName;
  return bankOf(bank).programNames[static_cast<std::size_t>(slot)];
}
const Bytes& BankTables::BankMixes(int slot, Bank bank) const {
  if (!bank.isValid() || slot < 0 || static_cast<std::size_t>(slot) >= MixSlots) return NoBytes;
  return bankOf(bank).mixes[static_cast<std::size_t>(slot)];
}
const std::string& BankTables::BankMixNames(int slot, Bank bank) const {
  if (!bank.isValid() || slot < 0 || static_cast<std::size_t>(slot) >= MixSlots) return NoName;
  return bankOf(bank).mixNames[static_cast<std::size_t>(slot)];
}
const Bytes& BankTables::BankEffects(int slot, Bank bank) const {
  if (!bank.isValid() || slot < 0 || static_cast<std::size_t>(slot) >= EffectsSlots) return NoBytes;
  return bankOf(bank).effects[static_cast<std::size_t>(slot)];
}

BankSlots BankTables::slots(Bank bank) const {
  // An invalid bank gives empty BankSlots.
  if (!bank.isValid()) return {};
  const BankContents& b = bankOf(bank);
  return {b.programs, b.effects, b.mixes};
}

FileStatus BankTables::setProgram(Bank bank, int slot, ByteView dump) {
  return setSlot(DumpKind::Program, bank, slot, dump);
}
FileStatus BankTables::setMix(Bank bank, int slot, ByteView dump) { return setSlot(DumpKind::Mix, bank, slot, dump); }
FileStatus BankTables::setEffects(Bank bank, int slot, ByteView dump) {
  return setSlot(DumpKind::Effects, bank, slot, dump);
}

FileStatus BankTables::setSlot(DumpKind kind, Bank bank, int slot, ByteView dump) {
  if (!bank.isValid()) return FileStatus::refused("there is no bank " + to_string(bank));
  // All checks run before the cache is opened, so a refused message neither changes nor loads the
  // bank.
  if (kind == DumpKind::Global || slot < 0 || static_cast<std::size_t>(slot) >= bankSlotCount(kind))
    return FileStatus::refused("there is no " + std::string(dumpKindName(kind)) + " slot " + std::to_string(slot));
  if (auto why = whyNotDumpOfKind(kind, dump))
    return FileStatus::refused("the message for " + std::string(dumpKindName(kind)) + " slot " + std::to_string(slot) +
                               " is not stored: " + *why);
  // The tables are whole even when a missing cache cannot be written; the next cache write reports that.
  (void)Open_BankCache(bank);
  putSlot(kind, bank, slot, dump);
  return FileStatus::done();
}

FileStatus BankTables::Update_BankCacheSlot(DumpKind kind, Bank bank, int slot) {
  if (!bank.isValid()) return FileStatus::refused("there is no bank " + to_string(bank));
  if (kind == DumpKind::Global || slot < 0 || static_cast<std::size_t>(slot) >= bankSlotCount(kind))
    return FileStatus::refused("there is no " + std::string(dumpKindName(kind)) + " slot " + std::to_string(slot));
  // A bank not yet loaded, or a cache file that is unreadable or lacks the dump-all layout, is
  // rewritten whole. Example: mix slot 2 lands at 62848 + 166·2 = 63180.
  if (!bankOf(bank).loaded) return Write_BankCache(bank);
  const auto path = cacheFile(bank);
  FileRead<Bytes> file = files_.read(path, DumpAllLength + 1);
  if (!file || !hasBankCacheLayout(*file)) return Write_BankCache(bank);
  // Only the record's bytes change; the rest of the file stays as it is on disk.
  const ByteView record = slots(bank).of(kind)[static_cast<std::size_t>(slot)];
  std::copy(record.begin(), record.end(), file->begin() + static_cast<std::ptrdiff_t>(bankCacheOffset(kind, slot)));
  return files_.replace(path, *file);
}

FileStatus BankTables::storeAndUpdateCache(DumpKind kind, Bank bank, int slot, ByteView dump) {
  // A refused store returns before the cache file is touched.
  if (FileStatus s = setSlot(kind, bank, slot, dump); !s) return s;
  return Update_BankCacheSlot(kind, bank, slot);
}

FileStatus BankTables::storeBlock(DumpKind kind, Bank bank, std::span<const Bytes> records) {
  if (!bank.isValid()) return FileStatus::refused("there is no bank " + to_string(bank));
  if (kind == DumpKind::Global || records.size() != bankSlotCount(kind))
    return FileStatus::refused("a " + std::string(dumpKindName(kind)) + " bank has " +
                               std::to_string(bankSlotCount(kind)) + " records, not " + std::to_string(records.size()));
  // Every record is checked before any is stored, so one bad record leaves the whole bank
  // unchanged.
  for (std::size_t s = 0; s < records.size(); ++s)
    if (auto why = whyNotDumpOfKind(kind, records[s]))
      return FileStatus::refused(std::string(dumpKindName(kind)) + " " + std::to_string(s) + " is not stored: " + *why);
  (void)Open_BankCache(bank);  // the write below reports a cache that cannot be written
  for (std::size_t s = 0; s < records.size(); ++s) putSlot(kind, bank, static_cast<int>(s), records[s]);
  return Write_BankCache(bank);
}

}  // namespace pw
