/*
 * Checks Build_PrintText, which writes a title, an empty line and one line per row joining its two
 * parts with a blank. Also checks Build_InstrumentDefinition, which writes a device block whose
 * BANK line counts from 1 and whose name lines are numbered from 0. bankGridRows supplies rows
 * labelled with three-digit slots.
 */
#include "core/patchnames/print_list.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

const std::vector<std::string> kSmallBank{"TrueStereo", "Clavitube ", "Lo & Hi"};

TEST(PrintList, TitleEmptyLineThenLabelBlankName) {
  // Names keep their own trailing blanks, as "Clavitube " shows.
  EXPECT_EQ(Build_PrintText(programBankTitle(Bank(2)), bankGridRows(kSmallBank)),
            " Program Bank 2\r\n"
            "\r\n"
            "000 TrueStereo\r\n"
            "001 Clavitube \r\n"
            "002 Lo & Hi\r\n");
}

TEST(PrintList, LibraryGridRowsAreTakenAsTheyAre) {
  const std::vector<PrintRow> rows{{.first = "1", .second = " Pad"}, {.first = "", .second = ""}};
  // "1" and " Pad" joined by a blank give two blanks. A row of two empty strings still yields one
  // blank line.
  EXPECT_EQ(Build_PrintText("My Library", rows), "My Library\r\n\r\n1  Pad\r\n \r\n");
  // With no rows, only the title and the empty line remain.
  EXPECT_EQ(Build_PrintText("Empty", {}), "Empty\r\n\r\n");
}

TEST(PrintList, UserBankInstrumentDefinition) {
  // Bank 0's title begins with a blank, so two blanks follow "QS"; the bank line counts from 1.
  EXPECT_EQ(Build_InstrumentDefinition(Bank(0), programBankTitle(Bank(0)), bankGridRows(kSmallBank)),
            "[DEVICE]\r\n"
            "BANK=1\r\n"
            "TITLE=QS  Program Bank 0\r\n"
            "ABBREVIATION=QS\r\n"
            "0=TrueStereo\r\n"
            "1=Clavitube \r\n"
            "2=Lo & Hi\r\n");
}

TEST(PrintList, MixBankInstrumentDefinitionNumbersEveryRow) {
  std::vector<std::string> mixes(100);
  for (std::size_t i = 0; i < mixes.size(); ++i) mixes[i] = "Mix" + std::to_string(i);
  const std::string ini = Build_InstrumentDefinition(Bank(3), mixBankTitle(Bank(3)), bankGridRows(mixes));
  // rfind with start position 0 returns 0 only when the text begins with the whole block. Bank 3
  // gives BANK=4.
  EXPECT_EQ(ini.rfind("[DEVICE]\r\nBANK=4\r\nTITLE=QS  Mix Bank 3\r\nABBREVIATION=QS\r\n0=Mix0\r\n", 0), 0u);
  // Name lines use the row's index, not its three-digit label, so row 10 is written "10=Mix10".
  EXPECT_NE(ini.find("\r\n10=Mix10\r\n"), std::string::npos);
  EXPECT_TRUE(ini.ends_with("\r\n99=Mix99\r\n"));
}

TEST(PrintList, GridRowsLabelSlotsWithThreeDigits) {
  // Each row's first part is the slot padded to three digits, for example 9 becomes "009".
  const auto rows = bankGridRows(std::vector<std::string>(128, "x"));
  ASSERT_EQ(rows.size(), 128u);
  EXPECT_EQ(rows[0].first, "000");
  EXPECT_EQ(rows[9].first, "009");
  EXPECT_EQ(rows[127].first, "127");
}

}  // namespace
}  // namespace pw
