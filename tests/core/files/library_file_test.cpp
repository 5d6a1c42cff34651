/*
 * Tests the library readers, which turn a file's bytes into items and display names for programs,
 * mixes, effects or sounds, and the list files that remember library paths. The readers accept
 * libraries, banks and dump-all files with their blocks in any order. A read fails with a reason
 * naming the file, or returns items, names, a status line and a dropped text for trailing bytes
 * left out. Damage in the last record is dropped and reported, while damage before it refuses the
 * whole file. The list tests cover CRLF lines, the fallback to a model's factory folder and failed
 * writes.
 */
#include <gtest/gtest.h>

#include "core/files/library_file.h"
#include "core/files/library_list.h"
#include "files_test_support.h"
#include "support/test_paths.h"
#include "support/write_faults.h"

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::effectsRecord;
using test::joined;
using test::soundRecord;

// Seeds 1, 2 and 3 keep the three kinds apart, so an item read from the wrong block shows.
const auto Programs = test::bankOf(DumpKind::Program, 1);
const auto Effects = test::bankOf(DumpKind::Effects, 2);
const auto Mixes = test::bankOf(DumpKind::Mix, 3);

// Each 168-byte record is an 85-byte description and an 83-byte effects dump. The item is the
// whole record, and the name is the padded description plus one more space, 86 characters.
TEST(LibraryFile, ATenRecordLfxShowsTenEntriesNamedByTheirDescriptions) {
  std::vector<Bytes> records;
  for (int i = 0; i < 10; ++i) records.push_back(effectsRecord("Plate " + std::to_string(i), static_cast<Byte>(i)));
  auto lib = readEffectsLibrary(joined(records), "fx.lfx");
  ASSERT_TRUE(lib) << lib.reason;
  ASSERT_EQ(lib->items.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(lib->names[i], "Plate " + std::to_string(i) + std::string(85 - 7, ' ') + " ");
    EXPECT_EQ(lib->items[i], records[i]);
  }
}

// Effects read from banks or dump-alls come back as 168-byte library records whose description is
// the slot index and a space, padded to 85. Programs and mixes come back as the bare dumps.
TEST(LibraryFile, ReadersTakeLibrariesBanksAndDumpAllFilesInAnyBlockOrder) {
  const Bytes ours = joined({joined(Programs), joined(Effects), joined(Mixes), DefaultGlobalDump()});
  const Bytes mixesFirst = joined({joined(Programs), joined(Mixes), joined(Effects), DefaultGlobalDump()});
  const Bytes scrambled = joined({DefaultGlobalDump(), joined(Mixes), joined(Effects), joined(Programs)});
  struct Case {
    const char* name;
    LibraryKind kind;
    Bytes bytes;
    const char* fileName;
    std::vector<Bytes> items;  // messages expected (effects: behind their numbered descriptions)
  } cases[] = {
      {"program bank", LibraryKind::Programs, joined(Programs), "b.syx", Programs},
      {"program library",
       LibraryKind::Programs,
       joined({Programs[3], Programs[9]}),
       "l.qlp",
       {Programs[3], Programs[9]}},
      {"empty program library", LibraryKind::Programs, {}, "e.qlp", {}},
      {"programs of a dump-all", LibraryKind::Programs, ours, "a._qs", Programs},
      {"programs of a scrambled dump-all", LibraryKind::Programs, scrambled, "a._qs", Programs},
      {"mix bank", LibraryKind::Mixes, joined(Mixes), "m.qbm", Mixes},
      {"mixes of our dump-all", LibraryKind::Mixes, ours, "a.syx", Mixes},
      {"mixes right after programs", LibraryKind::Mixes, mixesFirst, "a.syx", Mixes},
      {"effects bank", LibraryKind::Effects, joined(Effects), "e.bfx", Effects},
      {"effects after mixes", LibraryKind::Effects, mixesFirst, "a._qs", Effects},
      {"effects of a scrambled dump-all", LibraryKind::Effects, scrambled, "a._qs", Effects},
  };
  for (const auto& c : cases) {
    auto lib = readLibrary(c.kind, c.bytes, fs::path("/data") / c.fileName);
    ASSERT_TRUE(lib) << c.name << ": " << lib.reason;
    ASSERT_EQ(lib->items.size(), c.items.size()) << c.name;
    ASSERT_EQ(lib->names.size(), c.items.size()) << c.name;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const Bytes& item = lib->items[i];
      if (c.kind == LibraryKind::Effects) {
        ASSERT_EQ(item.size(), 168u);
        // The last 83 bytes of each record are the effects dump itself.
        ASSERT_TRUE(std::equal(item.end() - 83, item.end(), c.items[i].begin())) << c.name << " " << i;
        ASSERT_EQ(lib->names[i], std::to_string(i) + " ");
        ASSERT_EQ(textOf(ByteView(item).first(85)), (std::to_string(i) + " ").append(85 - lib->names[i].size(), ' '));
      } else {
        ASSERT_EQ(item, c.items[i]) << c.name << " " << i;
      }
    }
  }
}

