/*
 * Checks that Build_NameCsv writes a fixed header and then one CRLF-ended row per slot: the bank
 * label, a three-digit slot, the name as exportName gives it, the bank number as Bank Select and
 * the slot as Program. Fields holding a comma or quote are quoted, with inner quotes doubled. It
 * also checks how exportName trims blanks, replaces control codes and converts high bytes to
 * UTF-8.
 */
#include "core/patchnames/name_csv.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(NameCsv, RowsPerSlotWithBankSelectAndProgram) {
  const std::vector<NamedBank> banks{
      {.bank = Bank(0), .label = "UB", .names = {"TrueStereo", "Clavitube ", "Hit, Run", "Say \"hi\""}},
      {.bank = Bank(13), .label = "B1", .names = {"", "\x01Odd\xE9  "}},
  };
  // Bank(13) gives Bank Select 13 on both of its rows. Its empty name still yields an empty field
  // between commas.
  EXPECT_EQ(Build_NameCsv(banks),
            "Bank,Slot,Name,Bank Select,Program\r\n"
            "UB,000,TrueStereo,0,0\r\n"
            "UB,001,Clavitube,0,1\r\n"
            "UB,002,\"Hit, Run\",0,2\r\n"
            "UB,003,\"Say \"\"hi\"\"\",0,3\r\n"
            "B1,000,,13,0\r\n"
            "B1,001, Odd\xC3\xA9,13,1\r\n");
}

TEST(NameCsv, NothingButTheHeaderWithoutBanks) {
  // An empty bank list still produces the header line.
  EXPECT_EQ(Build_NameCsv({}), "Bank,Slot,Name,Bank Select,Program\r\n");
}

TEST(ExportName, TrimsMapsControlsAndConvertsHighCodes) {
  EXPECT_EQ(exportName("Clavitube "), "Clavitube");
  EXPECT_EQ(exportName("          "), "");
  EXPECT_EQ(exportName(" Lead"), " Lead");
  // The tab and 0x1F both become blanks, giving "a b ", and the trailing blank is then trimmed.
  EXPECT_EQ(exportName("a\tb\x1F"), "a b");
  // 0x7F passes unchanged, while 0x80 and 0xFF become their two-byte UTF-8 forms.
  EXPECT_EQ(exportName("~\x7F\x80\xFF"), "~\x7F\xC2\x80\xC3\xBF");
}

}  // namespace
}  // namespace pw
