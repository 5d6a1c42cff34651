/*
 * Drives DumpAllManager over files written to a fresh temporary folder for each test. A dump-all
 * file fills the program, effects and mix lists and the global data whichever list it is dropped
 * on, while a bank file loads only on the list of its own kind. Every list shows one numbered line
 * per slot. A refusal puts one message naming the file and the reason into ui.messages and leaves
 * all lines unchanged. Slots can be moved inside a list or copied in from a user bank of the same
 * kind, and a loaded image saves back byte for byte with its global data.
 */
#include <gtest/gtest.h>

#include "core/files/files_test_support.h"
#include "core/sysex/catalogue.h"
#include "session/dump_all_manager.h"
#include "session/session_fixture.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::bankOf;
using test::joined;

// Byte 10 of the default global dump is overwritten with a mark, so two global blocks, and the one
// read back after a load, can be told apart.
Bytes globalDump(Byte mark) {
  Bytes g = defaultDump(DumpKind::Global);
  g[10] = mark;
  return g;
}

class DumpAllManagerTest : public test::ScriptedSessionTest {
 protected:
  fs::path dir = test::freshTempDir("dumpall");
  DumpAllManager manager{session};

  fs::path write(const std::string& name, const Bytes& bytes) {
    test::writeFile(dir / name, bytes);
    return dir / name;
  }
  // Every line of every list, to prove a refusal changed nothing.
  std::vector<std::vector<std::string>> allLines() const {
    return {manager.lines(DumpKind::Program), manager.lines(DumpKind::Effects), manager.lines(DumpKind::Mix)};
  }
};

TEST_F(DumpAllManagerTest, BlocksInAnyOrderFillAllThreeListsAndTheGlobalData) {
  // The blocks go program, mix, effects, global, an order unlike the one saved in the last test;
  // the total still equals DumpAllLength.
  const Bytes file = joined({joined(bankOf(DumpKind::Program, 1)), joined(bankOf(DumpKind::Mix, 2)),
                             joined(bankOf(DumpKind::Effects, 3)), globalDump(0x05)});
  ASSERT_EQ(file.size(), DumpAllLength);
  // A dump-all file fills everything whichever list it falls on.
  ASSERT_TRUE(manager.Drop_File(DumpKind::Mix, write("odd-order._qs", file)));
  EXPECT_EQ(manager.lines(DumpKind::Program).size(), 128u);
  // Each line is the slot number, padded to two digits, followed by the slot's name. As the
  // expected lines show, bankOf(kind, n) names its items S<n>-<slot>, so slot 7 of program bank 1
  // reads S1-7.
  EXPECT_EQ(manager.lines(DumpKind::Program)[0], "00  S1-0      ");
  EXPECT_EQ(manager.lines(DumpKind::Program)[7], "07  S1-7      ");
  EXPECT_EQ(manager.lines(DumpKind::Program)[127], "127  S1-127    ");
  EXPECT_EQ(manager.lines(DumpKind::Mix)[99], "99  S2-99     ");
  EXPECT_EQ(manager.lines(DumpKind::Effects)[0], "00");
  EXPECT_EQ(manager.lines(DumpKind::Effects)[12], "12  ");
  EXPECT_EQ(manager.slots(DumpKind::Effects)[5], bankOf(DumpKind::Effects, 3)[5]);
  EXPECT_EQ(manager.global(), globalDump(0x05));
  // The effects list records the file's path even though the file was dropped on the mix list.
  EXPECT_EQ(manager.fileName(DumpKind::Effects), (dir / "odd-order._qs").string());
  EXPECT_TRUE(manager.allComplete());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DumpAllManagerTest, ABankFileLoadsOnlyOnTheListOfItsKind) {
  const fs::path programs = write("p.qbp", joined(bankOf(DumpKind::Program, 4)));
  EXPECT_FALSE(manager.Drop_File(DumpKind::Mix, programs));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], programs.string() + " file does not contain QS Mixes ");
  EXPECT_TRUE(manager.lines(DumpKind::Mix).empty());

  ASSERT_TRUE(manager.Drop_File(DumpKind::Program, programs));
  EXPECT_EQ(manager.lines(DumpKind::Program)[3], "03  S4-3      ");
  // With only the program list filled nothing can be saved or sent whole.
  EXPECT_TRUE(manager.bankComplete(DumpKind::Program));
  // noneEmpty is false because the mix and effects lists are still empty.
  EXPECT_FALSE(manager.noneEmpty());
  EXPECT_FALSE(manager.allComplete());
}

