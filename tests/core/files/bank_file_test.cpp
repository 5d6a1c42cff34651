/*
 * Tests loading program, effects and mix banks and dump-all files into a BankTables, each test
 * writing its input under a fresh temporary folder. Banks builds one bank of each kind with
 * distinct content. expectBank compares every slot and name a table holds for a bank against that
 * content. checkBankFile is exercised alone for its length and bank checks. The Load_ functions
 * are tested for where the data lands, including the bank's cache file, and for refusals that
 * leave the tables and the cache untouched. The last test fixes the wording of the status
 * messages.
 */
#include <gtest/gtest.h>

#include "core/files/bank_file.h"
#include "files_test_support.h"
#include "support/test_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::joined;

struct Banks {
  // Seeds 1, 2 and 3 put different names or marks into each kind, so a block read into the wrong
  // table fails the comparison.
  std::vector<Bytes> programs = test::bankOf(DumpKind::Program, 1);
  std::vector<Bytes> effects = test::bankOf(DumpKind::Effects, 2);
  std::vector<Bytes> mixes = test::bankOf(DumpKind::Mix, 3);
  // Programs, effects, mixes, then the default global dump: 52224 + 10624 + 16600 + 31 = 79479
  // bytes, the layout a loaded bank's cache file is expected to hold.
  Bytes ours() const { return joined({joined(programs), joined(effects), joined(mixes), DefaultGlobalDump()}); }
  // As other software may write them: mixes, global, programs, effects.
  Bytes otherOrder() const { return joined({joined(mixes), DefaultGlobalDump(), joined(programs), joined(effects)}); }
};

// Compares 128 program and effects slots and 100 mix slots, with names taken through Program_Name
// and Mix_Name of the expected dumps, and stops at the first slot that differs.
void expectBank(const BankTables& t, Bank bank, const Banks& b) {
  for (int s = 0; s < 128; ++s) {
    ASSERT_EQ(t.BankPrograms(s, bank), b.programs[s]) << "program " << s;
    ASSERT_EQ(t.BankProgramNames(s, bank), Program_Name(b.programs[s]));
    ASSERT_EQ(t.BankEffects(s, bank), b.effects[s]) << "effects " << s;
  }
  for (int s = 0; s < 100; ++s) {
    ASSERT_EQ(t.BankMixes(s, bank), b.mixes[s]) << "mix " << s;
    ASSERT_EQ(t.BankMixNames(s, bank), Mix_Name(b.mixes[s]));
  }
}

// Every file is all zeros, so only the length can decide. 52224 is a program bank and 79479 a
// dump-all, which also carries mixes (16600) and effects (10624). Any other length for a kind is
// refused with the path followed by the quoted text.
TEST(BankFile, CheckTakesBankAndDumpAllLengthsOnly) {
  const fs::path dir = test::freshTempDir("bank-check");
  struct Case {
    BankKind kind;
    std::size_t length;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {BankKind::Programs, 52224, nullptr},
      {BankKind::Programs, 79479, nullptr},
      {BankKind::Programs, 52225, " file does not contain QS Program Bank "},
      {BankKind::Mixes, 16600, nullptr},
      {BankKind::Mixes, 10624, " file does not contain QS Mix Bank "},
      {BankKind::Effects, 10624, nullptr},
      {BankKind::Effects, 16600, " file does not contain QS Effect Bank "},
      {BankKind::All, 79479, nullptr},
      {BankKind::All, 52224, " file is not a QS ALL Banks file "},
  };
  for (const auto& c : cases) {
    const fs::path file = dir / ("f" + std::to_string(c.length) + ".syx");
    test::writeFile(file, Bytes(c.length, 0));
    // Bank(0) is outside banks 1 to 4, which the next test shows are refused whatever the file
    // holds.
    FileStatus s = checkBankFile(c.kind, file, Bank(0));
    if (!c.refusal)
      EXPECT_TRUE(s) << c.length << ": " << s.reason;
    else
      EXPECT_EQ(s.reason, file.string() + c.refusal);
  }
}

