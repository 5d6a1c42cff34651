// Refused inputs: every subcommand answers a missing, foreign, empty or wrong file with exit status 1 and one
// line on stderr that names the file.

#include <gtest/gtest.h>

#include <random>

#include "cli_run.h"
#include "cli_test_files.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

namespace fs = std::filesystem;

// One row of the table below. name becomes the test's suffix through the lambda at the
// instantiation, so each name must be unique and a valid identifier.
struct ErrorCase {
  const char* name;
  std::vector<std::string> args;  // "@x" stands for the path of prepared file x in the test's folder
  const char* named;              // the prepared file the message must name
};

class CliErrors : public ::testing::TestWithParam<ErrorCase> {
 protected:
  // gtest builds a new fixture for every test, so each case gets its own fresh folder before SetUp
  // runs.
  fs::path folder = freshTempDir("cli-errors");

  // Writes every file the cases refer to. Paths such as missing.syx, good.dms, out.doc and
  // nowhere/ are never created, so those cases meet a path that does not exist.
  void SetUp() override {
    // The fixed seed makes the random dumps the same on every run.
    std::mt19937 rng(5);
    writeFile(folder, "foreign.syx", bytesOf("Not a QS file at all"));
    writeFile(folder, "empty.syx", Bytes{});
    const Bytes program = randomDump(DumpKind::Program, rng);
    // Keeps the first 100 bytes of the program dump, so the file starts like a program but ends
    // early.
    writeFile(folder, "cutonly.syx", Bytes(program.begin(), program.begin() + 100));
    writeFile(folder, "good.qsp", program);
    writeFile(folder, "mix.qsm", DefaultMixDump());
    writeFile(folder, "bank.qbp", randomBlock(DumpKind::Program, 128, rng));
    writeFile(folder, "all._qs", randomDumpAll(rng));
    Bytes other = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7};  // another maker's SysEx
    writeFile(folder, "othermaker.syx", other);
    Bytes broken = program;
    broken[200] = 0x85;  // a status byte inside the data
    writeFile(folder, "broken.qsp", broken);
    // A directory at a path that exists, used by ShowFolder and ExportNoFactoryData.
    fs::create_directory(folder / "adir");
  }

  // Only an argument that starts with '@' and has more after it is mapped into the folder, so
  // "@nowhere/out.qsp" becomes folder/nowhere/out.qsp. Words like "show", "--json" and "3" pass
  // through unchanged.
  std::string resolve(const std::string& arg) const {
    return arg.size() > 1 && arg[0] == '@' ? (folder / arg.substr(1)).string() : arg;
  }
};

// The expected prefix uses c.args[0] without resolving it, so every row must begin with the
// subcommand and not an @ path.
TEST_P(CliErrors, ExitOneWithOneLineNamingTheFile) {
  const ErrorCase& c = GetParam();
  std::vector<std::string> args;
  for (const std::string& arg : c.args) args.push_back(resolve(arg));
  const CliRun run = runCli(args);
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  const auto lines = run.errLines();
  ASSERT_EQ(lines.size(), 1u) << run.err;
  // Compares against the full resolved path, so a message that gives only the file name fails.
  EXPECT_NE(lines[0].find((folder / c.named).string()), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].rfind("patchwright-cli " + c.args[0] + ": ", 0), 0u) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliErrors,
    ::testing::Values(
        ErrorCase{"ShowMissing", {"show", "@missing.syx"}, "missing.syx"},
        ErrorCase{"ShowFolder", {"show", "@adir"}, "adir"},
        ErrorCase{"ShowForeign", {"show", "@foreign.syx"}, "foreign.syx"},
        ErrorCase{"ShowJsonForeign", {"show", "@foreign.syx", "--json"}, "foreign.syx"},
        ErrorCase{"ShowEmpty", {"show", "@empty.syx"}, "empty.syx"},
        ErrorCase{"ShowOnlyCutOff", {"show", "@cutonly.syx"}, "cutonly.syx"},
        ErrorCase{"ShowOtherMaker", {"show", "@othermaker.syx"}, "othermaker.syx"},
        ErrorCase{"ShowBrokenData", {"show", "@broken.qsp"}, "broken.qsp"},
        ErrorCase{"ShowBadDms", {"show", "@good.dms"}, "good.dms"},
        ErrorCase{"NamesForeign", {"names", "@foreign.syx"}, "foreign.syx"},
        ErrorCase{"NamesOnlyCutOff", {"names", "@cutonly.syx"}, "cutonly.syx"},
        ErrorCase{"ConvertForeign", {"convert", "@foreign.syx", "@out.qbp"}, "foreign.syx"},
        ErrorCase{"ConvertUnknownForm", {"convert", "@good.qsp", "@out.doc"}, "out.doc"},
        ErrorCase{"ConvertShort", {"convert", "@good.qsp", "@out.qbp"}, "good.qsp"},
        ErrorCase{"ConvertIntoMissingFolder", {"convert", "@good.qsp", "@nowhere/out.qsp"}, "nowhere/out.qsp"},
        ErrorCase{"SplitNotDumpAll", {"split", "@bank.qbp", "@parts"}, "bank.qbp"},
        ErrorCase{"SplitMissing", {"split", "@missing._qs", "@parts"}, "missing._qs"},
        ErrorCase{"MergeForeignGlobal",
                  {"merge", "@all._qs", "@all._qs", "@all._qs", "@foreign.syx", "@o._qs"},
                  "foreign.syx"},
        ErrorCase{"MergeNoEffects", {"merge", "@bank.qbp", "@bank.qbp", "@mix.qsm", "@mix.qsm", "@o._qs"}, "bank.qbp"},
        ErrorCase{"MergeWrongName", {"merge", "@bank.qbp", "@bank.qbp", "@bank.qbp", "@bank.qbp", "@o.qbp"}, "o.qbp"},
        ErrorCase{"RenameForeign", {"rename", "@foreign.syx", "0", "X"}, "foreign.syx"},
        ErrorCase{"RenameNoSuchSlot", {"rename", "@good.qsp", "3", "X"}, "good.qsp"},
        ErrorCase{"DiffForeignSecond", {"diff", "@good.qsp", "@foreign.syx"}, "foreign.syx"},
        ErrorCase{"DiffNothingInCommon", {"diff", "@good.qsp", "@mix.qsm"}, "mix.qsm"},
        ErrorCase{"DupesOneForeign", {"dupes", "@good.qsp", "@foreign.syx"}, "foreign.syx"},
        ErrorCase{"ExportForeign", {"export", "--format", "csv", "@foreign.syx", "@out.csv"}, "foreign.syx"},
        ErrorCase{
            "ExportNoFactoryData", {"export", "--format", "csv", "--data", "@adir", "@bank.qbp", "@out.csv"}, "adir"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// Slot 200 lies past a block of 128 programs, so the rename is refused. Comparing the bytes
// afterwards shows that the refused command wrote nothing.
TEST(CliErrorsOnDisk, ARefusedRenameLeavesTheFileAsItWas) {
  const fs::path folder = freshTempDir("cli-errors-rename");
  std::mt19937 rng(6);
  const Bytes bank = randomBlock(DumpKind::Program, 128, rng);
  const fs::path path = writeFile(folder, "bank.qbp", bank);
  EXPECT_EQ(runCli({"rename", path.string(), "200", "Nope"}).status, 1);
  EXPECT_EQ(readFile(path), bank);
}

}  // namespace
}  // namespace pw::test
