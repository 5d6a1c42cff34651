// The files the session keeps for itself: a settings, bank-cache or library-list write that fails is told to the
// user with the file and the reason, the previous file stays, and the run goes on with what it holds; and the
// session keeps these files in whatever file store it is given.
#include <cstring>

#include "core/util/atomic_file.h"
#include "core/util/file_store.h"
#include "session/startup.h"
#include "session_fixture.h"
#include "support/write_faults.h"

namespace pw::test {
namespace {

namespace fs = std::filesystem;

class OwnFiles : public ScriptedSessionTest {
 protected:
  Bytes fileBytes(const fs::path& file) { return readWholeFile(file).value.value_or(Bytes{}); }
  std::size_t filesInFolder() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(world.folder), fs::directory_iterator()));
  }
};

TEST_F(OwnFiles, AFailedSettingsWriteIsToldAndKeepsTheOldFile) {
  const fs::path file = world.folder / "patchwright.ini";
  session.Write_Settings();
  const Bytes before = fileBytes(file);
  ASSERT_FALSE(before.empty());
  const std::size_t filesBefore = filesInFolder();  // the settings and the port names beside them
  state.GlobalChannel = 7;
  for (const auto& fault : WriteFaults) {
    SCOPED_TRACE(fault.name);
    ui.messages.clear();
    {
      const ScopedWriteFault failing(fault.step, fault.error);
      session.Write_Settings();
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find(file.string()), std::string::npos) << ui.messages[0];
    EXPECT_NE(ui.messages[0].find(std::strerror(fault.error)), std::string::npos) << ui.messages[0];
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(filesInFolder(), filesBefore);  // no temporary left behind
  }
  EXPECT_EQ(state.GlobalChannel, 7);  // the run goes on with what it holds
}

TEST_F(OwnFiles, AWrittenProgramWhoseCacheCannotBeUpdatedIsStoredAndTheFailureTold) {
  session.Open_BankCache(UserBank);
  const fs::path cache = session.banks().cacheFile(UserBank);
  const Bytes before = fileBytes(cache);
  ASSERT_EQ(before.size(), DumpAllLength);
  const Bytes reply = programDump(0x02, 0, 0x66);
  device.ignoreUnexpected = true;  // the name edits and the write itself
  device.expect(editProgramRequest(0), {reply});
  {
    const ScopedWriteFault diskFull(WriteStep::Write, ENOSPC);
    session.ProgramWrite_Ok(5, "");
    clock.runDue();
  }
  EXPECT_EQ(session.banks().BankPrograms(5, UserBank), readdress(reply, 0x00, 5));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find(cache.string()), std::string::npos) << ui.messages[0];
  EXPECT_NE(ui.messages[0].find(std::strerror(ENOSPC)), std::string::npos) << ui.messages[0];
  EXPECT_EQ(fileBytes(cache), before);
}

TEST_F(OwnFiles, ABankCacheThatCannotBeMadeIsToldAndTheBankStillFilled) {
  {
    const ScopedWriteFault failing(WriteStep::Rename, EACCES);
    session.Open_BankCache(Bank(7));
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].find("qs7bank.dat"), std::string::npos) << ui.messages[0];
  EXPECT_EQ(session.banks().BankPrograms(127, Bank(7)), DefaultProgramDump());
  EXPECT_FALSE(fs::exists(session.banks().cacheFile(Bank(7))));
}

TEST_F(OwnFiles, AFailedLibraryListWriteIsToldAndKeepsTheOldList) {
  session.Write_LibraryList(LibraryKind::Sounds, {"/a.qls"});
  ASSERT_TRUE(ui.messages.empty());
  for (const auto& fault : WriteFaults) {
    SCOPED_TRACE(fault.name);
    ui.messages.clear();
    {
      const ScopedWriteFault failing(fault.step, fault.error);
      session.Write_LibraryList(LibraryKind::Sounds, {"/a.qls", "/b.qls"});
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("qsndlib.cfg"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(session.Read_LibraryList(LibraryKind::Sounds), std::vector<std::string>{"/a.qls"});
  }
}

// The store is the seam that lets a fuzz target run whole sessions without touching the disk.
TEST(SessionFiles, ASessionKeepsItsOwnFilesInTheStoreItIsGiven) {
  ManualClock clock;
  ScriptedDevice device;
  RecordingUi ui;
  MemoryFiles files;
  const fs::path folder = freshTempDir("session-store");
  InProcessPortService ports(device, clock);
  Session session(
      ports, clock, ui,
      SessionPaths{.settingsFile = folder / "patchwright.ini", .dataFolder = folder, .factoryData = sourceDataDir()},
      files);
  EXPECT_EQ(Run_Startup(session, {}), StartupOutcome::FirstRun);
  session.Write_LibraryList(LibraryKind::Programs, {"/x.qlp"});
  EXPECT_TRUE(files.exists(folder / "patchwright.ini"));
  EXPECT_TRUE(files.exists(folder / "qs0bank.dat"));
  EXPECT_EQ(session.Read_LibraryList(LibraryKind::Programs), std::vector<std::string>{"/x.qlp"});
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace pw::test
