/*
 * Runs the save flows for program, mix, effects and dump-all files against real files in fresh
 * temporary folders. A ScriptedUi supplies the chosen path and the answers to the flows'
 * questions, and records every message, question and dialog request. Each test reads the written
 * bytes back record by record, checking the renumbered header bytes, the unchanged payload and any
 * default filler. It then loads the file again through the matching library or bank loader.
 * Failing writes are injected with ScopedWriteFault to check that the previous file survives and
 * that the failure is shown to the user.
 */
#include <gtest/gtest.h>

#include "core/files/bank_file.h"
#include "core/files/bank_save.h"
#include "core/files/files_test_support.h"
#include "core/files/library_file.h"
#include "session/file_flows/save_flows.h"
#include "session/scripted_ui.h"
#include "support/test_paths.h"
#include "support/write_faults.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::joined;

// Returns the byte at offset 6 of record `index` in a file of fixed-length records; the checks
// below treat that byte as the record's slot number, e.g. index 3 with length 408 reads
// file[1230].
Byte numberAt(const Bytes& file, std::size_t index, std::size_t length) { return file[index * length + 6]; }

// A library save of 130 programs asks nothing and keeps all 130 records rather than cutting at a
// bank's 128; the chosen folder is remembered in folders.bankFiles for the next dialog.
TEST(BankSave, AProgramListKeepsEveryItemUnderALibraryName) {
  const fs::path dir = test::freshTempDir("save-qlp");
  test::ScriptedUi ui;
  FileFolders folders;
  ui.choices.push_back(dir / "lib.qlp");
  const auto list = test::programList(130);
  SaveOutcome out = Save_ProgramsFile(ui, folders, "", FirstFilter::Library, list);
  ASSERT_TRUE(out.saved()) << out.reason;
  EXPECT_TRUE(ui.questions.empty());
  const Bytes file = test::fileBytes(dir / "lib.qlp");
  // Every record is 408 bytes, so 130 items give 53040 bytes with no header or filler.
  ASSERT_EQ(file.size(), 130u * 408u);
  auto reread = Load_ProgramLibraryFile(dir / "lib.qlp");
  ASSERT_TRUE(reread) << reread.reason;
  EXPECT_EQ(reread->items.size(), 130u);
  EXPECT_EQ(folders.bankFiles, dir);
  // Renumbered by position through the last slot of a bank (so the 128th is addressed to slot 127, not to
  // whatever slot it carried), then left as they were.
  for (std::size_t i = 0; i < 128; ++i) ASSERT_EQ(numberAt(file, i, 408), i);
  // Item 129 keeps the number it was built with, expected here as (50 + 129) & 0x7F = 179 & 127 =
  // 51.
  EXPECT_EQ(numberAt(file, 129, 408), Byte((50 + 129) & 0x7F));
  // Names come back padded with spaces to ten characters.
  EXPECT_EQ(reread->names[129], "Prog 129  ");
}

// One bank save: which kind is saved, how many items, the file name typed in the dialog, the
// answer to the question and the exact question text.
struct BankCase {
  const char* name;
  DumpKind kind;
  std::size_t items;
  const char* fileName;
  bool answer;
  std::string question;  // empty: none asked
  // Expected file size; each bank size is a whole bank, 52224 = 128 × 408 for programs, 16600 =
  // 100 × 166 for mixes and 10624 = 128 × 83 for effects.
  std::size_t written;   // 0: nothing written
};