// The status counts the items and quotes the path; names are padded to 10 characters.
TEST(LibraryFile, ProgramAndMixReadersSayHowManyWereLoaded) {
  auto programs = readProgramLibrary(joined(test::programList(3)), "/x/three.qlp");
  ASSERT_TRUE(programs);
  EXPECT_EQ(programs->status, " 3 Programs loaded [/x/three.qlp]");
  EXPECT_EQ(programs->names[2], "Prog 2    ");
  auto mixes = readMixLibrary(joined(Mixes), "/x/m.qbm");
  ASSERT_TRUE(mixes);
  EXPECT_EQ(mixes->status, " 100 Mixes loaded [/x/m.qbm]");
  EXPECT_EQ(mixes->names[7], "S3-7      ");
}

// Records stay the 240 bytes stored. Names come out 81 characters long, with the NUL bytes after
// Kit shown as spaces.
TEST(LibraryFile, SoundLibrariesKeepTheirRecordsWhole) {
  const Bytes bytes = joined({soundRecord("Warm pad", 0, 0x05), soundRecord(std::string("Kit\0\0", 5), 1, 0x05)});
  auto lib = readSoundLibrary(bytes, "s.qls");
  ASSERT_TRUE(lib) << lib.reason;
  ASSERT_EQ(lib->items.size(), 2u);
  EXPECT_EQ(lib->items[1], soundRecord(std::string("Kit\0\0", 5), 1, 0x05));
  EXPECT_EQ(lib->names[0], "Warm pad" + std::string(73, ' '));
  EXPECT_EQ(lib->names[1], "Kit" + std::string(78, ' '));
}

// Each case fails with the file name and a reason: damage followed by more records, a name and
// length that fit no accepted kind (three programs in a .syx), or nothing loadable at all.
TEST(LibraryFile, ReadersRefuseMalformedFilesWithTheReason) {
  // 168 + 85 + 5 is byte 5, the opcode, of the second record's dump, set to 0x00 as in a program.
  // A good record follows it, so the file is refused, unlike the same damage in the last record.
  Bytes badRecord = joined({effectsRecord("A", 1), effectsRecord("B", 2), effectsRecord("C", 3)});
  badRecord[168 + 85 + 5] = 0x00;  // the second record holds a program opcode
  struct Case {
    const char* name;
    LibraryKind kind;
    Bytes bytes;
    const char* fileName;
    const char* reasonPart;
  } cases[] = {
      {"not a program file", LibraryKind::Programs, joined(test::programList(3)), "x.syx",
       "not a program library, program bank or dump-all file"},
      {"mix in the middle of a program library", LibraryKind::Programs,
       joined({Programs[0], Bytes(Mixes[0]), Bytes(408 - 166, 0), Programs[1]}), "x.qlp",
       "program 1 at offset 408 is not one"},
      {"garbage bank", LibraryKind::Programs, Bytes(52224, 0x41), "x.qbp", "program 0 at offset 0 is not one"},
      {"dump-all without mixes", LibraryKind::Mixes, Bytes(79479, 0), "x._qs", "it holds no mix bank"},
      {"lfx of nothing but a broken record", LibraryKind::Effects, Bytes(200, ' '), "x.lfx",
       "the last 200 bytes were not loaded: effects library record 0 at offset 0 is not one"},
      {"lfx with a program in the middle", LibraryKind::Effects, badRecord, "x.lfx",
       "effects library record 1 at offset 168 is not one"},
      {"qls named otherwise", LibraryKind::Sounds, soundRecord("A", 0, 0x05), "x.syx", "not a sound library"},
      {"qls of one record with a bad mode", LibraryKind::Sounds, soundRecord("A", 2, 0x05), "x.qls",
       "sound record 0 at offset 0 is not one"},
      {"qls shorter than a record", LibraryKind::Sounds, Bytes(100, 0), "x.qls",
       "a cut-off sound record of 100 bytes at offset 0"},
  };
  for (const auto& c : cases) {
    auto lib = readLibrary(c.kind, c.bytes, c.fileName);
    EXPECT_FALSE(lib) << c.name;
    EXPECT_NE(lib.reason.find(c.fileName), std::string::npos) << c.name << ": " << lib.reason;
    EXPECT_NE(lib.reason.find(c.reasonPart), std::string::npos) << c.name << ": " << lib.reason;
  }
  // A path that cannot be read is refused, and the reason contains the path.
  auto missing = Load_ProgramLibraryFile("/no/such/file.qlp");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.reason.find("/no/such/file.qlp"), std::string::npos);
}

