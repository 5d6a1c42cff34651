// Saving the names of a card or user wave group: the name file is written whole, " OFF" first, replacing the one
// before; the tables take the new names at once. A write that fails is told to the user, and the previous file and
// the tables stay as they were.
#include "core/models/model_info.h"
#include "core/models/model_loader.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// The disk, with writes that fail while `failing` is set.
class FailingFiles final : public FileStore {
 public:
  bool exists(const std::filesystem::path& path) const override { return diskFiles().exists(path); }
  FileRead<Bytes> read(const std::filesystem::path& path, std::size_t limit) const override {
    return diskFiles().read(path, limit);
  }
  FileStatus replace(const std::filesystem::path& path, ByteView content) override {
    if (failing) return FileStatus::refused("Cannot write " + path.string() + ": No space left on device");
    return diskFiles().replace(path, content);
  }
  bool failing = false;
};

class SampleNamesTest : public ::testing::Test {
 protected:
  ManualClock clock;
  ScriptedDevice device;
  FailingFiles files;
  std::filesystem::path folder = freshTempDir("sample_names");
  InProcessPortService ports{device, clock};
  RecordingUi ui;
  Session session{ports, clock, ui,
                  SessionPaths{.settingsFile = folder / "patchwright.ini", .dataFolder = folder,
                               .factoryData = sourceDataDir()},
                  files};

  void SetUp() override { ASSERT_TRUE(session.Apply_Model()); }
  std::string fileText(const std::string& stem) const {
    const FileRead<Bytes> bytes = diskFiles().read(folder / (stem + ".nam"));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
  }
};

TEST_F(SampleNamesTest, TheFileIsWrittenWholeOffFirstAndReplacesTheOldOne) {
  constexpr int CardOne = 16;
  ASSERT_EQ(waveNameFileStem(0, CardOne), "Card 1");
  ASSERT_TRUE(session.Save_SampleNames(false, CardOne, {"  OFF  ", " Old Piano", " Old Bass"}));
  EXPECT_EQ(fileText("Card 1"), " OFF\r\n Old Piano\r\n Old Bass\r\n");
  ASSERT_TRUE(session.Save_SampleNames(false, CardOne, {"anything", " Piano"}));
  EXPECT_EQ(fileText("Card 1"), " OFF\r\n Piano\r\n");
  EXPECT_EQ(session.models().WaveNames[CardOne].at(1), " Piano");
  EXPECT_TRUE(ui.messages.empty());
  // The tables read the file back at the next start.
  ASSERT_TRUE(session.Apply_Model());
  EXPECT_EQ(session.models().WaveNames[CardOne], (std::vector<std::string>{" OFF", " Piano"}));
}

TEST_F(SampleNamesTest, ADrumCardGroupKeepsItsOwnFile) {
  const int group = modelInfo(0)->firstCardDrumGroup;
  ASSERT_TRUE(session.Save_SampleNames(true, group, {"OFF", " Clap"}));
  EXPECT_EQ(fileText("DrCard 1"), " OFF\r\n Clap\r\n");
  EXPECT_EQ(session.models().DrumWaveNames[static_cast<std::size_t>(group)].at(1), " Clap");
}

TEST_F(SampleNamesTest, AGroupWithoutANameFileIsNotSaved) {
  EXPECT_FALSE(session.Save_SampleNames(false, 0, {" OFF", " Grand"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SampleNamesTest, AFailedWriteIsToldAndKeepsTheOldFileAndNames) {
  constexpr int CardTwo = 17;
  ASSERT_TRUE(session.Save_SampleNames(false, CardTwo, {" OFF", " Kept"}));
  files.failing = true;
  EXPECT_FALSE(session.Save_SampleNames(false, CardTwo, {" OFF", " Lost"}));
  ASSERT_EQ(ui.messages.size(), 1U);
  EXPECT_NE(ui.messages.front().find("No space left on device"), std::string::npos) << ui.messages.front();
  EXPECT_EQ(fileText("Card 2"), " OFF\r\n Kept\r\n");
  EXPECT_EQ(session.models().WaveNames[CardTwo].at(1), " Kept");
}

}  // namespace
}  // namespace pw::test
