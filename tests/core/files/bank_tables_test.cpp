/*
 * Tests BankTables, which holds per bank the program, effects and mix dumps with their names and
 * mirrors each bank in a 79479-byte cache file named like qs12bank.dat. It also tests the
 * bank_cache functions that turn dump lists into that image and back. A bank's cache is read on
 * its first Open_BankCache and then kept in memory; a missing, wrong-length or partly damaged
 * cache gives defaults for what cannot be read. setSlot and storeAndUpdateCache refuse dumps of
 * the wrong kind, size, slot or bank. Failed writes are simulated with ScopedWriteFault.
 */
#include <gtest/gtest.h>

#include "core/files/bank_cache.h"
#include "core/files/bank_tables.h"
#include "core/files/dump_all.h"
#include "files_test_support.h"
#include "support/test_paths.h"
#include "support/write_faults.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::joined;

// The image a fresh cache gets: 128 default programs, 128 default effects, 100 default mixes and
// the default global dump, 79479 bytes in all.
Bytes defaultImage() {
  return joined({joined(std::vector<Bytes>(128, DefaultProgramDump())),
                 joined(std::vector<Bytes>(128, DefaultEffectsDump())),
                 joined(std::vector<Bytes>(100, DefaultMixDump())), DefaultGlobalDump()});
}

// Bank 12 has no cache file yet, so opening it writes defaultImage() under the fresh folder and
// fills the tables from it. Bank 11 was never opened and still returns an empty dump.
TEST(BankTables, ANeverUsedCardBankCacheIsCreatedWithDefaults) {
  const fs::path dir = test::freshTempDir("cache-new") / "patchwright";
  BankTables tables(dir);
  EXPECT_FALSE(tables.BankCacheLoaded(Bank(12)));
  ASSERT_TRUE(tables.Open_BankCache(Bank(12)));
  EXPECT_TRUE(tables.BankCacheLoaded(Bank(12)));
  EXPECT_EQ(tables.cacheFile(Bank(12)), dir / "qs12bank.dat");
  const Bytes file = test::fileBytes(dir / "qs12bank.dat");
  EXPECT_EQ(file.size(), 79479u);
  EXPECT_EQ(file, defaultImage());
  EXPECT_EQ(tables.BankProgramNames(127, Bank(12)), Program_Name(DefaultProgramDump()));
  EXPECT_EQ(tables.BankMixNames(99, Bank(12)), Mix_Name(DefaultMixDump()));
  EXPECT_EQ(tables.BankEffects(0, Bank(12)), DefaultEffectsDump());
  // Other banks stay unread.
  EXPECT_TRUE(tables.BankPrograms(0, Bank(11)).empty());
}

// Names come back as the dumps' padded 10-character names, such as S4-17 followed by five spaces.
// After the file is overwritten with defaults, a second Open_BankCache still returns the first
// content, because a loaded bank is not reread.
TEST(BankTables, ACacheIsReadOncePerRunAndKeepsItsMessages) {
  const fs::path dir = test::freshTempDir("cache-read");
  const auto programs = test::bankOf(DumpKind::Program, 4);
  const auto effects = test::bankOf(DumpKind::Effects, 5);
  const auto mixes = test::bankOf(DumpKind::Mix, 6);
  test::writeFile(dir / "qs0bank.dat", joined({joined(programs), joined(effects), joined(mixes), DefaultGlobalDump()}));
  BankTables tables(dir);
  ASSERT_TRUE(tables.Open_BankCache(Bank(0)));
  EXPECT_EQ(tables.BankPrograms(17, Bank(0)), programs[17]);
  EXPECT_EQ(tables.BankProgramNames(17, Bank(0)), "S4-17     ");
  EXPECT_EQ(tables.BankMixNames(99, Bank(0)), "S6-99     ");
  EXPECT_EQ(tables.BankEffects(127, Bank(0)), effects[127]);
  // Changing the file does not change the tables until the next run.
  test::writeFile(dir / "qs0bank.dat", defaultImage());
  ASSERT_TRUE(tables.Open_BankCache(Bank(0)));
  EXPECT_EQ(tables.BankPrograms(17, Bank(0)), programs[17]);
}