// With the Bank filter, any count other than a full bank asks one question, and a cancelled answer
// writes nothing. When the question is accepted, the file holds exactly one bank: extra items are
// cut and missing ones are filled with default dumps.
TEST(BankSave, BankNamesAskBeforePaddingOrCutting) {
  const BankCase cases[] = {
      {"130 programs as qbp", DumpKind::Program, 130, "b.qbp", true,
       "Only first 128 programs will be saved in this file!\r\nYou selected Save as Bank or SYX option!", 52224},
      {"130 programs, cancelled", DumpKind::Program, 130, "b.QBP", false,
       "Only first 128 programs will be saved in this file!\r\nYou selected Save as Bank or SYX option!", 0},
      {"5 programs as syx", DumpKind::Program, 5, "b.syx", true,
       "Initial programs will be added to complete Program Bank!\r\nYou selected Save as Bank or SYX option!", 52224},
      {"128 programs", DumpKind::Program, 128, "b.qbp", true, "", 52224},
      {"3 mixes", DumpKind::Mix, 3, "m.qbm", true,
       "Initial Mixes will be added to complete Program Bank!\r\nYou selected Save as Bank or  SYX option!", 16600},
      {"101 mixes", DumpKind::Mix, 101, "m.syx", true,
       "Only first 100 Mixes will be saved in this file!\r\nYou selected Save as Bank or  SYX option!", 16600},
      {"2 effects", DumpKind::Effects, 2, "e.bfx", true,
       "Initial Effects will be added to complete Program Bank!\r\nYou selected Save as Bank or  SYX option!", 10624},
      {"129 effects", DumpKind::Effects, 129, "e.bfx", true,
       "Only first 128 programs will be saved in this file!\r\nYou selected Save as Bank or SYX option!", 10624},
  };
  for (const auto& c : cases) {
    const fs::path dir = test::freshTempDir("save-bank");
    std::vector<Bytes> list;
    for (std::size_t i = 0; i < c.items; ++i) {
      // Numbers start at 60 so that a renumbered record differs visibly from the number it
      // carried, e.g. item 70 carries (70 + 60) & 0x7F = 2.
      const auto n = static_cast<Byte>((i + 60) & 0x7F);
      list.push_back(c.kind == DumpKind::Program ? test::namedProgram("P" + std::to_string(i), n)
                     : c.kind == DumpKind::Mix   ? test::namedMix("M" + std::to_string(i), n)
                                                 : test::markedEffects(static_cast<Byte>(i), n));
    }
    test::ScriptedUi ui;
    FileFolders folders;
    ui.choices.push_back(dir / c.fileName);
    ui.answers.push_back(c.answer);
    SaveOutcome out = Save_ItemsFile(ui, folders, c.kind, "", FirstFilter::Bank, list);
    if (c.question.empty()) {
      EXPECT_TRUE(ui.questions.empty()) << c.name;
    } else {
      ASSERT_EQ(ui.questions.size(), 1u) << c.name;
      EXPECT_EQ(ui.questions[0], c.question) << c.name;
    }
    if (!c.written) {
      EXPECT_FALSE(out.saved()) << c.name;
      EXPECT_FALSE(fs::exists(dir / c.fileName)) << c.name;
      continue;
    }
    ASSERT_TRUE(out.saved()) << c.name << ": " << out.reason;
    const Bytes file = test::fileBytes(dir / c.fileName);
    ASSERT_EQ(file.size(), c.written) << c.name;
    const std::size_t length = dumpLength(c.kind);
    // Items actually in the file: 5 programs give min(5, 128) = 5 with 123 fillers after them,
    // while 130 programs give min(130, 128) = 128.
    const std::size_t kept = std::min(c.items, c.written / length);
    // Only the first `renumbered` records get the user opcode in byte 5 and their position in byte
    // 6; records past that point keep their own header bytes.
    const std::size_t renumbered = saveTraits(c.kind).renumbered;
    for (std::size_t i = 0; i < kept; ++i) {
      const ByteView record(file.data() + i * length, length);
      const Bytes& item = list[i];
      // The payload from byte 7 onward must match the item unchanged; only the header bytes 5 and
      // 6 may be rewritten.
      ASSERT_TRUE(std::equal(record.begin() + 7, record.end(), item.begin() + 7)) << c.name << " item " << i;
      ASSERT_EQ(record[5], i < renumbered ? userOpcodeOf(c.kind) : item[5]) << c.name << " item " << i;
      ASSERT_EQ(record[6], i < renumbered ? Byte(i) : item[6]) << c.name << " item " << i;
    }
    // Slots past the kept items must hold the kind's default dump byte for byte.
    for (std::size_t i = kept; i < c.written / length; ++i)
      ASSERT_TRUE(std::equal(defaultDump(c.kind).begin(), defaultDump(c.kind).end(), file.begin() + i * length))
          << c.name << " filler " << i;
    // What was written loads again as a bank.
    BankTables tables(dir / "cache");
    // The bank loader is picked by the saved kind. Loading into Bank(0) shows the file is accepted
    // as a whole bank of that kind.
    const BankKind bankKind = c.kind == DumpKind::Program ? BankKind::Programs
                              : c.kind == DumpKind::Mix   ? BankKind::Mixes
                                                          : BankKind::Effects;
    FileStatus loaded = bankKind == BankKind::Programs ? Load_ProgramBankFile(tables, dir / c.fileName, Bank(0))
                        : bankKind == BankKind::Mixes  ? Load_MixBankFile(tables, dir / c.fileName, Bank(0))
                                                       : Load_EffectsBankFile(tables, dir / c.fileName, Bank(0));
    EXPECT_TRUE(loaded) << c.name << ": " << loaded.reason;
  }
}

