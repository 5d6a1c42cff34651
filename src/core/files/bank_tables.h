#pragma once
// The instrument's memory as last known, bank by bank: programs with their names, mixes with their names, and
// effects, for the user bank 0, the preset banks 1..4 and the card banks 5..20. Each bank is kept between runs
// in its cache file "qs" + N + "bank.dat" (the dump-all layout) in the folder given at construction, in the
// file store given there (the disk unless a caller keeps its files elsewhere).

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "core/files/dump_all.h"
#include "core/sysex/bank.h"
#include "core/models/model_tables.h"
#include "core/util/bytes.h"
#include "core/util/file_status.h"
#include "core/util/file_store.h"

namespace pw {

class BankTables {
 public:
  explicit BankTables(std::filesystem::path cacheFolder, FileStore& files = diskFiles());

  const std::filesystem::path& cacheFolder() const { return cacheFolder_; }
  std::filesystem::path cacheFile(Bank bank) const;  // cacheFolder / ("qs" + N + "bank.dat")

  // The preset banks' names from the model's factory tables (banks 1..4); other banks keep theirs.
  void applyPresetNames(const ModelTables& tables);

  // Reads the bank's cache once per run. A missing file or one of another length gives every slot the default
  // message and the file is written anew; the result reports a failed write (the tables are filled all the
  // same). In a file of the right length a block that is missing or not made of complete dumps gets the default
  // messages and the other blocks are kept, so the tables are always whole.
  FileStatus Open_BankCache(Bank bank);
  bool BankCacheLoaded(Bank bank) const;

  // Writes the bank's tables as its cache file, replacing the old one atomically.
  FileStatus Write_BankCache(Bank bank);

  // Slots. An empty Bytes means nothing is known for the slot (only before the bank's cache is opened).
  const Bytes& BankPrograms(int slot, Bank bank) const;
  const std::string& BankProgramNames(int slot, Bank bank) const;
  const Bytes& BankMixes(int slot, Bank bank) const;
  const std::string& BankMixNames(int slot, Bank bank) const;
  const Bytes& BankEffects(int slot, Bank bank) const;
  BankSlots slots(Bank bank) const;

  // Stores a complete dump of the kind in a slot (the bank's cache is opened first, so the tables are whole);
  // programs and mixes of banks 0 and 5..20 also take the name from the message. A message that is not a
  // complete dump of the kind, or a slot or bank out of range, is refused and nothing changes. The cache file
  // is not written: see Write_BankCache and Update_BankCacheSlot.
  FileStatus setProgram(Bank bank, int slot, ByteView dump);
  FileStatus setMix(Bank bank, int slot, ByteView dump);
  FileStatus setEffects(Bank bank, int slot, ByteView dump);
  FileStatus setSlot(DumpKind kind, Bank bank, int slot, ByteView dump);

  // Puts one slot's table content into the cache file at its place in the dump-all layout (programs at 408·s,
  // effects at 52224 + 83·s, mixes at 62848 + 166·s), atomically. A cache file that is missing or not of the
  // dump-all length is written whole instead.
  FileStatus Update_BankCacheSlot(DumpKind kind, Bank bank, int slot);

  // Stores and updates the cache in one go, as the record Parts do after writing an item into the device.
  FileStatus storeAndUpdateCache(DumpKind kind, Bank bank, int slot, ByteView dump);

  // A whole block into the bank (records by position, numbers not looked at), then the cache is written.
  FileStatus storeBlock(DumpKind kind, Bank bank, std::span<const Bytes> records);

 private:
  struct BankContents {
    std::array<Bytes, ProgramSlots> programs;
    std::array<std::string, ProgramSlots> programNames;
    std::array<Bytes, MixSlots> mixes;
    std::array<std::string, MixSlots> mixNames;
    std::array<Bytes, EffectsSlots> effects;
    bool loaded = false;
  };
  // A bank is made when it is first written to; until then it reads as empty slots and names.
  BankContents& bankFor(Bank bank);
  const BankContents& bankOf(Bank bank) const;
  void fillDefaults(Bank bank);
  void putSlot(DumpKind kind, Bank bank, int slot, ByteView dump);

  std::filesystem::path cacheFolder_;
  FileStore& files_;
  std::array<std::unique_ptr<BankContents>, BankCount> banks_;
};

}  // namespace pw