// The end of a file is where a save that stopped half way or a copy cut short does its damage: the records before
// it are the user's and load, and what was left out is said.
TEST(LibraryFile, ALastRecordCutOffOrDamagedIsLeftOutAndSaid) {
  Bytes fxDamagedLast = joined({effectsRecord("A", 1), effectsRecord("B", 2)});
  fxDamagedLast[168 + 85 + 5] = 0x00;  // a program opcode in the last record
  Bytes soundDamagedLast = joined({soundRecord("A", 0), soundRecord("B", 7)});
  Bytes mixWithAStatusByte = Mixes[1];
  // 0x80 at byte 20 puts a status byte inside mix 1.
  mixWithAStatusByte[20] = 0x80;
  struct Case {
    const char* name;
    LibraryKind kind;
    Bytes bytes;
    const char* fileName;
    std::size_t loaded;
    std::vector<std::string> droppedParts;
  } cases[] = {
      {"a program library cut off",
       LibraryKind::Programs,
       joined({Programs[0], Bytes(Programs[1].begin(), Programs[1].begin() + 10)}),
       "x.qlp",
       1,
       {"the last 10 bytes were not loaded", "a cut-off program of 10 bytes at offset 408"}},
      {"a mix as the last record of a program library",
       LibraryKind::Programs,
       joined({Programs[0], Programs[1], Bytes(Mixes[0]), Bytes(408 - 166, 0)}),
       "x.qlp",
       2,
       {"the last 408 bytes were not loaded", "program 2 at offset 816 is not one"}},
      {"a damaged last record and a cut-off one after it",
       LibraryKind::Mixes,
       joined({Bytes(Mixes[0]), mixWithAStatusByte, Bytes{0xF0, 0x00}}),
       "x.qlm",
       1,
       {"the last 168 bytes were not loaded", "mix 1 at offset 166 is not one", "then a cut-off mix of 2 bytes"}},
      {"a program bank whose last program is damaged",
       LibraryKind::Programs,
       joined({joined(test::programList(127)), Bytes(408, 0x41)}),
       "x.qbp",
       127,
       {"program 127 at offset 51816 is not one"}},
      {"an effects library with a damaged last record",
       LibraryKind::Effects,
       fxDamagedLast,
       "x.lfx",
       1,
       {"effects library record 1 at offset 168 is not one"}},
      {"a sound library cut off",
       LibraryKind::Sounds,
       joined({soundRecord("A", 0), Bytes(10, 0)}),
       "x.qls",
       1,
       {"a cut-off sound record of 10 bytes at offset 240"}},
      {"a sound library with a bad mode last",
       LibraryKind::Sounds,
       soundDamagedLast,
       "x.qls",
       1,
       {"sound record 1 at offset 240 is not one"}},
  };
  // Loaded items joined back together must equal the start of the file, and dropped names the file
  // and the bytes left out. For example, a mix padded with 242 zeros as program 2 drops 408 bytes
  // from offset 816 = 2 * 408. The damaged mix 1 plus the two-byte tail drop 166 + 2 = 168, and
  // program 127 of a bank starts at 127 * 408 = 51816.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lib = readLibrary(c.kind, c.bytes, c.fileName);
    ASSERT_TRUE(lib) << lib.reason;
    ASSERT_EQ(lib->items.size(), c.loaded);
    EXPECT_EQ(lib->names.size(), c.loaded);
    Bytes loaded;
    for (const Bytes& item : lib->items) append(loaded, item);
    EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), c.bytes.begin())) << "the items are the file's first bytes";
    EXPECT_NE(lib->dropped.find(c.fileName), std::string::npos) << lib->dropped;
    for (const std::string& part : c.droppedParts)
      EXPECT_NE(lib->dropped.find(part), std::string::npos) << lib->dropped;
  }
  // The status line counts what was loaded; a whole file drops nothing.
  auto cut = readProgramLibrary(joined({Programs[0], Bytes(5, 0)}), "/u/x.qlp");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->status, " 1 Programs loaded [/u/x.qlp]");
  auto whole = readProgramLibrary(Programs[0], "/u/x.qlp");
  ASSERT_TRUE(whole);
  EXPECT_TRUE(whole->dropped.empty());
}

