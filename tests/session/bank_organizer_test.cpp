/*
 * Tests BankOrganizer on a scripted session. A file opened by kind fills the source side, and
 * items from it are appended into a destination that takes at most one bank. Each side is shown as
 * lines of a three-digit position, two spaces and a ten-character name. Edits mark a side
 * modified, and saving writes the destination as a bank or as a library depending on the chosen
 * file name. A refused file leaves both sides and the kind unchanged. Each test writes its files
 * into its own temporary folder, and the fixture's ui supplies chosen files and answers while
 * recording dialogs, questions and messages.
 */
#include <gtest/gtest.h>

#include "core/files/files_test_support.h"
#include "session/bank_organizer.h"
#include "session/session_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using Side = BankOrganizer::Side;
using test::bankOf;
using test::joined;

class BankOrganizerTest : public test::ScriptedSessionTest {
 protected:
  fs::path dir = test::freshTempDir("organizer");
  BankOrganizer organizer{session};

  // Writes the bytes under name in the test folder and returns the full path, for use with
  // Open_Path or ui.chosenFile.
  fs::path write(const std::string& name, const Bytes& bytes) {
    test::writeFile(dir / name, bytes);
    return dir / name;
  }
  // Opens count program dumps, joined into one library file, as the source. The ASSERT returns
  // only from this helper, so callers go on after a failure.
  void openPrograms(std::size_t count) {
    ASSERT_TRUE(organizer.Open_Path(DumpKind::Program, write("p.qlp", joined(test::programList(count)))));
  }
};

// 130 programs are opened, but the source shows only the first 128. Once 128 are appended, the
// destination refuses more.
TEST_F(BankOrganizerTest, TheDestinationTakesAtMostABank) {
  openPrograms(130);
  EXPECT_EQ(organizer.items(Side::Source).size(), 128u);  // a program file shows its first 128
  EXPECT_EQ(organizer.caption(), "Organize Programs");
  for (int i = 0; i < 128; ++i) ASSERT_TRUE(organizer.Append_ToDestination(i));
  EXPECT_FALSE(organizer.Append_ToDestination(0));  // the 129th adds nothing
  EXPECT_EQ(organizer.items(Side::Destination).size(), 128u);
  // The line is position 127, two spaces, and the name padded to ten characters.
  EXPECT_EQ(organizer.lines(Side::Destination)[127], "127  Prog 127  ");
  EXPECT_TRUE(organizer.modified(Side::Destination));
  EXPECT_FALSE(organizer.modified(Side::Source));
}

// Deleting position 3 of ten leaves nine lines renumbered 000 to 008, so Prog 4 now shows as 003.
// Exchanging swaps the items, but each line keeps the number of its position.
TEST_F(BankOrganizerTest, DeletingRenumbersAndExchangingKeepsTheNumbers) {
  openPrograms(10);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(organizer.Append_ToDestination(i));
  ASSERT_TRUE(organizer.Delete(3));
  const std::vector<std::string> lines = organizer.lines(Side::Destination);
  ASSERT_EQ(lines.size(), 9u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char prefix[8];
    // "%03zu  " gives five characters, such as "003  " for i = 3, which are matched against the
    // start of each line.
    std::snprintf(prefix, sizeof prefix, "%03zu  ", i);
    EXPECT_EQ(lines[i].substr(0, 5), prefix);
  }
  EXPECT_EQ(lines[3], "003  Prog 4    ");
  ASSERT_TRUE(organizer.Exchange(Side::Source, 0, 2));
  EXPECT_EQ(organizer.lines(Side::Source)[0], "000  Prog 2    ");
  EXPECT_EQ(organizer.lines(Side::Source)[2], "002  Prog 0    ");
  EXPECT_TRUE(organizer.modified(Side::Source));
  // A destination of one line has nothing to exchange.
  organizer.Clear_Destination();
  // Clearing the destination also takes away its modified mark.
  EXPECT_FALSE(organizer.modified(Side::Destination));
  ASSERT_TRUE(organizer.Append_ToDestination(1));
  // Exchanging a position with itself is refused.
  EXPECT_FALSE(organizer.Exchange(Side::Destination, 0, 0));
}

TEST_F(BankOrganizerTest, RenamingKeepsTheNumberPrefix) {
  openPrograms(4);
  ASSERT_TRUE(organizer.Append_ToDestination(2));
  ASSERT_TRUE(organizer.Append_ToDestination(3));
  // The new name is cut to ten characters, "A much lon".
  ASSERT_TRUE(organizer.Rename(Side::Destination, 1, "A much longer name"));
  EXPECT_EQ(organizer.lines(Side::Destination)[1], "001  A much lon");
  EXPECT_EQ(organizer.items(Side::Source)[3], test::programList(4)[3]);  // the source keeps its own copy
}

