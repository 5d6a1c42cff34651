// The instrument's bank as received against a bank or dump-all file, slot by slot, for each kind of bank.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/effects/effects_layout.h"
#include "core/effects/effects_record.h"
#include "core/files/bank_file.h"
#include "core/files/bank_file_comparison.h"
#include "core/files/dump_all.h"
#include "core/program/program_record.h"
#include "files_test_support.h"
#include "support/test_paths.h"

namespace pw {
namespace {

// Flips sound 0's enable between 0 and 1, repacks the program and gives the result the original's
// bytes 5 and 6.
Bytes withSoundEnableToggled(const Bytes& dump) {
  ProgramRecord record;
  EXPECT_TRUE(Unpack_Program(dump, record));
  record.sound(0, SoundEnableField) = static_cast<std::int16_t>(1 - record.sound(0, SoundEnableField));
  return readdress(Pack_Program(record, 1), dump[5], dump[6]);
}

// Channel 0's volume becomes 10, or 20 when it already is 10, so it always changes.
Bytes withChannelVolume(const Bytes& dump) {
  MixRecord mix;
  Decode_Mix(dump, mix);
  mix.Channels[0][MixParam::Volume] = static_cast<std::int16_t>(mix.Channels[0][MixParam::Volume] == 10 ? 20 : 10);
  return readdress(Pack_Mix(mix), dump[5], dump[6]);
}

// The first parameter of the dump's own configuration set to another value.
Bytes withEffectsParam(const Bytes& dump) {
  Bytes changed = dump;
  // The first field of the dump's own layout gets 1 if it held 0, otherwise 0.
  const int config = effectsConfigOf(dump);
  const EffectsField& field = effectsLayout(config).front();
  const int old = Decode_Effects(dump).Params[static_cast<std::size_t>(field.row.number)];
  EXPECT_TRUE(Put_EffectsParam(changed, config, field.row.number, old == 0 ? 1 : 0));
  return changed;
}

struct KindCase {
  DumpKind kind;
  std::size_t slots;
  Bytes (*change)(const Bytes&);
  bool named;  // effects carry no name: their slot 1 differs in a byte no field reads instead
};

// Program and effects banks have 128 slots, mix banks 100.
const KindCase Kinds[] = {{DumpKind::Program, 128, withSoundEnableToggled, true},
                          {DumpKind::Mix, 100, withChannelVolume, true},
                          {DumpKind::Effects, 128, withEffectsParam, false}};

// Slot 1 is renamed, or for effects replaced by a marked dump. Slot 2 has one field changed, slot
// 3 is emptied on the instrument and slot 4 in the file. Slot 0 and the last slot stay the same.
struct Edited {
  std::vector<Bytes> instrument;
  std::vector<Bytes> file;
  explicit Edited(const KindCase& k) : instrument(test::bankOf(k.kind, 1)), file(instrument) {
    if (k.kind == DumpKind::Program) Rename_Program("Renamed", file[1]);
    // Rename_Mix's result is discarded.
    if (k.kind == DumpKind::Mix) (void)Rename_Mix("Renamed", file[1]);
    if (k.kind == DumpKind::Effects) file[1] = test::markedEffects(0x55, 1);
    file[2] = k.change(file[2]);
    instrument[3].clear();
    file[4].clear();
  }
};

TEST(BankFileComparison, EachSlotIsEqualRenamedChangedOrMissingForEveryKind) {
  for (const KindCase& k : Kinds) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    const Edited banks(k);
    const std::vector<SlotComparison> slots =
        Compare_Banks(k.kind, banks.instrument, banks.file, Fields_Differ(k.kind, ModelTables{}));
    ASSERT_EQ(slots.size(), k.slots);
    // The last slot is checked too, to show the comparison covers the whole bank. Only Renamed and
    // Changed carry change entries.
    const struct {
      int slot;
      SlotVerdict verdict;
    } cases[] = {{0, SlotVerdict::Equal},         {1, k.named ? SlotVerdict::Renamed : SlotVerdict::Changed},
                 {2, SlotVerdict::Changed},       {3, SlotVerdict::MissingOnInstrument},
                 {4, SlotVerdict::MissingInFile}, {static_cast<int>(k.slots) - 1, SlotVerdict::Equal}};
    for (const auto& c : cases) {
      const SlotComparison& s = slots[static_cast<std::size_t>(c.slot)];
      EXPECT_EQ(s.slot, c.slot);
      EXPECT_EQ(s.verdict, c.verdict) << "slot " << c.slot;
      EXPECT_EQ(s.changes.empty(), c.verdict != SlotVerdict::Renamed && c.verdict != SlotVerdict::Changed)
          << "slot " << c.slot;
    }
    // The fields as the compare list names them: the name, or the bytes no field reads; the one changed field.
    EXPECT_EQ(slots[1].changes.front().field, k.named ? "Name" : DataDiffersField);
    ASSERT_EQ(slots[2].changes.size(), 1u);
    EXPECT_NE(slots[2].changes.front().field, "Name");
    EXPECT_NE(slots[2].changes.front().before, slots[2].changes.front().after);
    if (k.named) EXPECT_EQ(slots[1].fileName.substr(0, 7), "Renamed");
    // An empty instrument slot has no name. The file's name there is present only for kinds that
    // carry names.
    EXPECT_TRUE(slots[3].instrumentName.empty());
    EXPECT_EQ(slots[3].fileName.empty(), !k.named);
    // A slot missing on the instrument counts as differing; one missing in the file does not.
    EXPECT_FALSE(slots[0].differs());
    EXPECT_TRUE(slots[3].differs());
    EXPECT_FALSE(slots[4].differs());
  }
}

// Each kind's bank is stored in the cache and written both as its own bank file and inside a
// dump-all file, and both read back equal slot by slot. A 100-byte zero file and another kind's
// bank file are refused. The reason names the path and matches the one loading gives.
TEST(BankFileComparison, ReadsTheBlockOfABankOrDumpAllFileAndRefusesWhatLoadingRefuses) {
  const auto folder = test::freshTempDir("bank-compare");
  BankTables tables(folder / "cache");
  // Indexed by the DumpKind value as an int.
  std::vector<Bytes> banks[3];
  for (const KindCase& k : Kinds) {
    banks[static_cast<int>(k.kind)] = test::bankOf(k.kind, 1);
    ASSERT_TRUE(tables.storeBlock(k.kind, UserBank, banks[static_cast<int>(k.kind)]));
  }
  const auto dumpAll = buildDumpAllImage(tables.slots(UserBank), DefaultGlobalDump());
  ASSERT_TRUE(dumpAll);
  test::writeFile(folder / "all.syx", *dumpAll);
  test::writeFile(folder / "short.syx", Bytes(100, 0));
  for (const KindCase& k : Kinds) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    const auto own = folder / "own.syx";
    test::writeFile(own, test::joined(banks[static_cast<int>(k.kind)]));
    const auto equal = [](const SlotComparison& s) { return s.verdict == SlotVerdict::Equal; };
    for (const auto& path : {own, folder / "all.syx"}) {
      const auto block = readBankFileBlock(k.kind, path);
      ASSERT_TRUE(block) << block.reason;
      const std::vector<SlotComparison> compared =
          Compare_Banks(k.kind, tables.slots(UserBank).of(k.kind), *block, Fields_Differ(k.kind, ModelTables{}));
      EXPECT_EQ(compared.size(), k.slots);
      EXPECT_TRUE(std::all_of(compared.begin(), compared.end(), equal)) << path;
    }
    // A file of another kind's bank, and one of no bank at all: refused with the reason loading gives.
    const DumpKind foreign = k.kind == DumpKind::Program ? DumpKind::Mix : DumpKind::Program;
    test::writeFile(folder / "foreign.syx", test::joined(banks[static_cast<int>(foreign)]));
    for (const auto& path : {folder / "short.syx", folder / "foreign.syx"}) {
      const auto refused = readBankFileBlock(k.kind, path);
      EXPECT_FALSE(refused);
      EXPECT_NE(refused.reason.find(path.string()), std::string::npos) << refused.reason;
      // The loader matching the kind, whose refusal reason the read must repeat.
      const FileStatus loading = k.kind == DumpKind::Program ? Load_ProgramBankFile(tables, path, UserBank)
                                 : k.kind == DumpKind::Mix   ? Load_MixBankFile(tables, path, UserBank)
                                                             : Load_EffectsBankFile(tables, path, UserBank);
      EXPECT_EQ(refused.reason, loading.reason);
    }
  }
}

}  // namespace
}  // namespace pw
