/*
 * Checks the line-based .ini files: splitting lines, reading numbers, the DrumKit.ini pad file and
 * the DMedit.ini settings file. Both readers take values by line position, refuse a file with too
 * many lines, and read missing lines as empty or 0. Both writers end lines with CR LF, and when a
 * write fails the previous file stays as it was.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/dm/dm_settings_file.h"
#include "core/dm/drum_kit_file.h"
#include "core/util/atomic_file.h"
#include "support/test_paths.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& p, std::string_view text) { ASSERT_TRUE(writeFileAtomically(p, bytesOf(text))); }

// Each copy is followed by CR LF, so n copies make n lines.
std::string repeatLines(std::string_view line, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) (out += line) += "\r\n";
  return out;
}

DrumPads samplePads() {
  DrumPads pads;
  // Notes run 36, 41 and on up to 111, and channels 0 to 15. Pad 4 gets an empty name and pad 5
  // blanks at both ends, to show that both survive a round trip.
  for (int i = 0; i < DrumPadCount; ++i)
    pads[static_cast<std::size_t>(i)] = {.Name = "Pad " + std::to_string(i + 1), .Note = 36 + i * 5, .Channel = i % 16};
  pads[3].Name = "";
  pads[4].Name = " Snare rim ";  // blanks of names are kept
  return pads;
}

TEST(IniLines, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", "", {}},
      {"no final line end", "a\r\nb", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"empty lines count", "a\r\n\r\n\nb", {"a", "", "", "b"}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
  };
  // CR, LF and CR LF each end one line, but LF followed by CR ends two; an end at the very end of
  // the text adds no empty line.
  for (const auto& c : cases) {
    EXPECT_EQ(splitIniLines(bytesOf(c.text)).lines, c.lines) << c.name;
    // A reader counts the lines before it keeps any: the limit falls exactly where the split says.
    const std::size_t count = c.lines.size();
    EXPECT_TRUE(parseIniLines(bytesOf(c.text), count, "f")) << c.name;
    if (count > 0) {
      const FileRead<IniLines> over = parseIniLines(bytesOf(c.text), count - 1, "f");
      EXPECT_NE(over.reason.find("has " + std::to_string(count) + " lines"), std::string::npos) << c.name;
    }
  }
  IniLines two = splitIniLines(bytesOf("x\ny"));
  EXPECT_EQ(two.line(2), "y");
  EXPECT_EQ(two.line(3), "");
  EXPECT_EQ(two.line(0), "");
}

TEST(IniLines, ANumberIsTheValueOfTheLineWithoutItsBlanks) {
  struct Case {
    const char* line;
    int value;
  } cases[] = {
      {"12", 12},
      {"  12  ", 12},
      {"\t7", 7},
      {"-1", -1},
      {"+5", 5},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"9x", 9},
      {"3.7", 3},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"- 4", 0},
  };
  // Leading blanks and one sign are skipped, then digits are read up to the first other character,
  // so 9x is 9 and 3.7 is 3. Values past the int range stop at its limits, and a blank after the
  // sign gives 0.
  for (const auto& c : cases) EXPECT_EQ(iniNumber(c.line), c.value) << '"' << c.line << '"';
}

TEST(DrumKitFile, RoundTripsAllThreeGroups) {
  const fs::path file = test::freshTempDir("drumkit") / "DrumKit.ini";
  const DrumPads pads = samplePads();
  ASSERT_TRUE(WriteDK(file, pads));
  const FileRead<DrumPads> read = ReadDK(file);
  ASSERT_TRUE(read) << read.reason;
  EXPECT_EQ(*read, pads);

  const std::string text = textOf(*readWholeFile(file));
  EXPECT_EQ(text.substr(0, 28), "[Drum Calibration]\r\nPad 1\r\nP");
  EXPECT_EQ(splitIniLines(bytesOf(text)).lines.size(), 49u);
  EXPECT_EQ(splitIniLines(bytesOf(text)).line(18), "36");
  EXPECT_EQ(splitIniLines(bytesOf(text)).line(49), "15");
}

TEST(DrumKitFile, ReadingQuirks) {
  const fs::path dir = test::freshTempDir("drumkit-quirks");
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const DrumPads&)> check;
  } cases[] = {
      {"header is skipped unread", "anything\nKick\n", [](const DrumPads& p) { EXPECT_EQ(p[0].Name, "Kick"); }},
      {"numbers ignore surrounding blanks",
       "[Drum Calibration]\n" + repeatLines("n", 16) + "  40 \r\n" + repeatLines("1", 15) + "\t9\n",
       [](const DrumPads& p) {
         EXPECT_EQ(p[0].Note, 40);
         EXPECT_EQ(p[0].Channel, 9);
       }},
      {"missing lines read as empty and 0", "[Drum Calibration]\r\nKick\r\nSnare\r\n",
       [](const DrumPads& p) {
         EXPECT_EQ(p[1].Name, "Snare");
         EXPECT_EQ(p[2].Name, "");
         EXPECT_EQ(p[0].Note, 0);
         EXPECT_EQ(p[15].Channel, 0);
       }},
      {"notes above 127 read as 127, channels are kept in 0..15",
       "h\n" + repeatLines("n", 16) + "200\n-3\n" + repeatLines("0", 14) + "16\n-1\n",
       [](const DrumPads& p) {
         EXPECT_EQ(p[0].Note, 127);
         EXPECT_EQ(p[1].Note, 0);
         EXPECT_EQ(p[0].Channel, 15);
         EXPECT_EQ(p[1].Channel, 0);
       }},
      {"102 lines are still read", "h\r\n" + repeatLines("Tom", 48) + repeatLines("", 53),
       [](const DrumPads& p) { EXPECT_EQ(p[15].Name, "Tom"); }},
  };
  // The header line is never checked, and the last case's 1 + 48 + 53 = 102 lines are still within
  // the limit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(dir / "DrumKit.ini", c.text);
    const FileRead<DrumPads> read = ReadDK(dir / "DrumKit.ini");
    ASSERT_TRUE(read) << read.reason;
    c.check(*read);
  }
}

// One header and 102 names make 103 lines, one past the limit, so the reader refuses the file and
// names the count.
TEST(DrumKitFile, ALongerOrMissingFileIsNotApplied) {
  const fs::path dir = test::freshTempDir("drumkit-long");
  writeText(dir / "DrumKit.ini", "h\r\n" + repeatLines("Tom", 102));
  const FileRead<DrumPads> read = ReadDK(dir / "DrumKit.ini");
  EXPECT_FALSE(read);
  EXPECT_NE(read.reason.find("103 lines"), std::string::npos) << read.reason;
  EXPECT_FALSE(ReadDK(dir / "missing.ini"));
}

// Only names and notes are copied; the channels of 9 stay.
TEST(DrumKitFile, StartUpTakesNamesAndNotesButNotChannels) {
  DrumPads pads;
  for (auto& p : pads) p.Channel = 9;
  applyNamesAndNotes(pads, samplePads());
  EXPECT_EQ(pads[0].Name, "Pad 1");
  EXPECT_EQ(pads[1].Note, 41);
  EXPECT_EQ(pads[1].Channel, 9);
}

TEST(DrumKitFile, ALineBreakInANameCannotShiftTheLinesAfterIt) {
  const fs::path file = test::freshTempDir("drumkit-newline") / "DrumKit.ini";
  DrumPads pads = samplePads();
  pads[0].Name = "Two\r\nlines";
  ASSERT_TRUE(WriteDK(file, pads));
  const FileRead<DrumPads> read = ReadDK(file);
  ASSERT_TRUE(read);
  // The CR and the LF are each stored as a blank, so the name keeps to one line and pads 2 and 16
  // read back unchanged.
  EXPECT_EQ((*read)[0].Name, "Two  lines");
  EXPECT_EQ((*read)[1], pads[1]);
  EXPECT_EQ((*read)[15], pads[15]);
}

TEST(DmSettingsFile, RoundTrips) {
  const fs::path file = test::freshTempDir("dmedit") / "DMedit.ini";
  const DmEditorSettings cases[] = {
      {},
      {.UseExternalInput = false, .InputIndex = 2, .OutputIndex = 0, .ChannelIndex = 15, .ModelIndex = 0},
      {.UseExternalInput = true, .InputIndex = -1, .OutputIndex = 3, .ChannelIndex = 9, .ModelIndex = 2},
  };
  for (const auto& s : cases) {
    ASSERT_TRUE(DM_WriteSettings(file, s));
    const FileRead<DmEditorSettings> read = DM_ReadSettings(file);
    ASSERT_TRUE(read) << read.reason;
    EXPECT_EQ(*read, s);
  }
  // The file is a header and five lines in field order, with the flag as 1 or 0 and an unset input
  // as -1; this text comes from the last case.
  EXPECT_EQ(textOf(*readWholeFile(file)), "[DMEdit Settings]\r\n1\r\n-1\r\n3\r\n9\r\n2\r\n");
}

TEST(DmSettingsFile, ReadingQuirks) {
  const fs::path dir = test::freshTempDir("dmedit-quirks");
  // Out-of-range indexes fall back: input -7 to -1, channel 16 to 0 and model 3 to 1, the values
  // DmEditorSettings starts with. Missing lines read as 0 instead, the model included.
  struct Case {
    const char* name;
    std::string text;
    DmEditorSettings expected;
  } cases[] = {
      {"blanks around numbers",
       "[DMEdit Settings]\n 0 \n\t1\n2 \n 4\n2\n",
       {.UseExternalInput = false, .InputIndex = 1, .OutputIndex = 2, .ChannelIndex = 4, .ModelIndex = 2}},
      {"missing lines read as 0",
       "[DMEdit Settings]\r\n1\r\n",
       {.UseExternalInput = true, .InputIndex = 0, .OutputIndex = 0, .ChannelIndex = 0, .ModelIndex = 0}},
      {"header only",
       "[DMEdit Settings]\r\n",
       {.UseExternalInput = false, .InputIndex = 0, .OutputIndex = 0, .ChannelIndex = 0, .ModelIndex = 0}},
      {"indices outside the lists",
       "x\n1\n-7\n1\n16\n3\n",
       {.UseExternalInput = true, .InputIndex = -1, .OutputIndex = 1, .ChannelIndex = 0, .ModelIndex = 1}},
      {"twelve lines are still read",
       "x\n0\n1\n1\n1\n1\n\n\n\n\n\n\n",
       {.UseExternalInput = false, .InputIndex = 1, .OutputIndex = 1, .ChannelIndex = 1, .ModelIndex = 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(dir / "DMedit.ini", c.text);
    const FileRead<DmEditorSettings> read = DM_ReadSettings(dir / "DMedit.ini");
    ASSERT_TRUE(read) << read.reason;
    EXPECT_EQ(*read, c.expected);
  }
  // One header, five values and seven blank lines make 13, one more than the 12 a settings file
  // may have.
  writeText(dir / "DMedit.ini", "x\n0\n1\n1\n1\n1\n\n\n\n\n\n\n\n");
  EXPECT_FALSE(DM_ReadSettings(dir / "DMedit.ini"));
  EXPECT_FALSE(DM_ReadSettings(dir / "missing.ini"));
  // Without a file the editor starts with "DM 5", "Channel 1", the box checked and no devices.
  EXPECT_EQ(DmModels[static_cast<std::size_t>(DmEditorSettings{}.ModelIndex)].label, "DM 5");
  EXPECT_EQ(DmEditorSettings{}.ChannelIndex, 0);
  EXPECT_TRUE(DmEditorSettings{}.UseExternalInput);
  EXPECT_EQ(DmEditorSettings{}.InputIndex, -1);
}

TEST(IniFiles, AFailedWriteLeavesThePreviousFileIntact) {
  const fs::path dir = test::freshTempDir("ini-fail");
  const DrumPads pads = samplePads();
  const DmEditorSettings settings{.ChannelIndex = 3};
  ASSERT_TRUE(WriteDK(dir / "DrumKit.ini", pads));
  ASSERT_TRUE(DM_WriteSettings(dir / "DMedit.ini", settings));
  const auto kitBefore = readWholeFile(dir / "DrumKit.ini").value;
  const auto settingsBefore = readWholeFile(dir / "DMedit.ini").value;
  {
    // A full disk at the write step refuses both saves.
    const ScopedWriteFault diskFull(WriteStep::Write, ENOSPC);
    DrumPads other = pads;
    other[0].Name = "Changed";
    EXPECT_FALSE(WriteDK(dir / "DrumKit.ini", other));
    EXPECT_FALSE(DM_WriteSettings(dir / "DMedit.ini", DmEditorSettings{.ChannelIndex = 7}));
  }
  EXPECT_EQ(readWholeFile(dir / "DrumKit.ini").value, kitBefore);
  EXPECT_EQ(readWholeFile(dir / "DMedit.ini").value, settingsBefore);
  // Two entries remain, the two ini files, with no temporary file left by either failed save.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace pw