// For banks 1 to 4 the names come from the ModelTables passed to applyPresetNames, whatever dumps
// the cache holds. setProgram replaces the dump in slot 5, yet the name shown stays the preset
// one.
TEST(BankTables, PresetBanksTakeTheirNamesFromTheModelNotFromTheCache) {
  const fs::path dir = test::freshTempDir("cache-preset");
  ModelTables model;
  model.model = 0;
  for (int b = 1; b <= 4; ++b) {
    for (int s = 0; s < 128; ++s)
      model.PresetProgramNames[b][s] = "Preset" + std::to_string(b) + "/" + std::to_string(s);
    for (int s = 0; s < 100; ++s) model.PresetMixNames[b][s] = "PMix" + std::to_string(b) + "/" + std::to_string(s);
  }
  BankTables tables(dir);
  tables.applyPresetNames(model);
  test::writeFile(dir / "qs2bank.dat",
                  joined({joined(test::bankOf(DumpKind::Program)), joined(test::bankOf(DumpKind::Effects)),
                          joined(test::bankOf(DumpKind::Mix)), DefaultGlobalDump()}));
  ASSERT_TRUE(tables.Open_BankCache(Bank(2)));
  EXPECT_EQ(tables.BankProgramNames(5, Bank(2)), "Preset2/5");
  EXPECT_EQ(tables.BankMixNames(7, Bank(2)), "PMix2/7");
  ASSERT_TRUE(tables.setProgram(Bank(2), 5, test::namedProgram("Other")));
  EXPECT_EQ(tables.BankProgramNames(5, Bank(2)), "Preset2/5");
  EXPECT_EQ(Program_Name(tables.BankPrograms(5, Bank(2))), "Other     ");
}

// 52224 + 83 * 3 + 20 is byte 20 of effects slot 3. An F7 there ends that dump early, so the whole
// effects block falls back to defaults while programs and mixes (seed 0, hence S0-0) load as
// written.
TEST(BankTables, AnUnreadableBlockGetsDefaultsAndTheOthersAreKept) {
  const fs::path dir = test::freshTempDir("cache-partial");
  const auto programs = test::bankOf(DumpKind::Program, 1);
  Bytes file = joined({joined(programs), joined(test::bankOf(DumpKind::Effects)), joined(test::bankOf(DumpKind::Mix)),
                       DefaultGlobalDump()});
  file[52224 + 83 * 3 + 20] = 0xF7;  // effects 3 cut short
  test::writeFile(dir / "qs5bank.dat", file);
  BankTables tables(dir);
  ASSERT_TRUE(tables.Open_BankCache(Bank(5)));
  EXPECT_EQ(tables.BankPrograms(3, Bank(5)), programs[3]);
  for (int s = 0; s < 128; ++s) ASSERT_EQ(tables.BankEffects(s, Bank(5)), DefaultEffectsDump());
  EXPECT_EQ(tables.BankMixNames(0, Bank(5)), "S0-0      ");
}

// A 1000-byte cache is not read at all; opening overwrites it with defaultImage().
TEST(BankTables, CacheFilesOfAnotherLengthAreReplacedByDefaults) {
  const fs::path dir = test::freshTempDir("cache-wrong");
  test::writeFile(dir / "qs3bank.dat", Bytes(1000, 0x41));
  BankTables tables(dir);
  ASSERT_TRUE(tables.Open_BankCache(Bank(3)));
  EXPECT_EQ(test::fileBytes(dir / "qs3bank.dat"), defaultImage());
}

// Each case is one refusal: a mix where a program belongs, a program one byte short, mix slot 100
// past the last mix slot 99, bank 21, and a global dump. Refusing bank 21 must not leave a loaded
// cache for it.
TEST(BankTables, StoringRefusesWhatIsNotADumpOfTheKind) {
  BankTables tables(test::freshTempDir("cache-store"));
  struct Case {
    const char* name;
    DumpKind kind;
    int bank, slot;
    Bytes dump;
  } cases[] = {
      {"mix into programs", DumpKind::Program, 0, 0, DefaultMixDump()},
      {"short program", DumpKind::Program, 0, 0, Bytes(DefaultProgramDump().begin(), DefaultProgramDump().end() - 1)},
      {"slot 100 of mixes", DumpKind::Mix, 0, 100, DefaultMixDump()},
      {"bank 21", DumpKind::Effects, 21, 0, DefaultEffectsDump()},
      {"global", DumpKind::Global, 0, 0, DefaultGlobalDump()},
  };
  for (const auto& c : cases) EXPECT_FALSE(tables.setSlot(c.kind, Bank(c.bank), c.slot, c.dump)) << c.name;
  EXPECT_FALSE(tables.BankCacheLoaded(Bank(21)));
}