TEST_F(DumpAllManagerTest, DamagedOrCutFilesAreRefusedWithTheFileAndTheReasonAndChangeNothing) {
  ASSERT_TRUE(manager.Drop_File(DumpKind::Program, write("p.qbp", joined(bankOf(DumpKind::Program, 1)))));
  const auto before = allLines();
  Bytes damaged = joined({joined(bankOf(DumpKind::Program, 2)), joined(bankOf(DumpKind::Effects, 2)),
                          joined(bankOf(DumpKind::Mix, 2)), globalDump(1)});
  // One program is 408 bytes long, so this offset lies 100 bytes into the program block at index
  // 5.
  damaged[408 * 5 + 100] = 0x90;  // a status byte inside program 5
  Bytes cut = joined(bankOf(DumpKind::Program, 3));
  cut.resize(cut.size() - 1);
  Bytes noBlock(EffectsBankLength, 0x00);  // the right length and no effects in it
  const struct {
    const char* name;
    DumpKind list;
    Bytes bytes;
    std::string text;
  } cases[] = {
      {"damaged._qs", DumpKind::Effects, damaged, " is not a QS6, QS7, QS8 dump-all file! "},
      {"cut.qbp", DumpKind::Program, cut, " file does not contain QS Programs "},
      {"zeros.bfx", DumpKind::Effects, noBlock, " file does not contain QS Effects "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.messages.clear();
    const fs::path path = write(c.name, c.bytes);
    EXPECT_FALSE(manager.Drop_File(c.list, path));
    ASSERT_EQ(ui.messages.size(), 1u);
    // rfind with position 0 matches only at the start, so the message must begin with the path and
    // the expected text and may carry more after it.
    EXPECT_EQ(ui.messages[0].rfind(path.string() + c.text, 0), 0u) << ui.messages[0];
    EXPECT_EQ(allLines(), before);
  }
  // LoadTOLib refuses even a program bank that is one byte short, giving the dump-all message, and
  // still changes no line.
  EXPECT_EQ(manager.LoadTOLib(write("short._qs", cut)), false);
  EXPECT_EQ(ui.messages.back(), (dir / "short._qs").string() + " is not a QS6, QS7, QS8 dump-all file! ");
  EXPECT_EQ(allLines(), before);
}

TEST_F(DumpAllManagerTest, TheUserBanksShowNamesAndNumberedEffects) {
  manager.Load_FromUserBanks();
  ASSERT_EQ(manager.lines(DumpKind::Effects).size(), 128u);
  EXPECT_EQ(manager.lines(DumpKind::Effects)[0], "00FX");
  EXPECT_EQ(manager.lines(DumpKind::Effects)[9], "09FX");
  EXPECT_EQ(manager.lines(DumpKind::Effects)[127], "127FX");
  EXPECT_EQ(manager.lines(DumpKind::Program)[0], session.banks().BankProgramNames(0, UserBank));
  EXPECT_EQ(manager.lines(DumpKind::Mix).size(), 100u);
  EXPECT_TRUE(manager.allComplete());
}

TEST_F(DumpAllManagerTest, DragsMoveInsideAListAndCopyFromABankOfTheSameKind) {
  ASSERT_TRUE(manager.Drop_File(DumpKind::Program, write("p.qbp", joined(bankOf(DumpKind::Program, 1)))));
  const std::vector<Bytes> original = manager.slots(DumpKind::Program);
  // Slot 5 dropped on slot 1: it goes there and 1..4 move down one.
  ASSERT_TRUE(manager.Move_Slots(DumpKind::Program, {5}, 1));
  EXPECT_EQ(manager.slots(DumpKind::Program)[1], original[5]);
  EXPECT_EQ(manager.slots(DumpKind::Program)[2], original[1]);
  EXPECT_EQ(manager.slots(DumpKind::Program)[6], original[6]);
  EXPECT_EQ(manager.lines(DumpKind::Program)[1], "01  S1-5      ");

  // Blocks from bank 9 stored in the user bank give the copy source known contents, named
  // S9-<slot>.
  ASSERT_TRUE(session.banks().storeBlock(DumpKind::Program, UserBank, bankOf(DumpKind::Program, 9)).ok());
  ASSERT_TRUE(session.banks().storeBlock(DumpKind::Mix, UserBank, bankOf(DumpKind::Mix, 9)).ok());
  const auto before = manager.lines(DumpKind::Program);
  struct Refusal {
    const char* name;
    DumpKind list;
    DumpKind items;
    std::vector<int> slots;
    int target;
    std::string text;
  };
  // Each refusal must leave the program lines as they were and the mix list empty. Three items
  // from slot 126 would need slot 128, one past the end.
  const Refusal refusals[] = {
      {"mixes on programs", DumpKind::Program, DumpKind::Mix, {0}, 3,
       "The Program Bank list takes only program items, not mix items."},
      {"past the end", DumpKind::Program, DumpKind::Program, {1, 2, 3}, 126,
       "The Program Bank list has no room for 3 items from slot 126: it ends at slot 127."},
      {"empty list", DumpKind::Mix, DumpKind::Mix, {0}, 0,
       "The Mix Bank list is empty: load a bank into it first."},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    ui.messages.clear();
    EXPECT_FALSE(manager.Copy_FromBank(r.list, r.items, UserBank, r.slots, r.target));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], r.text);
    EXPECT_EQ(manager.lines(DumpKind::Program), before);
    EXPECT_TRUE(manager.lines(DumpKind::Mix).empty());
  }
  // Two items from slot 126 fit exactly: user slot 10 lands on 126 and slot 11 on 127, which is
  // named S9-11.
  ASSERT_TRUE(manager.Copy_FromBank(DumpKind::Program, DumpKind::Program, UserBank, {10, 11}, 126));
  EXPECT_EQ(manager.slots(DumpKind::Program)[126], bankOf(DumpKind::Program, 9)[10]);
  EXPECT_EQ(manager.lines(DumpKind::Program)[127], "127  S9-11     ");
}

TEST_F(DumpAllManagerTest, TheImageIsSavedWholeWithItsOwnGlobalData) {
  const Bytes file = joined({joined(bankOf(DumpKind::Program, 1)), joined(bankOf(DumpKind::Effects, 3)),
                             joined(bankOf(DumpKind::Mix, 2)), globalDump(0x07)});
  // The saved file must equal the input, so the block order (program, effects, mix, global) and
  // the global mark 0x07 both come back unchanged.
  ASSERT_TRUE(manager.LoadTOLib(write("in._qs", file)));
  ui.chosenFile = dir / "out._qs";
  ASSERT_TRUE(manager.Save_DumpAllFile());
  EXPECT_EQ(test::fileBytes(dir / "out._qs"), file);
}

}  // namespace
}  // namespace pw
