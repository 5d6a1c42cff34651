// Each subcommand on small files made in a temporary folder: what it writes, prints and answers.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "cli_run.h"
#include "cli_test_files.h"
#include "core/dm/dm_tables.h"
#include "core/files/bank_save.h"
#include "core/files/dump_all.h"
#include "core/files/file_kinds.h"
#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

namespace fs = std::filesystem;

// Copies length bytes starting at offset. The caller must keep offset + length within bytes.
Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t length) {
  return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
               bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

// Splits on '\n' the same way CliRun::errLines does, so stdout and stderr lines compare alike.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The fixed seed 31337 makes every random dump the same on each run. Each test gets its own fresh
// folder from freshTempDir.
class CliCommands : public ::testing::Test {
 protected:
  std::mt19937 rng{31337};
  fs::path folder = freshTempDir("cli-commands");

  // file writes the bytes and returns their path. path only builds a path string, for outputs that
  // the command itself will create.
  fs::path file(const std::string& name, ByteView bytes) { return writeFile(folder, name, bytes); }
  std::string path(const std::string& name) const { return (folder / name).string(); }
};

// Every listed subcommand must exit 0 on --help, and its stdout must start with its usage line;
// rfind at position 0 tests for that prefix. Usage errors (no arguments, an unknown command, a
// missing operand, an unknown option) exit 2.
TEST_F(CliCommands, EveryCommandExplainsItselfWithHelp) {
  for (const char* command : {"show", "names", "convert", "split", "merge", "rename", "diff", "dupes", "export",
                              "backup", "restore", "ports"}) {
    const CliRun run = runCli({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    EXPECT_EQ(run.out.rfind(std::string("Usage: patchwright-cli ") + command, 0), 0u) << run.out;
  }
  EXPECT_EQ(runCli({"--help"}).status, 0);
  EXPECT_EQ(runCli({}).status, 2);
  EXPECT_EQ(runCli({"frobnicate"}).status, 2);
  EXPECT_EQ(runCli({"show"}).status, 2);
  EXPECT_EQ(runCli({"show", "a", "--colour"}).status, 2);
}

TEST_F(CliCommands, ShowListsKindOpcodeNumberAndName) {
  Bytes bytes = namedProgram("Grand Pno", 5);
  append(bytes, readdress(DefaultMixDump(), 0x0E, 42));
  append(bytes, readdress(DefaultEffectsDump(), 0x08, 3));
  append(bytes, DefaultGlobalDump());
  const CliRun run = runCli({"show", file("four.syx", bytes).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_TRUE(contains(lines[1], "program") && contains(lines[1], " 00 ") && contains(lines[1], "  5  Grand Pno"))
      << lines[1];
  EXPECT_TRUE(contains(lines[2], "mix") && contains(lines[2], " 0E ") && contains(lines[2], " 42 ")) << lines[2];
  EXPECT_TRUE(contains(lines[3], "effects") && contains(lines[3], " 08 ") && contains(lines[3], "#1 1 Reverb"))
      << lines[3];
  EXPECT_TRUE(contains(lines[4], "global") && contains(lines[4], " 0A ")) << lines[4];
}

// Slots are counted by position within each kind, not taken from the dump's own number. The
// program numbered 90 prints as 000, and the mix that follows the programs starts again at 000.
TEST_F(CliCommands, NamesGivesSlotKindAndNamePerItem) {
  Bytes bytes;
  for (int i = 0; i < 3; ++i) append(bytes, namedProgram("Prog " + std::to_string(i), static_cast<Byte>(90 + i)));
  append(bytes, readdress(DefaultMixDump(), 0x0E, 7));
  const CliRun run = runCli({"names", file("items.qlp", bytes).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "000  program  Prog 0");
  EXPECT_EQ(lines[2], "002  program  Prog 2");
  EXPECT_EQ(lines[3].substr(0, 13), "000  mix     ");
}

// Builds a drum-module file by hand. Each message starts with the given header bytes, is filled
// with a constant byte up to its length minus one and ends with 0xF7. The kit name is written
// right after the program's header.
TEST_F(CliCommands, ShowReadsADrumModuleFile) {
  Bytes setup{0xF0, 0x00, 0x00, 0x0E, 0x13, 0x00, 0x46};
  setup.resize(DmSetupDumpLength - 1, 0x11);
  setup.push_back(0xF7);
  Bytes program{0xF0, 0x00, 0x00, 0x0E, 0x13, 0x00, 0x42};
  for (char c : std::string("Rock Kit      ")) program.push_back(static_cast<Byte>(c));
  program.resize(DmProgramDumpLength - 1, 0x22);
  program.push_back(0xF7);
  Bytes dms = setup;
  append(dms, program);
  const CliRun run = runCli({"show", file("kit.dms", dms).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "dm-setup"));
  EXPECT_TRUE(contains(run.out, "dm-program") && contains(run.out, "Rock Kit")) << run.out;
}

// Convert: the form comes from OUT's name; sizes that do not fit need --pad or --cut.
struct ConvertCase {
  // Becomes the suffix of the generated test name through the instantiation's name function.
  const char* name;
  const char* input;  // which prepared input
  const char* output;
  std::vector<std::string> flags;
  // Expected exit status of the convert run.
  int status;
  std::size_t length;  // of the written file when status is 0
};

class CliConvert : public CliCommands, public ::testing::WithParamInterface<ConvertCase> {
 protected:
  // Builds every input before each test. one.qsp holds a single program numbered 17. many.qlp
  // holds 130 programs numbered i % 128, so numbers repeat after 127. all._qs is a random
  // dump-all, noglobal.syx holds the three banks without global data, unit.syx holds a mix, 16
  // programs and an effects dump, and two.lfx holds two effects library records.
  void SetUp() override {
    file("one.qsp", namedProgram("Solo", 17));
    Bytes many;
    for (int i = 0; i < 130; ++i) append(many, namedProgram("P" + std::to_string(i), static_cast<Byte>(i % 128)));
    file("many.qlp", many);
    file("all._qs", randomDumpAll(rng));
    Bytes banksOnly = randomBlock(DumpKind::Program, 128, rng);
    append(banksOnly, randomBlock(DumpKind::Effects, 128, rng));
    append(banksOnly, randomBlock(DumpKind::Mix, 100, rng));
    file("noglobal.syx", banksOnly);
    Bytes unit = DefaultMixDump();
    append(unit, randomBlock(DumpKind::Program, 16, rng));
    append(unit, DefaultEffectsDump());
    file("unit.syx", unit);
    Bytes lfx = effectsRecord("one", DefaultEffectsDump());
    append(lfx, effectsRecord("two", randomDump(DumpKind::Effects, rng)));
    file("two.lfx", lfx);
  }
};

// A refused conversion must print exactly one stderr line and create no output file. A successful
// one must have the expected length, and names must be able to read it back.
TEST_P(CliConvert, WritesTheFormOfTheOutputName) {
  const ConvertCase& c = GetParam();
  std::vector<std::string> args{"convert", path(c.input), path(c.output)};
  args.insert(args.end(), c.flags.begin(), c.flags.end());
  const CliRun run = runCli(args);
  ASSERT_EQ(run.status, c.status) << run.out << run.err;
  if (c.status != 0) {
    EXPECT_EQ(run.errLines().size(), 1u) << run.err;
    EXPECT_FALSE(fs::exists(path(c.output))) << "a refused conversion writes nothing";
    return;
  }
  const Bytes written = readFile(path(c.output));
  EXPECT_EQ(written.size(), c.length);
  const CliRun check = runCli({"names", path(c.output)});
  EXPECT_EQ(check.status, 0) << check.err;
}

// A size that does not fit gives status 1 unless --pad or --cut allows it. For example, 130
// programs into a bank need --cut, while a library copy keeps all 130 * ProgramDumpLength bytes.
// Both flags together still fail for programs into a mix bank, and an unknown extension fails too.
INSTANTIATE_TEST_SUITE_P(
    Forms, CliConvert,
    ::testing::Values(
        ConvertCase{"SingleToBankNeedsPad", "one.qsp", "bank.qbp", {}, 1, 0},
        ConvertCase{"SingleToBankPadded", "one.qsp", "bank.qbp", {"--pad"}, 0, ProgramBankLength},
        ConvertCase{"LongLibraryToBankNeedsCut", "many.qlp", "bank.qbp", {}, 1, 0},
        ConvertCase{"LongLibraryToBankCut", "many.qlp", "bank.qbp", {"--cut"}, 0, ProgramBankLength},
        ConvertCase{"LongLibraryToSyxBankCut", "many.qlp", "bank.syx", {"--cut"}, 0, ProgramBankLength},
        ConvertCase{"LibraryKeepsEveryItem", "many.qlp", "copy.qlp", {}, 0, 130 * ProgramDumpLength},
        ConvertCase{"DumpAllToBankDropsOtherKindsOnlyWithCut", "all._qs", "p.qbp", {}, 1, 0},
        ConvertCase{"DumpAllToProgramBank", "all._qs", "p.qbp", {"--cut"}, 0, ProgramBankLength},
        ConvertCase{"DumpAllToEffectsBank", "all._qs", "e.bfx", {"--cut"}, 0, EffectsBankLength},
        ConvertCase{"DumpAllToMixBank", "all._qs", "m.qbm", {"--cut"}, 0, MixBankLength},
        ConvertCase{"DumpAllToEffectsLibrary", "all._qs", "e.lfx", {"--cut"}, 0, 128 * EffectsLibraryRecordLength},
        ConvertCase{"DumpAllToSyxStaysDumpAll", "all._qs", "copy.syx", {}, 0, DumpAllLength},
        ConvertCase{"DumpAllToMixWithPrograms", "all._qs", "u.qmp", {"--cut"}, 0, MixWithProgramsLength},
        ConvertCase{"DumpAllToSingleNeedsCut", "all._qs", "first.qsp", {}, 1, 0},
        ConvertCase{"DumpAllToSingleCut", "all._qs", "first.qsp", {"--cut"}, 0, ProgramDumpLength},
        ConvertCase{"BanksWithoutGlobalNeedPad", "noglobal.syx", "made._qs", {}, 1, 0},
        ConvertCase{"BanksWithoutGlobalPadded", "noglobal.syx", "made._qs", {"--pad"}, 0, DumpAllLength},
        ConvertCase{"SingleToSyxStaysSingle", "one.qsp", "one.syx", {}, 0, ProgramDumpLength},
        ConvertCase{"SingleToDumpAllPadded", "one.qsp", "made._qs", {"--pad"}, 0, DumpAllLength},
        ConvertCase{"UnitToSyxStaysUnit", "unit.syx", "unit2.syx", {}, 0, MixWithProgramsLength},
        ConvertCase{"UnitToQmp", "unit.syx", "unit.qmp", {}, 0, MixWithProgramsLength},
        ConvertCase{"EffectsLibraryToBankPadded", "two.lfx", "fx.bfx", {"--pad"}, 0, EffectsBankLength},
        ConvertCase{"EffectsLibraryToSingleNeedsCut", "two.lfx", "fx.qfx", {}, 1, 0},
        ConvertCase{"UnknownExtension", "one.qsp", "one.txt", {}, 1, 0},
        ConvertCase{"ProgramsToMixBank", "one.qsp", "mixes.qbm", {"--pad", "--cut"}, 1, 0}),
    [](const ::testing::TestParamInfo<ConvertCase>& info) { return std::string(info.param.name); });

// Five programs numbered 100..104 are converted with --pad. The bank must equal fitToBank of the
// renumbered 408-byte slices, so the program numbered 102 at position 2 is stored with byte 5 = 0
// and byte 6 = 2.
TEST_F(CliCommands, ConvertedBankIsRenumberedAndPaddedWithDefaultPrograms) {
  Bytes five;
  for (int i = 0; i < 5; ++i) append(five, namedProgram("Five " + std::to_string(i), static_cast<Byte>(100 + i)));
  const CliRun run = runCli({"convert", file("five.qlp", five).string(), path("five.qbp"), "--pad"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes bank = readFile(path("five.qbp"));
  ASSERT_EQ(bank.size(), ProgramBankLength);
  EXPECT_EQ(bank, fitToBank(DumpKind::Program, renumberedMessages(DumpKind::Program, [&] {
                              std::vector<Bytes> list;
                              for (int i = 0; i < 5; ++i) list.push_back(slice(five, 408 * i, 408));
                              return list;
                            }())));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(bank[408 * i + 5], 0x00);
    EXPECT_EQ(bank[408 * i + 6], i) << "renumbered by position";
    // Names come back padded with spaces to ten characters, so "Five 0" reads "Five 0    ".
    EXPECT_EQ(Program_Name(slice(bank, 408 * i, 408)), "Five " + std::to_string(i) + "    ");
  }
  // From byte 7 on, slot 5 must match the default program. Bytes before 7 are left out because
  // renumbering writes into them.
  EXPECT_EQ(slice(bank, 408 * 5 + 7, 401), slice(DefaultProgramDump(), 7, 401)) << "padding is the default program";
}

// split names each block after the input's stem, with one extension per kind. merge takes the
// program, effects, mix and global parts, then the output, and writes them in that order whatever
// order the source used.
TEST_F(CliCommands, SplitAndMergeGiveBackTheDumpAllImage) {
  // Blocks in another order than this system writes: programs, mixes, effects, global.
  const Bytes programs = randomBlock(DumpKind::Program, 128, rng);
  const Bytes effects = randomBlock(DumpKind::Effects, 128, rng);
  const Bytes mixes = randomBlock(DumpKind::Mix, 100, rng);
  const Bytes global = randomDump(DumpKind::Global, rng);
  Bytes odd = programs;
  append(odd, mixes);
  append(odd, effects);
  append(odd, global);
  const CliRun split = runCli({"split", file("odd._qs", odd).string(), path("parts")});
  ASSERT_EQ(split.status, 0) << split.err;
  EXPECT_EQ(readFile(path("parts/odd.qbp")), programs);
  EXPECT_EQ(readFile(path("parts/odd.bfx")), effects);
  EXPECT_EQ(readFile(path("parts/odd.qbm")), mixes);
  EXPECT_EQ(readFile(path("parts/odd-global.syx")), global);

  const CliRun merge = runCli({"merge", path("parts/odd.qbp"), path("parts/odd.bfx"), path("parts/odd.qbm"),
                               path("parts/odd-global.syx"), path("merged._qs")});
  ASSERT_EQ(merge.status, 0) << merge.err;
  Bytes expected = programs;
  append(expected, effects);
  append(expected, mixes);
  append(expected, global);
  EXPECT_EQ(readFile(path("merged._qs")), expected);

  // Any part may come out of a dump-all file: only its block of the wanted kind is taken.
  const CliRun fromWhole =
      runCli({"merge", path("odd._qs"), path("odd._qs"), path("odd._qs"), path("odd._qs"), path("again.syx")});
  ASSERT_EQ(fromWhole.status, 0) << fromWhole.err;
  EXPECT_EQ(readFile(path("again.syx")), expected);

  // A mix bank given where programs belong must fail with status 1, and stderr must name that file
  // and say "no program".
  const CliRun wrongPart = runCli({"merge", path("parts/odd.qbm"), path("parts/odd.bfx"), path("parts/odd.qbm"),
                                   path("parts/odd-global.syx"), path("bad._qs")});
  EXPECT_EQ(wrongPart.status, 1);
  EXPECT_TRUE(contains(wrongPart.err, path("parts/odd.qbm")) && contains(wrongPart.err, "no program")) << wrongPart.err;
}

// Renaming mix 3 may change only the bytes at DumpAllMixesOffset + 3 * MixDumpLength. Everything
// before and after must stay byte for byte, and the quotes in the new name are kept as characters.
TEST_F(CliCommands, RenameChangesOnlyThatItemsNameInPlace) {
  const Bytes all = randomDumpAll(rng);
  const fs::path target = file("all._qs", all);
  CliRun run = runCli({"rename", target.string(), "mix:3", "New \"Mix\""});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes after = readFile(target);
  ASSERT_EQ(after.size(), all.size());
  const std::size_t mixAt = DumpAllMixesOffset + 3 * MixDumpLength;
  EXPECT_EQ(Mix_Name(slice(after, mixAt, MixDumpLength)), "New \"Mix\" ");
  Bytes expected = slice(all, mixAt, MixDumpLength);
  Rename_Mix("New \"Mix\"", expected);
  EXPECT_EQ(slice(after, mixAt, MixDumpLength), expected);
  EXPECT_EQ(slice(after, 0, mixAt), slice(all, 0, mixAt));
  EXPECT_EQ(slice(after, mixAt + MixDumpLength, all.size() - mixAt - MixDumpLength),
            slice(all, mixAt + MixDumpLength, all.size() - mixAt - MixDumpLength));

  run = runCli({"rename", target.string(), "program:127", "Last"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Programs come first in the dump-all, so program 127 sits at 127 * ProgramDumpLength.
  EXPECT_EQ(Program_Name(slice(readFile(target), 127 * ProgramDumpLength, ProgramDumpLength)), "Last      ");

  // In a dump-all, a bare index is refused (1) and program:128 is out of range (1). A
  // twelve-character name is a usage error (2), and effects have no name (1).
  EXPECT_EQ(runCli({"rename", target.string(), "5", "Which"}).status, 1) << "programs and mixes: the kind is needed";
  EXPECT_EQ(runCli({"rename", target.string(), "program:128", "None"}).status, 1);
  EXPECT_EQ(runCli({"rename", target.string(), "program:1", "Far too long"}).status, 2);
  EXPECT_EQ(runCli({"rename", target.string(), "effects:1", "No name"}).status, 1);

  const fs::path single = file("one.qsp", namedProgram("Old"));
  // A single-program file accepts a bare index 0.
  ASSERT_EQ(runCli({"rename", single.string(), "0", "Fresh"}).status, 0);
  EXPECT_EQ(Program_Name(readFile(single)), "Fresh     ");
  // The atomic writes must leave no dot-prefixed file behind in the folder.
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().front() == '.', false) << "no temporary file is left behind";
}

// Unpacks the dump, sets one field of one sound and packs again with 0 as the second argument.
Bytes withSoundField(ByteView dump, int sound, int field, int value) {
  ProgramRecord record;
  Unpack_Program(dump, record);
  record.sound(sound, field) = static_cast<std::int16_t>(value);
  return Pack_Program(record, 0);
}

// a is the packed default rather than the raw default dump, so both files come through the same
// Pack_Program. Sound index 1 prints as "Sound 2", for example "v -> v+7", where v is the default
// value.
TEST_F(CliCommands, DiffNamesTheParametersThatDiffer) {
  ProgramRecord base;
  Unpack_Program(DefaultProgramDump(), base);
  const Bytes a = Pack_Program(base, 0);
  const Bytes b = withSoundField(a, 1, 18, base.sound(1, 18) + 7);
  CliRun run = runCli({"diff", file("a.qsp", a).string(), file("b.qsp", b).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string line = "  Sound 2 " + std::string(SoundField(18).name) + ": " + std::to_string(base.sound(1, 18)) +
                           " -> " + std::to_string(base.sound(1, 18) + 7);
  EXPECT_TRUE(contains(run.out, line + "\n")) << run.out;
  EXPECT_TRUE(contains(run.out, "1 of 1 compared items differ")) << run.out;

  MixRecord mix;
  Decode_Mix(DefaultMixDump(), mix);
  const Bytes mixA = Pack_Mix(mix);
  // Channel index 2 prints as "channel 3". The mix name changes as well, so a name line must also
  // appear.
  mix.Channels[2][MixParam::Volume] = 55;
  mix.Name = "Other     ";
  const Bytes mixB = Pack_Mix(mix);
  Bytes renamedB = mixB;
  Rename_Mix("Other", renamedB);
  run = runCli({"diff", file("a.qsm", mixA).string(), file("b.qsm", renamedB).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "  channel 3 Volume: 99 -> 55\n")) << run.out;
  EXPECT_TRUE(contains(run.out, "  name: ")) << run.out;

  Bytes globalB = DefaultGlobalDump();
  // Put_GlobalField returns whether the write succeeded; the expected output takes the default
  // Master Pitch to be 0.
  ASSERT_TRUE(Put_GlobalField(globalB, GlobalParam::MasterPitch, -3));
  run = runCli({"diff", file("a.syx", DefaultGlobalDump()).string(), file("b.syx", globalB).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "  Master Pitch: 0 -> -3\n")) << run.out;

  // Banks pair slot by slot.
  Bytes bankA = randomBlock(DumpKind::Program, 128, rng);
  Bytes bankB = bankA;
  const Bytes changed = withSoundField(slice(bankA, 408 * 9, 408), 0, 3, 42);
  std::copy(changed.begin() + 7, changed.end(), bankB.begin() + 408 * 9 + 7);
  run = runCli({"diff", file("a.qbp", bankA).string(), file("b.qbp", bankB).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "program 009")) << run.out;
  EXPECT_TRUE(contains(run.out, "1 of 128 compared items differ")) << run.out;

  // Identical files report "no differences". A program compared with a mix exits 1, and stderr
  // names both paths.
  run = runCli({"diff", path("a.qsp"), path("a.qsp")});
  EXPECT_TRUE(contains(run.out, "no differences")) << run.out;
  run = runCli({"diff", path("a.qsp"), path("a.qsm")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(contains(run.err, path("a.qsp")) && contains(run.err, path("a.qsm"))) << run.err;
}

// The copy differs from slot 3 of the ten-program library in opcode (0x00 against 0x02), number (3
// against 77) and name. It must still be grouped with slot 3 under a "2 alike:" heading, with one
// line per member.
TEST_F(CliCommands, DupesFindsEqualContentWhateverNameNumberAndOpcode) {
  const Bytes original = randomDump(DumpKind::Program, rng, 0x00, 3);
  Bytes copy = readdress(original, 0x02, 77);
  Rename_Program("Copy", copy);
  Bytes bank = randomBlock(DumpKind::Program, 10, rng);
  std::copy(original.begin(), original.end(), bank.begin() + 408 * 3);
  const CliRun run = runCli({"dupes", file("ten.qlp", bank).string(), file("copy.qsp", copy).string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[0], "2 alike:");
  EXPECT_TRUE(contains(lines[1], "ten.qlp  program 003")) << lines[1];
  EXPECT_TRUE(contains(lines[2], "copy.qsp  program 000  Copy")) << lines[2];

  // A single file with nothing equal to compare gives exactly "no duplicates" and a newline.
  EXPECT_EQ(runCli({"dupes", path("copy.qsp")}).out, "no duplicates\n");
}

// Every program is named, and slot 0's name contains a comma. The CSV must quote it, while the ini
// and cubase outputs keep it as it is.
TEST_F(CliCommands, ExportWritesEachFormat) {
  Bytes bank;
  for (int i = 0; i < 128; ++i) append(bank, namedProgram(i == 0 ? "First,One" : "Prog", static_cast<Byte>(i)));
  const std::string bankFile = file("user.qbp", bank).string();

  CliRun run = runCli({"export", "--format", "ini", bankFile, path("user.ini")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes ini = readFile(path("user.ini"));
  // Only the first 60 characters are compared. They cover the CRLF-separated header lines and the
  // start of the first entry.
  EXPECT_EQ(std::string(ini.begin(), ini.end()).substr(0, 60),
            std::string("[DEVICE]\r\nBANK=1\r\nTITLE=QS  Program Bank 0\r\nABBREVIATION=QS\r\n0=").substr(0, 60));

  run = runCli({"export", "--format=csv", bankFile, path("user.csv")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes csv = readFile(path("user.csv"));
  const std::string csvText(csv.begin(), csv.end());
  EXPECT_EQ(csvText.rfind("Bank,Slot,Name,Bank Select,Program\r\n", 0), 0u);
  EXPECT_TRUE(contains(csvText, "UB,000,\"First,One\",0,0\r\n")) << csvText.substr(0, 200);

  run = runCli({"export", "--format", "cubase", "--model", "4", bankFile, path("script.txt")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes script = readFile(path("script.txt"));
  const std::string scriptText(script.begin(), script.end());
  EXPECT_EQ(scriptText.rfind("[cubase parse file]\r\n", 0), 0u);
  EXPECT_TRUE(contains(scriptText, "[p2, 0, 0, 0]   First,One")) << scriptText.substr(0, 600);
  // With --model 4, the cubase script must have no mixes section.
  EXPECT_FALSE(contains(scriptText, "[mode] Mixes")) << "model 4 has no mixes";

  // midnam takes the bank as "5=" followed by the file, and the output must contain the name
  // element and slot 0's name.
  run = runCli({"export", "--format", "midnam", "5=" + bankFile, path("qs.midnam")});
  ASSERT_EQ(run.status, 0) << run.err;
  const Bytes midnam = readFile(path("qs.midnam"));
  const std::string midnamText(midnam.begin(), midnam.end());
  EXPECT_TRUE(contains(midnamText, "<MIDINameDocument>"));
  EXPECT_TRUE(contains(midnamText, "First,One"));

  // An unknown format and an extra operand are both usage errors and exit 2.
  EXPECT_EQ(runCli({"export", "--format", "pdf", bankFile, path("x")}).status, 2);
  EXPECT_EQ(runCli({"export", "--format", "ini", bankFile, bankFile, path("two.ini")}).status, 2);
}

}  // namespace
}  // namespace pw::test
