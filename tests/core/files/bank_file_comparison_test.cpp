// The instrument's program bank as received against a bank or dump-all file, slot by slot.
#include <gtest/gtest.h>

#include "core/files/bank_file_comparison.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "files_test_support.h"
#include "support/test_paths.h"

namespace pw {
namespace {

// The dump with Sound 1's Sound Enable turned over: a field every Sound mode compares.
Bytes withSoundEnableToggled(const Bytes& dump, int slot) {
  ProgramRecord record;
  EXPECT_TRUE(Unpack_Program(dump, record));
  record.sound(0, SoundEnableField) = static_cast<std::int16_t>(1 - record.sound(0, SoundEnableField));
  return readdress(Pack_Program(record, 1), static_cast<Byte>(Opcode::UserProgramDump), static_cast<Byte>(slot));
}

struct Edited {
  std::vector<Bytes> instrument = test::bankOf(DumpKind::Program, 1);
  std::vector<Bytes> file = instrument;
  Edited() {
    Rename_Program("Renamed", file[1]);
    file[2] = withSoundEnableToggled(file[2], 2);
    instrument[3].clear();
    file[4].clear();
  }
};

TEST(BankFileComparison, EachSlotIsEqualRenamedChangedOrMissing) {
  const Edited banks;
  const std::vector<SlotComparison> slots = Compare_ProgramBanks(banks.instrument, banks.file);
  ASSERT_EQ(slots.size(), 128u);
  const struct {
    int slot;
    SlotVerdict verdict;
    std::size_t changes;
  } cases[] = {{0, SlotVerdict::Equal, 0},
               {1, SlotVerdict::Renamed, 1},
               {2, SlotVerdict::Changed, 1},
               {3, SlotVerdict::MissingOnInstrument, 0},
               {4, SlotVerdict::MissingInFile, 0},
               {127, SlotVerdict::Equal, 0}};
  for (const auto& c : cases) {
    const SlotComparison& s = slots[static_cast<std::size_t>(c.slot)];
    EXPECT_EQ(s.slot, c.slot);
    EXPECT_EQ(s.verdict, c.verdict) << "slot " << c.slot;
    EXPECT_EQ(s.changes.size(), c.changes) << "slot " << c.slot;
  }
  EXPECT_EQ(slots[1].fileName.substr(0, 7), "Renamed");
  EXPECT_EQ(slots[2].changes[0].row->number, SoundEnableField);
  EXPECT_EQ(slots[2].changes[0].slot, 0);
  EXPECT_TRUE(slots[3].instrumentName.empty());
  EXPECT_FALSE(slots[3].fileName.empty());
}

TEST(BankFileComparison, ReadsTheProgramBlockOfABankFileAndRefusesOtherLengths) {
  const Edited banks;
  BankTables tables(test::freshTempDir("bank-compare"));
  ASSERT_TRUE(tables.storeBlock(DumpKind::Program, UserBank, test::bankOf(DumpKind::Program, 1)));
  const auto compared = Compare_BankWithFile(tables, UserBank, test::joined(test::bankOf(DumpKind::Program, 1)));
  ASSERT_TRUE(compared) << compared.reason;
  EXPECT_TRUE(std::all_of(compared->begin(), compared->end(),
                          [](const SlotComparison& s) { return s.verdict == SlotVerdict::Equal; }));
  const auto refused = Compare_BankWithFile(tables, UserBank, Bytes(100, 0), "short.syx");
  EXPECT_FALSE(refused);
  EXPECT_FALSE(refused.reason.empty());
}

}  // namespace
}  // namespace pw