// b.qbp holds a valid program bank, yet banks 1 to 4 are all refused with the same message, and a
// load into bank 2 fails and leaves its cache unread.
TEST(BankFile, PresetBanksAreRefusedForLoading) {
  const fs::path dir = test::freshTempDir("bank-preset");
  test::writeFile(dir / "b.qbp", joined(test::bankOf(DumpKind::Program)));
  for (int bank : {1, 2, 3, 4}) {
    FileStatus s = checkBankFile(BankKind::Programs, dir / "b.qbp", Bank(bank));
    EXPECT_EQ(s.reason, "Select User or Card Bank to load from file!");
  }
  BankTables tables(dir);
  EXPECT_FALSE(Load_ProgramBankFile(tables, dir / "b.qbp", Bank(2)));
  EXPECT_FALSE(tables.BankCacheLoaded(Bank(2)));
}

// Each kind loads from its own file under a different extension. After the three loads, bank 7's
// cache file holds all of them in the layout of ours().
TEST(BankFile, ABankSyxLoadsIntoTheBankAndItsCache) {
  const fs::path dir = test::freshTempDir("bank-load");
  Banks b;
  test::writeFile(dir / "progs.syx", joined(b.programs));
  test::writeFile(dir / "fx.bfx", joined(b.effects));
  test::writeFile(dir / "mixes.qbm", joined(b.mixes));
  BankTables tables(dir / "cache");
  ASSERT_TRUE(Load_ProgramBankFile(tables, dir / "progs.syx", Bank(7)));
  ASSERT_TRUE(Load_EffectsBankFile(tables, dir / "fx.bfx", Bank(7)));
  ASSERT_TRUE(Load_MixBankFile(tables, dir / "mixes.qbm", Bank(7)));
  expectBank(tables, Bank(7), b);
  EXPECT_EQ(test::fileBytes(tables.cacheFile(Bank(7))), b.ours());
}

// ours._qs has our block order and theirs.syx the order of otherOrder(), and both must fill all
// three tables. The single-kind loaders then pick their block out of the same dump-all file, here
// in mix, effects, program order.
TEST(BankFile, DumpAllFilesLoadAllThreeWhateverTheBlockOrder) {
  const fs::path dir = test::freshTempDir("bank-all");
  Banks b;
  test::writeFile(dir / "ours._qs", b.ours());
  test::writeFile(dir / "theirs.syx", b.otherOrder());
  for (const char* name : {"ours._qs", "theirs.syx"}) {
    // dir / name binds before +=, so the cache path is for example ours._qs.cache, separate for
    // each file and each BankTables.
    BankTables tables(dir / name += ".cache");
    ASSERT_TRUE(Load_AllBanksFile(tables, dir / name, Bank(0))) << name;
    expectBank(tables, Bank(0), b);
    BankTables one(dir / name += ".one");
    ASSERT_TRUE(Load_MixBankFile(one, dir / name, Bank(5)));
    ASSERT_TRUE(Load_EffectsBankFile(one, dir / name, Bank(5)));
    ASSERT_TRUE(Load_ProgramBankFile(one, dir / name, Bank(5)));
    expectBank(one, Bank(5), b);
  }
}

// Blocks are read by position even when their first dump carries an edit-dump opcode, 0x02 for a
// program or 0x08 for effects. expectBank compares against the readdressed dumps, so that opcode
// comes back as stored.
TEST(BankFile, EditDumpsAndMixedOpcodesStillLoadByPosition) {
  const fs::path dir = test::freshTempDir("bank-edit");
  Banks b;
  b.programs[0] = readdress(b.programs[0], 0x02, 0);  // an edit dump first: the block starts all the same
  b.effects[0] = readdress(b.effects[0], 0x08, 0);
  test::writeFile(dir / "all._qs", b.ours());
  BankTables tables(dir);
  ASSERT_TRUE(Load_AllBanksFile(tables, dir / "all._qs", Bank(0)));
  expectBank(tables, Bank(0), b);
}

