// The help texts read as one tool's: every command's line in the list is a sentence, the list names every
// command, and --version answers like the other programs of the project.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "cli/cli_command.h"
#include "cli_run.h"
#include "core/util/version.h"

namespace pw::test {
namespace {

TEST(CliHelpTexts, EveryCommandSummaryIsOneSentence) {
  for (const cli::Command* command : cli::allCommands()) {
    const std::string_view summary = command->summary;
    ASSERT_FALSE(summary.empty()) << command->name;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(summary.front()))) << command->name << ": " << summary;
    EXPECT_EQ(summary.back(), '.') << command->name << ": " << summary;
    EXPECT_EQ(summary.find('\n'), std::string_view::npos) << command->name;
    EXPECT_EQ(command->usage.rfind(command->name, 0), 0u) << command->usage;
  }
}

TEST(CliHelpTexts, TheOverviewListsEveryCommandWithItsSummary) {
  const CliRun run = runCli({"--help"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Usage: patchwright-cli COMMAND", 0), 0u) << run.out;
  for (const cli::Command* command : cli::allCommands()) {
    std::string name(command->name);
    name.resize(10, ' ');
    EXPECT_NE(run.out.find("  " + name + std::string(command->summary) + "\n"), std::string::npos) << run.out;
  }
  EXPECT_NE(run.out.find("  --version"), std::string::npos) << run.out;
}

TEST(CliHelpTexts, VersionIsTheProgramNameAndTheRelease) {
  const CliRun run = runCli({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "patchwright-cli " + std::string(programVersion()) + "\n");
}

}  // namespace
}  // namespace pw::test