// The filter list depends only on the kind and the first filter, and "All files" always comes
// last. The dialog for a mix save carries its title, the suggested file name, the remembered bank
// folder and an overwrite confirmation.
TEST(BankSave, FiltersComeInTheOrderOfTheFirstFilter) {
  using F = std::vector<std::pair<std::string, std::string>>;
  const std::pair<std::string, std::string> all{"All files (*.*)", "*.*"};
  EXPECT_EQ(saveFilters(DumpKind::Program, FirstFilter::Bank), (F{{"QS Program Bank(*.qbp)", "*.qbp"},
                                                                  {"Programs Library (*.qlp)", "*.qlp"},
                                                                  {"Sysex bank(*.syx)", "*.syx"},
                                                                  all}));
  EXPECT_EQ(
      saveFilters(DumpKind::Mix, FirstFilter::Library),
      (F{{"QS Mix Library(*.qlm)", "*.qlm"}, {"QS Mix Bank(*.qbm)", "*.qbm"}, {"Sysex bank(*.syx)", "*.syx"}, all}));
  EXPECT_EQ(
      saveFilters(DumpKind::Effects, FirstFilter::SysEx),
      (F{{"Sysex Bank(*.syx)", "*.syx"}, {"Effect Library (*.lfx)", "*.lfx"}, {"Effect Bank (*.bfx)", "*.bfx"}, all}));
  test::ScriptedUi ui;
  FileFolders folders;
  folders.bankFiles = "/last/banks";
  Save_MixesFile(ui, folders, "Mine.qlm", FirstFilter::Library, {test::namedMix("A")});
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].title, "Save QS Mixes");
  EXPECT_EQ(ui.dialogs[0].fileName, "Mine.qlm");
  EXPECT_EQ(ui.dialogs[0].folder, "/last/banks");
  EXPECT_TRUE(ui.dialogs[0].confirmOverwrite);
}

// An .lfx library stores a description with every effects record, whichever filter the dialog
// opened with. A plain 83-byte effects item gets a blank description, while an item that already
// carries 85 bytes of text before its 83-byte message keeps it.
TEST(BankSave, EffectsLibrariesAlwaysGetDescriptions) {
  const fs::path dir = test::freshTempDir("save-lfx");
  // 8 characters plus 77 spaces make the 85-byte text, and the 83-byte effects message appended
  // after it gives a 168-byte record.
  Bytes record = bytesOf(std::string("Big Hall") + std::string(77, ' '));
  append(record, test::markedEffects(7, 3));
  const std::vector<Bytes> list{test::markedEffects(1, 40), record};
  for (FirstFilter first : {FirstFilter::Bank, FirstFilter::Library}) {
    test::ScriptedUi ui;
    FileFolders folders;
    ui.choices.push_back(dir / "fx.lfx");
    ASSERT_TRUE(Save_EffectsFile(ui, folders, "", first, list).saved());
    auto reread = Load_EffectsLibraryFile(dir / "fx.lfx");
    ASSERT_TRUE(reread) << reread.reason;
    ASSERT_EQ(reread->items.size(), 2u);
    EXPECT_EQ(reread->names[0], std::string(86, ' '));
    EXPECT_EQ(reread->items[1], record);
  }
  // For a bank, the plain item stays at its 83 bytes and the described one stays at 168; for a
  // library, both come out at 168.
  EXPECT_EQ(effectsRecords(list, FirstFilter::Bank).size(), 83u + 168u);
  EXPECT_EQ(effectsRecords(list, FirstFilter::Library).size(), 168u + 168u);
  // An effects record past the first 127 goes into a bank as its message, not with its text.
  std::vector<Bytes> many(128, test::markedEffects(2, 5));
  many.push_back(record);
  const Bytes messages = renumberedMessages(DumpKind::Effects, many);
  EXPECT_EQ(messages.size(), 129u * 83u);
  // The last message equals the final 83 bytes of the described record, so its text was dropped.
  EXPECT_TRUE(std::equal(messages.end() - 83, messages.end(), record.end() - 83));
}