// 127 programs go in reversed and are saved as a library. One more item makes a whole bank, which
// is saved under a bank name. Both saves show the same dialog title.
TEST_F(BankOrganizerTest, BanksAndLibrariesAreSavedByPositionUnderTheRightFilter) {
  openPrograms(128);
  for (int i = 0; i < 127; ++i) ASSERT_TRUE(organizer.Append_ToDestination(127 - i));
  ui.chosenFile = dir / "lib.qlp";
  ASSERT_TRUE(organizer.Save(Side::Destination));
  ASSERT_TRUE(organizer.Append_ToDestination(0));
  ui.chosenFile = dir / "bank.qbp";
  ASSERT_TRUE(organizer.Save(Side::Destination));
  EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"Save Destination Bank", "Save Destination Bank"}));
  const Bytes bank = test::fileBytes(dir / "bank.qbp");
  ASSERT_EQ(bank.size(), ProgramBankLength);
  EXPECT_EQ(test::fileBytes(dir / "lib.qlp").size(), 127u * ProgramDumpLength);
  // Each dump in the saved bank gets 0x00 and its position at bytes 5 and 6, even though the items
  // were appended in reverse order.
  for (std::size_t i = 0; i < 128; ++i) {
    ASSERT_EQ(bank[i * ProgramDumpLength + 5], 0x00);
    ASSERT_EQ(bank[i * ProgramDumpLength + 6], i);
  }
  EXPECT_TRUE(organizer.modified(Side::Destination));  // saving leaves the mark
}

// One mix is appended. Fill_WithBlanks adds 99 blanks named InitialMix, which makes 100 items
// whose content is MixBankLength bytes.
TEST_F(BankOrganizerTest, MixesFillToAWholeBank) {
  ASSERT_TRUE(organizer.Open_Path(DumpKind::Mix, write("m.qbm", joined(bankOf(DumpKind::Mix, 1)))));
  ASSERT_TRUE(organizer.Append_ToDestination(5));
  EXPECT_EQ(organizer.Fill_WithBlanks(), 99u);
  EXPECT_EQ(organizer.lines(Side::Destination)[1], "001  InitialMix");
  EXPECT_EQ(organizer.content(Side::Destination).size(), MixBankLength);
}

// Opening a mix file from the dialog while the destination holds a program first asks to save the
// destination. Answering no empties it, and the caption follows the new kind.
TEST_F(BankOrganizerTest, OpeningAnotherKindEmptiesTheDestinationAfterAskingToSaveIt) {
  openPrograms(3);
  ASSERT_TRUE(organizer.Append_ToDestination(0));
  ui.answers = {false};  // do not save the destination
  ui.chosenFile = write("m.qbm", joined(bankOf(DumpKind::Mix, 1)));
  ASSERT_TRUE(organizer.Open_File(DumpKind::Mix));
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Save -Destination Bank- first?"});
  EXPECT_TRUE(organizer.items(Side::Destination).empty());
  EXPECT_EQ(organizer.caption(), "Organize Mixes");
}

TEST_F(BankOrganizerTest, FilesOfAnotherKindOrDamagedAreRefusedAndChangeNothing) {
  openPrograms(5);
  ASSERT_TRUE(organizer.Append_ToDestination(1));
  const auto source = organizer.lines(Side::Source);
  const auto destination = organizer.lines(Side::Destination);
  // Writing a 0xF7 inside the data damages the file. cut drops the last ten bytes, so its last
  // dump is incomplete.
  Bytes damaged = joined(test::programList(3));
  damaged[408 + 50] = 0xF7;
  Bytes cut = joined(test::programList(3));
  cut.resize(cut.size() - 10);
  const struct {
    const char* name;
    DumpKind kind;
    Bytes bytes;
  } cases[] = {
      {"mixes.qbm", DumpKind::Program, joined(bankOf(DumpKind::Mix, 1))},
      {"damaged.qlp", DumpKind::Program, damaged},
      {"cut.qlp", DumpKind::Program, cut},
      {"programs.lfx", DumpKind::Effects, joined(test::programList(2))},
  };
  // Each refused file gives exactly one message, beginning with its path and "is not opened: ". It
  // leaves the lines of both sides and the program kind as they were.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages are cleared for each case, so that each case's message is counted on its own.
    ui.messages.clear();
    const fs::path path = write(c.name, c.bytes);
    EXPECT_FALSE(organizer.Open_Path(c.kind, path));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind(path.string() + " is not opened: ", 0), 0u) << ui.messages[0];
    EXPECT_EQ(organizer.lines(Side::Source), source);
    EXPECT_EQ(organizer.lines(Side::Destination), destination);
    EXPECT_EQ(*organizer.kind(), DumpKind::Program);
  }
}

}  // namespace
}  // namespace pw