// Every case must fail with a reason containing its text. Bank 9's tables and cache file must stay
// as Open_BankCache made them: program 40 and mix 0 remain the default dumps and the cache bytes
// are unchanged.
TEST(BankFile, MalformedFilesAreRefusedAndChangeNothing) {
  const fs::path dir = test::freshTempDir("bank-bad");
  Banks b;
  Bytes cut = b.ours();
  // 408 * 40 + 100 = 16420 is byte 100 of program 40, which starts at offset 16320.
  cut[408 * 40 + 100] = 0xF0;  // a status byte inside program 40
  Bytes noMixes = b.ours();
  // From offset 62848 = 52224 + 10624, byte 5 of each of the 100 mixes, the opcode, is set to
  // 0x06, the opcode markedEffects gives effects dumps, so no mix block is found.
  for (std::size_t s = 0; s < 100; ++s) noMixes[62848 + 166 * s + 5] = 0x06;
  // Dropping the first byte and padding with F7 keeps the length at 52224 but moves the next
  // program's start to offset 407, so a bank starting there runs past the end.
  Bytes shiftedBank = joined(b.programs);
  shiftedBank.erase(shiftedBank.begin());
  shiftedBank.push_back(0xF7);
  struct Case {
    const char* name;
    BankKind kind;
    Bytes bytes;
    const char* reasonPart;
  } cases[] = {
      {"52225 bytes", BankKind::Programs, test::joined({joined(b.programs), Bytes{0}}),
       " file does not contain QS Program Bank "},
      {"garbage of bank length", BankKind::Programs, Bytes(52224, 'x'), "it holds no program bank"},
      {"shifted by a byte", BankKind::Programs, shiftedBank,
       "the program bank that starts at offset 407 runs past the end"},
      {"status byte in a program", BankKind::All, cut, "program 40 at offset 16320 is not one"},
      {"mix block of effects", BankKind::Mixes, noMixes, "it holds no mix bank"},
      {"zeros of dump-all length", BankKind::Programs, Bytes(79479, 0), "it holds no program bank"},
  };
  for (const auto& c : cases) {
    const fs::path file = dir / (std::string(c.name) + ".syx");
    test::writeFile(file, c.bytes);
    // A new BankTables opens bank 9 afresh for each case in the same cache folder.
    BankTables tables(dir / "cache");
    ASSERT_TRUE(tables.Open_BankCache(Bank(9)));
    const Bytes cacheBefore = test::fileBytes(tables.cacheFile(Bank(9)));
    // Kinds other than All and Mixes go to the program loader, which is what every remaining case
    // expects.
    FileStatus s = c.kind == BankKind::All     ? Load_AllBanksFile(tables, file, Bank(9))
                   : c.kind == BankKind::Mixes ? Load_MixBankFile(tables, file, Bank(9))
                                               : Load_ProgramBankFile(tables, file, Bank(9));
    EXPECT_FALSE(s) << c.name;
    EXPECT_NE(s.reason.find(c.reasonPart), std::string::npos) << c.name << ": " << s.reason;
    EXPECT_EQ(tables.BankPrograms(40, Bank(9)), DefaultProgramDump()) << c.name;
    EXPECT_EQ(tables.BankMixes(0, Bank(9)), DefaultMixDump()) << c.name;
    EXPECT_EQ(test::fileBytes(tables.cacheFile(Bank(9))), cacheBefore) << c.name;
  }
}

// The program, mix and effects lines keep their leading space and the path as given; the all-banks
// message names the bank number.
TEST(BankFile, StatusTexts) {
  EXPECT_EQ(loadedBankStatus(BankKind::Programs, "/a/b.qbp"), " Loaded Program Bank from - /a/b.qbp");
  EXPECT_EQ(loadedBankStatus(BankKind::Mixes, "/a/b.qbm"), " Loaded MIX Bank from - /a/b.qbm");
  EXPECT_EQ(loadedBankStatus(BankKind::Effects, "/a/b.bfx"), " Loaded FX Bank from - /a/b.bfx");
  EXPECT_EQ(loadedAllBanksMessage(Bank(5)), "Loaded: Mix, Program and FX banks to Banks 5");
}

}  // namespace
}  // namespace pw