// Build_BankSaveList turns a bank's slots into 128 programs, 100 mixes and 128 effects, each
// readdressed to its slot. The program written at slot 4 with number 99 comes back with byte 5 =
// 0x00 and byte 6 = 4.
TEST(BankSave, TheBankListIsRenumberedOrRefusedWhenIncomplete) {
  BankTables tables(test::freshTempDir("save-list"));
  ASSERT_TRUE(tables.Open_BankCache(Bank(13)));
  ASSERT_TRUE(tables.setProgram(Bank(13), 4, test::namedProgram("Edit", 99, 0x02)));
  test::ScriptedUi ui;
  auto list = Build_BankSaveList(ui, BankKind::All, tables.slots(Bank(13)), Bank(13));
  ASSERT_TRUE(list) << list.reason;
  ASSERT_EQ(list->programs.size(), 128u);
  ASSERT_EQ(list->mixes.size(), 100u);
  ASSERT_EQ(list->effects.size(), 128u);
  EXPECT_EQ(list->programs[4][5], 0x00);
  EXPECT_EQ(list->programs[4][6], 4);
  EXPECT_EQ(list->effects[127][5], 0x06);
  EXPECT_EQ(list->effects[127][6], 127);
  EXPECT_EQ(list->mixes[99][6], 99);

  // Whole banks of default dumps, each damaged in one record: an emptied program, a mix one byte
  // short and an emptied effects record.
  std::vector<Bytes> programs(128, DefaultProgramDump()), effects(128, DefaultEffectsDump()),
      mixes(100, DefaultMixDump());
  struct Case {
    BankKind kind;
    std::optional<Bank> bank;
    const char* text;
  } cases[] = {
      {BankKind::Programs, Bank(13), "Program Bank 13 data incomplete!"},
      {BankKind::Mixes, std::nullopt, "Mix Bank data incomplete!"},
      {BankKind::Effects, Bank(0), "Effect Bank 0 data incomplete!"},
  };
  programs[127].clear();
  mixes[50].pop_back();
  effects[0].clear();
  // Each case asks for one kind only, and the refusal names that kind; the bank number is given
  // when one was passed and left out for nullopt.
  for (const auto& c : cases) {
    test::ScriptedUi quiet;
    auto refused = Build_BankSaveList(quiet, c.kind, {programs, effects, mixes}, c.bank);
    EXPECT_FALSE(refused);
    ASSERT_EQ(quiet.messages.size(), 1u);
    EXPECT_EQ(quiet.messages[0], c.text);
  }
}