// Each entry is written as its own CRLF-ended line with spaces kept, and reads back unchanged; the
// mixes list file is qmixlib.cfg.
TEST(LibraryList, WritesCrLfLinesAndReadsThemBack) {
  const fs::path dir = test::freshTempDir("liblist") / "patchwright";
  const fs::path list = dir / std::string(libraryListFileName(LibraryKind::Mixes));
  EXPECT_EQ(list.filename(), "qmixlib.cfg");
  const std::vector<std::string> entries{"/home/u/a.qlm", "/home/u/b c.qbm"};
  ASSERT_TRUE(Write_LibraryList(list, entries));
  EXPECT_EQ(textOf(test::fileBytes(list)), "/home/u/a.qlm\r\n/home/u/b c.qbm\r\n");
  EXPECT_EQ(Read_LibraryList(list, LibraryKind::Mixes, dir, 0), entries);
}

// A missing or empty list gives the .syx files of the model's factory folder, with the extension
// matched in either case and sorted with Alpha.SYX before zeta.syx. Model 1 reads banksq78 and
// model 4 banksq4. Model 2 maps to banksq6, which does not exist here, and model 0 with sounds
// gives nothing.
TEST(LibraryList, AMissingOrEmptyListStartsWithTheModelsFactoryBanks) {
  const fs::path data = test::freshTempDir("libdata");
  fs::create_directories(data / "banksq78");
  fs::create_directories(data / "banksq4");
  for (const char* f : {"zeta.syx", "Alpha.SYX", "notes.txt"}) test::writeFile(data / "banksq78" / f, Bytes{1});
  test::writeFile(data / "banksq4" / "s4.syx", Bytes{1});
  const fs::path empty = data / "empty.cfg";
  test::writeFile(empty, {});
  struct Case {
    LibraryKind kind;
    fs::path listFile;
    int model;
    std::vector<std::string> expected;
  } cases[] = {
      {LibraryKind::Programs,
       data / "missing.cfg",
       1,
       {(data / "banksq78" / "Alpha.SYX").string(), (data / "banksq78" / "zeta.syx").string()}},
      {LibraryKind::Effects, empty, 4, {(data / "banksq4" / "s4.syx").string()}},
      {LibraryKind::Mixes, empty, 2, {}},  // no QS6 folder
      {LibraryKind::Sounds, empty, 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read_LibraryList(c.listFile, c.kind, data, c.model), c.expected);
  EXPECT_EQ(factoryBankFolder(data, 2), data / "banksq6");
}

// Under each fault, writing 400 entries of 200 characters must fail and name the file. The earlier
// one-entry list must still read back, and no other file may remain in dir.
TEST(LibraryList, AFailedWriteKeepsThePreviousList) {
  const fs::path dir = test::freshTempDir("liblist-fail");
  const fs::path list = dir / "qproglib.cfg";
  std::vector<std::string> old{"/a.qlp"};
  ASSERT_TRUE(Write_LibraryList(list, old));
  std::vector<std::string> big(400, std::string(200, 'x'));
  for (const auto& fault : test::WriteFaults) {
    SCOPED_TRACE(fault.name);
    FileStatus s;
    {
      // The fault is scoped to the write alone, so the read-back below is unaffected.
      const ScopedWriteFault failing(fault.step, fault.error);
      s = Write_LibraryList(list, big);
    }
    EXPECT_FALSE(s);
    EXPECT_NE(s.reason.find("qproglib.cfg"), std::string::npos) << s.reason;
    EXPECT_EQ(Read_LibraryList(list, LibraryKind::Programs, dir, 0), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
  }
}

}  // namespace
}  // namespace pw