// Each store rewrites one record at its offset: program 9 at 408 * 9 = 3672, effects 127 at 52224
// + 83 * 127 = 62765, mix 42 at 62848 + 166 * 42 = 69820. expected accumulates the changes, so
// each check also covers the earlier ones.
TEST(BankTables, ASlotUpdateReplacesOnlyThatRecordInTheCache) {
  const fs::path dir = test::freshTempDir("cache-slot");
  BankTables tables(dir);
  ASSERT_TRUE(tables.Open_BankCache(Bank(0)));
  struct Case {
    DumpKind kind;
    int slot;
    Bytes dump;
    std::size_t offset;
  } cases[] = {
      {DumpKind::Program, 9, test::namedProgram("Nine", 9), 408 * 9},
      {DumpKind::Effects, 127, test::markedEffects(3, 127), 52224 + 83 * 127},
      {DumpKind::Mix, 42, test::namedMix("FortyTwo", 42), 62848 + 166 * 42},
  };
  Bytes expected = defaultImage();
  for (const auto& c : cases) {
    ASSERT_TRUE(tables.storeAndUpdateCache(c.kind, Bank(0), c.slot, c.dump));
    std::copy(c.dump.begin(), c.dump.end(), expected.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_EQ(test::fileBytes(tables.cacheFile(Bank(0))), expected);
  }
  EXPECT_EQ(tables.BankProgramNames(9, Bank(0)), "Nine      ");
  EXPECT_EQ(tables.BankMixNames(42, Bank(0)), "FortyTwo  ");
}

// The cache holds mixes, global, programs and effects in that order, and storeAndUpdateCache runs
// without an earlier Open_BankCache. The file is then rewritten whole in our layout: parseDumpAll
// finds the new program 0 and the old rest, and the effects block sits at 52224 as in
// defaultImage().
TEST(BankTables, ASlotUpdateOfACacheInAnotherLayoutWritesTheWholeCache) {
  const fs::path dir = test::freshTempDir("cache-foreign");
  const auto programs = test::bankOf(DumpKind::Program, 1);
  const auto effects = test::bankOf(DumpKind::Effects, 2);
  const auto mixes = test::bankOf(DumpKind::Mix, 3);
  test::writeFile(dir / "qs0bank.dat", joined({joined(mixes), DefaultGlobalDump(), joined(programs), joined(effects)}));
  BankTables tables(dir);
  ASSERT_TRUE(tables.storeAndUpdateCache(DumpKind::Program, Bank(0), 0, test::namedProgram("New")));
  auto reread = parseDumpAll(test::fileBytes(dir / "qs0bank.dat"));
  ASSERT_TRUE(reread) << reread.reason;
  EXPECT_EQ(Program_Name(reread->programs[0]), "New       ");
  EXPECT_EQ(reread->programs[1], programs[1]);
  EXPECT_EQ(reread->mixes, mixes);
  EXPECT_EQ(reread->effects, effects);
  EXPECT_EQ(findBlock(test::fileBytes(dir / "qs0bank.dat"), DumpKind::Effects), 52224u);
}

// bankCacheImage joins the three lists with the default global dump and readBankCache reverses it.
// bankCacheOffset(kind, slot) gives where a slot's record starts, so the bytes between mix 7 and
// mix 8 are exactly mixes[7].
TEST(BankCache, BytesReadBackToTheSlotsTheyWereWrittenFrom) {
  const auto programs = test::bankOf(DumpKind::Program, 4);
  const auto effects = test::bankOf(DumpKind::Effects, 5);
  const auto mixes = test::bankOf(DumpKind::Mix, 6);
  const std::optional<Bytes> image = bankCacheImage({programs, effects, mixes});
  ASSERT_TRUE(image);
  EXPECT_EQ(*image, joined({joined(programs), joined(effects), joined(mixes), DefaultGlobalDump()}));
  EXPECT_TRUE(hasBankCacheLayout(*image));
  const FileRead<DumpAllContents> back = readBankCache(*image);
  ASSERT_TRUE(back) << back.reason;
  EXPECT_EQ(back->programs, programs);
  EXPECT_EQ(back->effects, effects);
  EXPECT_EQ(back->mixes, mixes);
  EXPECT_EQ(Bytes(image->begin() + std::ptrdiff_t(bankCacheOffset(DumpKind::Mix, 7)),
                  image->begin() + std::ptrdiff_t(bankCacheOffset(DumpKind::Mix, 8))),
            mixes[7]);

  // A damaged block gives the defaults, the others are kept; another length is no cache at all.
  Bytes damaged = *image;
  // 0x90 has its high bit set, a status byte inside effects 3, so only the effects block turns to
  // defaults.
  damaged[bankCacheOffset(DumpKind::Effects, 3) + 10] = 0x90;
  const FileRead<DumpAllContents> partly = readBankCache(damaged);
  ASSERT_TRUE(partly);
  EXPECT_EQ(partly->effects, std::vector<Bytes>(128, DefaultEffectsDump()));
  EXPECT_EQ(partly->programs, programs);
  // One byte short of 79479 is refused outright, and the reason names the file and its length.
  const FileRead<DumpAllContents> shorter = readBankCache(ByteView(*image).first(79478), "qs3bank.dat");
  EXPECT_FALSE(shorter);
  EXPECT_NE(shorter.reason.find("qs3bank.dat: it has 79478 bytes"), std::string::npos) << shorter.reason;
  // 99 mixes instead of 100 give no image.
  EXPECT_FALSE(bankCacheImage({programs, effects, std::span(mixes).first(99)}));
}

// For each fault in test::WriteFaults, both a full write and a slot update of bank 0 must fail and
// name qs0bank.dat. A new bank 6 whose cache cannot be made reports false but still gets default
// tables. After all the faults, the old cache bytes are intact and dir holds only that file.
TEST(BankTables, AFailedCacheWriteKeepsThePreviousFileAndIsReported) {
  const fs::path dir = test::freshTempDir("cache-fail");
  BankTables tables(dir);
  ASSERT_TRUE(tables.Open_BankCache(Bank(0)));
  const Bytes before = test::fileBytes(tables.cacheFile(Bank(0)));
  // setProgram changes only the tables, so the file on disk still equals before when the faulty
  // writes are tried.
  ASSERT_TRUE(tables.setProgram(Bank(0), 1, test::namedProgram("Lost")));
  for (const auto& fault : test::WriteFaults) {
    SCOPED_TRACE(fault.name);
    // The fault lasts to the end of this iteration, covering all three operations below.
    const ScopedWriteFault failing(fault.step, fault.error);
    const FileStatus whole = tables.Write_BankCache(Bank(0));
    EXPECT_FALSE(whole);
    EXPECT_NE(whole.reason.find("qs0bank.dat"), std::string::npos) << whole.reason;
    const FileStatus slot = tables.Update_BankCacheSlot(DumpKind::Program, Bank(0), 1);
    EXPECT_FALSE(slot);
    EXPECT_NE(slot.reason.find("qs0bank.dat"), std::string::npos) << slot.reason;
    // A new card bank whose cache cannot be made: the tables are filled, the failure reported.
    BankTables fresh(test::freshTempDir("cache-new"));
    EXPECT_FALSE(fresh.Open_BankCache(Bank(6)));
    EXPECT_EQ(fresh.BankPrograms(0, Bank(6)), DefaultProgramDump());
    EXPECT_EQ(fresh.BankMixNames(99, Bank(6)), Mix_Name(DefaultMixDump()));
  }
  EXPECT_EQ(test::fileBytes(tables.cacheFile(Bank(0))), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left behind
}

}  // namespace
}  // namespace pw