// A dump-all of bank 0 asks for global data once and reports the saved path. It writes the three
// banks, 52224 + 16600 + 10624 = 79448 bytes, plus 31 more.
TEST(BankSave, ADumpAllSavedByUsLoadsAllThree) {
  const fs::path dir = test::freshTempDir("save-all");
  BankTables source(dir / "source");
  for (int s = 0; s < 128; ++s) ASSERT_TRUE(source.setProgram(Bank(0), s, test::namedProgram("Src" + std::to_string(s), 0)));
  for (int s = 0; s < 100; ++s) ASSERT_TRUE(source.setMix(Bank(0), s, test::namedMix("Mx" + std::to_string(s))));
  test::ScriptedUi ui;
  auto list = Build_BankSaveList(ui, BankKind::All, source.slots(Bank(0)), Bank(0));
  ASSERT_TRUE(list);
  FileFolders folders;
  ui.choices.push_back(dir / "all._qs");
  int asked = 0;
  SaveOutcome out = Save_DumpAllFile(ui, folders, *list, [&] {
    ++asked;
    return DefaultGlobalDump();
  });
  ASSERT_TRUE(out.saved()) << out.reason;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ui.dialogs.back().title, "Save QS Dump All Sysex");
  EXPECT_EQ(ui.messages.back(), "All QS data Saved - " + (dir / "all._qs").string());
  EXPECT_EQ(test::fileBytes(dir / "all._qs").size(), 79479u);

  BankTables target(dir / "target");
  // The file is loaded into Bank(6) although it was built from Bank(0), so the target bank comes
  // from the caller.
  ASSERT_TRUE(Load_AllBanksFile(target, dir / "all._qs", Bank(6)));
  EXPECT_EQ(target.BankProgramNames(77, Bank(6)), "Src77     ");
  EXPECT_EQ(target.BankPrograms(77, Bank(6))[6], 77);
  EXPECT_EQ(target.BankMixNames(99, Bank(6)), "Mx99      ");
  EXPECT_EQ(target.BankEffects(5, Bank(6))[5], 0x06);

  // Without global data nothing is written.
  test::ScriptedUi noGlobal;
  noGlobal.choices.push_back(dir / "none._qs");
  // Global data given as 30 zero bytes is refused with a message, and no file is created.
  SaveOutcome refused = Save_DumpAllFile(noGlobal, folders, *list, [] { return Bytes(30, 0); });
  EXPECT_FALSE(refused.saved());
  EXPECT_EQ(noGlobal.messages.back(), "Can't save file  - missing Global Data");
  EXPECT_FALSE(fs::exists(dir / "none._qs"));
  // Lists that are not whole banks: nothing happens at all.
  test::ScriptedUi silent;
  // A mix list one short of 100 makes the save return without a dialog or a message.
  BankSaveList partial = *list;
  partial.mixes.pop_back();
  EXPECT_FALSE(Save_DumpAllFile(silent, folders, partial, [] { return DefaultGlobalDump(); }).saved());
  EXPECT_TRUE(silent.dialogs.empty());
  EXPECT_TRUE(silent.messages.empty());
}

// Each write fault, injected at its own step of the write, must give a Failed outcome whose reason
// names the file. That reason is also the last message shown, and the old file is left byte for
// byte as it was.
TEST(BankSave, AFailedWriteKeepsThePreviousFileAndIsShown) {
  const fs::path dir = test::freshTempDir("save-fail");
  const Bytes previous = joined(test::bankOf(DumpKind::Program, 9));
  test::writeFile(dir / "old.qbp", previous);
  for (const auto& fault : test::WriteFaults) {
    SCOPED_TRACE(fault.name);
    test::ScriptedUi ui;
    FileFolders folders;
    ui.choices.push_back(dir / "old.qbp");
    SaveOutcome out;
    {
      const ScopedWriteFault failing(fault.step, fault.error);
      out = Save_ProgramsFile(ui, folders, "", FirstFilter::Bank, test::programList(128));
    }
    EXPECT_EQ(out.status, SaveOutcome::Status::Failed);
    EXPECT_NE(out.reason.find("old.qbp"), std::string::npos) << out.reason;
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), out.reason);
    EXPECT_EQ(test::fileBytes(dir / "old.qbp"), previous);
    // Only old.qbp may remain in the folder after each attempt.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
  }
}

// A mix dump in a program list is rejected before any dialog opens; the reason names the offending
// position, "Item 1", the second entry.
TEST(BankSave, ItemsOfTheWrongKindAreNotSaved) {
  test::ScriptedUi ui;
  FileFolders folders;
  ui.choices.push_back(fs::path("/never.qlp"));
  SaveOutcome out = Save_ProgramsFile(ui, folders, "", FirstFilter::Library, {DefaultProgramDump(), DefaultMixDump()});
  EXPECT_EQ(out.status, SaveOutcome::Status::Failed);
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_NE(out.reason.find("Item 1"), std::string::npos) << out.reason;
}

}  // namespace
}  // namespace pw
