// ports lists what --port can name, and backup and restore with a name that names no port say which ports there
// are instead of guessing.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cli_run.h"
#include "cli_test_files.h"
#include "support/test_paths.h"

namespace pw::test {
namespace {

TEST(CliPorts, ListsTheVirtualInstrumentInBothDirectionsAndWhyASystemIsAbsent) {
  const CliRun run = runCli({"ports"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::size_t inputs = run.out.find("MIDI inputs (from an instrument):\n  virtual ");
  const std::size_t outputs = run.out.find("MIDI outputs (to an instrument):\n  virtual ");
  EXPECT_NE(inputs, std::string::npos) << run.out;
  EXPECT_NE(outputs, std::string::npos) << run.out;
  EXPECT_LT(inputs, outputs);
  EXPECT_NE(run.out.find("--port NAME takes"), std::string::npos) << run.out;
  EXPECT_EQ(runCli({"ports", "extra"}).status, 2);
}

TEST(CliPorts, ANameThatNamesNoPortListsThePorts) {
  // A readable dump-all file, so that restore gets as far as looking for the port.
  std::mt19937 rng(14);
  const std::string dumpAll = writeFile(freshTempDir("cli-ports"), "all.syx", randomDumpAll(rng)).string();
  for (const char* command : {"backup", "restore"}) {
    const CliRun run = runCli({command, "--port", "no such port anywhere", dumpAll});
    EXPECT_EQ(run.status, 1) << command << run.err;
    EXPECT_NE(run.err.find("no single MIDI input and output are named 'no such port anywhere'. The ports are:\n"),
              std::string::npos)
        << command << run.err;
    EXPECT_NE(run.err.find("  virtual "), std::string::npos) << command << run.err;
  }
}

}  // namespace
}  // namespace pw::test
