/*
 * Tests the per-bank name lists. bankName reads one name from a list of banks and gives an empty
 * string for any bank or slot the list lacks. The second test loads model 0 and takes the factory
 * lists straight from its tables. It then applies the same tables to a fresh BankTables and checks
 * that both routes give every bank a full-length list and agree on the preset banks.
 */
#include "core/patchnames/bank_names.h"

#include <gtest/gtest.h>

#include "core/files/bank_tables.h"
#include "core/models/model_loader.h"
#include "core/models/model_tables.h"
#include "support/test_paths.h"

namespace pw {
namespace {

TEST(BankNames, MissingBanksAndSlotsReadEmpty) {
  // Bank 0 has one name and bank 1 none, so banks 7 and -1 lie outside the list entirely.
  const BankNameLists names{{"A"}, {}};
  EXPECT_EQ(bankName(names, Bank(0), 0), "A");
  EXPECT_EQ(bankName(names, Bank(0), 1), "");
  EXPECT_EQ(bankName(names, Bank(1), 0), "");
  EXPECT_EQ(bankName(names, Bank(7), 0), "");
  EXPECT_EQ(bankName(names, Bank(-1), 0), "");
}

TEST(BankNames, FactoryListsAndBankTablesAgreeOnThePresets) {
  ModelTables model;
  std::string whyNot;
  ASSERT_TRUE(Load_Model_Tables(0, test::sourceDataDir(), test::freshTempDir("names"), model, &whyNot)) << whyNot;
  const FactoryNameLists factory = factoryNameLists(model);
  ASSERT_EQ(factory.programs.size(), static_cast<std::size_t>(BankCount));
  // The user bank has no factory programs, so its list is empty while the preset banks are filled.
  EXPECT_TRUE(factory.programs[0].empty());
  EXPECT_EQ(factory.programs[1][0], "TrueStereo");
  EXPECT_EQ(factory.programs[4][0], "AcGrandPno");
  EXPECT_EQ(factory.mixes[1][0], "Zen Piano ");
  EXPECT_EQ(factory.mixes[4].size(), static_cast<std::size_t>(MixesPerBank));

  BankTables tables(test::freshTempDir("bank-tables"));
  tables.applyPresetNames(model);
  const BankNameLists programs = programNameLists(tables);
  const BankNameLists mixes = mixNameLists(tables);
  ASSERT_EQ(programs.size(), static_cast<std::size_t>(BankCount));
  ASSERT_EQ(mixes.size(), static_cast<std::size_t>(BankCount));
  for (int bank = 0; bank < BankCount; ++bank) {
    EXPECT_EQ(programs[static_cast<std::size_t>(bank)].size(), static_cast<std::size_t>(ProgramsPerBank));
    EXPECT_EQ(mixes[static_cast<std::size_t>(bank)].size(), static_cast<std::size_t>(MixesPerBank));
  }
  for (int bank = 1; bank <= PresetBankCount; ++bank) {
    EXPECT_EQ(programs[static_cast<std::size_t>(bank)], factory.programs[static_cast<std::size_t>(bank)]);
    EXPECT_EQ(mixes[static_cast<std::size_t>(bank)], factory.mixes[static_cast<std::size_t>(bank)]);
  }
}

}  // namespace
}  // namespace pw
