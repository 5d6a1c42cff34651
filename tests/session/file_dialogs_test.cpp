/*
 * Checks two file flows without a session. organizerSaveDialog offers a bank pattern first only
 * when the length is a whole bank, and a library pattern for anything shorter. Check_BankFile asks
 * the user to pick a user or card bank when given a preset bank, and reports a file of the wrong
 * length both in a message and in the returned reason. A full file for bank 0 passes without any
 * message or question.
 */
#include <gtest/gtest.h>

#include "core/files/files_test_support.h"
#include "session/file_flows/file_dialogs.h"
#include "session/file_flows/save_flows.h"
#include "session/scripted_ui.h"
#include "support/test_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(OrganizerSaveDialog, OffersABankOnlyForAWholeBank) {
  struct Case {
    const char* name;
    DumpKind kind;
    std::size_t length;
    std::string firstPattern;
  } cases[] = {
      {"128 programs", DumpKind::Program, ProgramBankLength, "*.qbp"},
      {"127 programs", DumpKind::Program, ProgramBankLength - ProgramDumpLength, "*.qlp"},
      {"100 mixes", DumpKind::Mix, MixBankLength, "*.qbm"},
      {"99 mixes", DumpKind::Mix, MixBankLength - MixDumpLength, "*.qlm"},
  };
  for (const auto& c : cases) {
    // Being one dump short of a whole bank, at 127 programs or 99 mixes, already switches the
    // first pattern to the library extension.
    const FileDialogRequest d = organizerSaveDialog(c.kind, c.length, true);
    EXPECT_EQ(d.title, "Save Destination Bank");
    EXPECT_EQ(d.filters.front().second, c.firstPattern) << c.name;
  }
  EXPECT_EQ(organizerSaveDialog(DumpKind::Effects, 168, false).filters,
            (std::vector<std::pair<std::string, std::string>>{{"EFFECT Library (*.lfx)", "*.lfx"}}));
}

TEST(CheckBankFile, AsksAboutPresetBanksAndShowsAWrongLength) {
  const fs::path dir = test::freshTempDir("bank-check-flow");
  test::writeFile(dir / "b.qbp", test::joined(test::bankOf(DumpKind::Program)));
  test::writeFile(dir / "short.qbp", Bytes(100, 0));

  test::ScriptedUi preset;
  // Bank 2 is taken as a preset bank here: the load is refused with a question and no message.
  EXPECT_FALSE(Check_BankFile(preset, BankKind::Programs, dir / "b.qbp", Bank(2)));
  ASSERT_EQ(preset.questions.size(), 1u);
  EXPECT_EQ(preset.questions[0], "Select User or Card Bank to load from file!");
  EXPECT_TRUE(preset.messages.empty());

  test::ScriptedUi wrong;
  const FileStatus s = Check_BankFile(wrong, BankKind::Programs, dir / "short.qbp", Bank(0));
  ASSERT_EQ(wrong.messages.size(), 1u);
  EXPECT_EQ(wrong.messages[0], (dir / "short.qbp").string() + " file does not contain QS Program Bank ");
  EXPECT_EQ(s.reason, wrong.messages[0]);

  test::ScriptedUi fine;
  EXPECT_TRUE(Check_BankFile(fine, BankKind::Programs, dir / "b.qbp", Bank(0)));
  EXPECT_TRUE(fine.messages.empty() && fine.questions.empty());
}

}  // namespace
}  // namespace pw
