#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/settings/settings_file.h"
#include "core/util/atomic_file.h"
#include "support/test_paths.h"
#include "support/write_faults.h"

namespace pw {

// Failures show the settings as the file would hold them.
void PrintTo(const Settings& s, std::ostream* os) { *os << '\n' << settingsText(s); }

namespace {

// A settings file from its lines, each ended by CR LF.
std::string fileOf(std::initializer_list<std::string> lines) {
  std::string text;
  // Every line, the last included, gets CR LF, because the parser drops a final line that is not
  // ended this way (see FileShapes).
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Passes the text as bytes, so parseSettings sees the same input it would get from disk.
Settings parse(const std::string& text) { return parseSettings(bytesOf(text)); }

void writeText(const std::filesystem::path& file, const std::string& text) {
  // Opened in binary so the bytes land exactly as given, with no line-end translation.
  std::ofstream(file, std::ios::binary) << text;
}

std::string readText(const std::filesystem::path& file) {
  auto bytes = readWholeFile(file);
  // The marker never equals any expected file text, so a failed read fails the comparison instead
  // of dereferencing an empty result.
  return bytes ? textOf(*bytes) : std::string("<unreadable>");
}

// Every field differs from its start value, so a round trip catches a field that was dropped or
// swapped. The script folder holds a blank, and the flags mix "True" and "False".
Settings sample() {
  Settings s;
  s.ExternalInDevice = 2;
  s.MidiInQsDevice = 1;
  s.MidiOutQsDevice = 3;
  s.PianoChannel = 9;
  s.JoystickController = {1, 74};
  s.ExternalInEnabled = "True";
  s.MidiInQsEnabled = "False";
  s.MidiOutQsEnabled = "True";
  s.GlobalChannel = 15;
  s.TransferInterval = {40, 120, 400, 15};
  s.QsModel = "3";
  s.EditorHandlesProgramSelect = false;
  s.ScriptDirectory = "/home/me/scripts dir";
  return s;
}

TEST(SettingsFile, WritesEighteenLinesWithTheFlagOfLine16Inverted) {
  EXPECT_EQ(settingsText(Settings{}), fileOf({"[Patchwright]", "0", "0", "0", "0", "0", "0", "false", "false", "false",
                                              "0", "20", "50", "10", "10", "0", "0", ""}));
  EXPECT_EQ(settingsText(sample()), fileOf({"[Patchwright]", "2", "1", "3", "9", "1", "74", "True", "False", "True",
                                            "15", "40", "120", "400", "15", "3", "1", "/home/me/scripts dir"}));
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
  // Start values and non-start values both have to survive the trip. Each pass uses a fresh
  // folder, so no earlier file can leak into the read.
  for (const Settings& s : {Settings{}, sample()}) {
    auto file = test::freshTempDir("settings") / "patchwright.ini";
    ASSERT_TRUE(Write_Settings(file, s));
    auto back = Read_Settings(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
  }
}

// How single lines read: the field a line feeds, its text, and what the field holds afterwards.
struct LineCase {
  const char* what;
  // Index into the eighteen lines of fileWithLine, where 0 is the heading and 17 the script
  // folder.
  int line;
  std::string text;
  // Checks only the field that the chosen line feeds.
  std::function<bool(const Settings&)> holds;
};

std::string fileWithLine(int line, const std::string& text) {
  // The same lines that settingsText(Settings{}) writes, so every other field keeps its start
  // value.
  std::vector<std::string> lines{"[Patchwright]", "0", "0",  "0",  "0",  "0",  "0", "false", "false",
                                 "false",         "0", "20", "50", "10", "10", "0", "0",     ""};
  // line must be 0..17; an index past the vector is not checked.
  lines[static_cast<std::size_t>(line)] = text;
  std::string out;
  for (auto& l : lines) out += l + "\r\n";
  return out;
}

TEST(SettingsFile, LinesReadByTheirKind) {
  const LineCase cases[] = {
      {"a plain number", 4, "12", [](const Settings& s) { return s.PianoChannel == 12; }},
      {"a number followed by text", 4, "12abc", [](const Settings& s) { return s.PianoChannel == 12; }},
      {"leading blanks", 4, "  7", [](const Settings& s) { return s.PianoChannel == 7; }},
      {"a plus sign", 4, "+3", [](const Settings& s) { return s.PianoChannel == 3; }},
      {"text without a number", 11, "abc", [](const Settings& s) { return s.TransferInterval[0] == 0; }},
      {"an empty line", 12, "", [](const Settings& s) { return s.TransferInterval[1] == 0; }},
      {"2.5 rounds down to even", 13, "2.5", [](const Settings& s) { return s.TransferInterval[2] == 2; }},
      {"3.5 rounds up to even", 13, "3.5", [](const Settings& s) { return s.TransferInterval[2] == 4; }},
      {"-2.5 rounds to even", 5, "-2.5", [](const Settings& s) { return s.JoystickController[0] == -2; }},
      {"2.6 rounds to nearest", 6, "2.6", [](const Settings& s) { return s.JoystickController[1] == 3; }},
      {"a fraction without digits before the point", 6, ".5",
       [](const Settings& s) { return s.JoystickController[1] == 0; }},
      {"no exponent", 10, "1e3", [](const Settings& s) { return s.GlobalChannel == 1; }},
      {"no infinity", 10, "inf", [](const Settings& s) { return s.GlobalChannel == 0; }},
      {"a number too large", 10, std::string(400, '9'), [](const Settings& s) { return s.GlobalChannel == INT_MAX; }},
      {"a vanishing fraction", 10, "0." + std::string(400, '0') + "1",
       [](const Settings& s) { return s.GlobalChannel == 0; }},
      {"flags stay text", 7, "TRUE", [](const Settings& s) { return s.ExternalInEnabled == "TRUE"; }},
      {"the model stays text", 15, "4 (S4)", [](const Settings& s) { return s.QsModel == "4 (S4)" && s.model() == 4; }},
      {"line 16: 0 is true", 16, "0", [](const Settings& s) { return s.EditorHandlesProgramSelect; }},
      {"line 16: 1 is false", 16, "1", [](const Settings& s) { return !s.EditorHandlesProgramSelect; }},
      {"line 16: -1 is false", 16, "-1", [](const Settings& s) { return !s.EditorHandlesProgramSelect; }},
      {"line 16: 0.4 rounds to 0, true", 16, "0.4", [](const Settings& s) { return s.EditorHandlesProgramSelect; }},
      {"the script folder keeps its blanks", 17, " /a b ",
       [](const Settings& s) { return s.ScriptDirectory == " /a b "; }},
  };
  // The case's description is printed with any failure, since the lambda alone would not say which
  // line broke.
  for (const auto& c : cases) EXPECT_TRUE(c.holds(parse(fileWithLine(c.line, c.text)))) << c.what;
}

TEST(SettingsFile, FlagsCompareWithoutRegardToCase) {
  // Only the four letters of "true" count, in any case. A trailing blank, "1" or "yes" does not.
  for (const char* yes : {"True", "true", "TRUE", "tRuE"}) EXPECT_TRUE(isTrueFlag(yes)) << yes;
  for (const char* no : {"False", "false", "", "True ", "1", "yes"}) EXPECT_FALSE(isTrueFlag(no)) << no;
  EXPECT_EQ(flagText(true), "True");
  EXPECT_EQ(flagText(false), "False");
}

// Whole-file quirks: the expected settings are the start values with the changes given.
struct FileCase {
  const char* what;
  std::string text;
  // Edits a copy of the start values into the settings the case expects.
  std::function<void(Settings&)> expect;
};

TEST(SettingsFile, FileShapes) {
  const std::string full = settingsText(sample());
  const FileCase cases[] = {
      {"a short file keeps start values for the missing lines", fileOf({"[Patchwright]", "5", "6", "7"}),
       [](Settings& s) {
         s.ExternalInDevice = 5;
         s.MidiInQsDevice = 6;
         s.MidiOutQsDevice = 7;
       }},
      {"a last line without CR LF is lost", full.substr(0, full.size() - 2),
       [](Settings& s) {
         s = sample();
         s.ScriptDirectory.clear();
       }},
      {"a last line ended by CR alone is lost", full.substr(0, full.size() - 1),
       [](Settings& s) {
         s = sample();
         s.ScriptDirectory.clear();
       }},
      {"extra lines are ignored", full + "junk\r\nmore\r\n", [](Settings& s) { s = sample(); }},
      {"LF-only line ends store no line", "[Patchwright]\n5\n6\n", [](Settings&) {}},
      {"only the heading", "[Patchwright]\r\n", [](Settings&) {}},
      {"a single byte", "x", [](Settings&) {}},
  };
  for (const auto& c : cases) {
    // Each case starts from Settings{}, so a lambda that does nothing expects the start values.
    Settings expected;
    c.expect(expected);
    EXPECT_EQ(parse(c.text), expected) << c.what;
  }
}

// Lines 0..16 of the sample, then line 17 padded so that its CR lands at byte `crAt` of the file.
std::string fileWithLastCrAt(std::size_t crAt, const std::string& tail) {
  // For example, crAt 998 with tail "\n" gives a 1000-byte file whose LF is at index 999.
  std::string head = settingsText(sample());
  head.erase(head.size() - 2 - sample().ScriptDirectory.size());  // drop line 17
  // crAt must lie past the head; otherwise the size_t subtraction below would wrap.
  EXPECT_LT(head.size(), crAt);
  return head + std::string(crAt - head.size(), 'd') + "\r" + tail;
}

TEST(SettingsFile, OnlyTheFirstThousandBytesAreRead) {
  auto dir = test::freshTempDir("settings");
  struct Case {
    const char* what;
    std::string text;
    bool keepsLine17;
  };
  const Case cases[] = {
      {"CR at byte 998 of a 1000-byte file", fileWithLastCrAt(998, "\n"), true},
      {"CR at byte 999 of a 1001-byte file", fileWithLastCrAt(999, "\n"), true},
      {"CR at byte 999, then more text", fileWithLastCrAt(999, "\nextra line\r\n"), true},
      {"CR at byte 1000 is past the limit", fileWithLastCrAt(1000, "\n"), false},
      {"CR far beyond the limit", fileWithLastCrAt(5000, "\n"), false},
  };
  for (const auto& c : cases) {
    writeText(dir / "patchwright.ini", c.text);
    auto s = Read_Settings(dir / "patchwright.ini");
    ASSERT_TRUE(s) << c.what;
    EXPECT_EQ(s->TransferInterval, sample().TransferInterval) << c.what;
    EXPECT_EQ(s->ScriptDirectory.empty(), !c.keepsLine17) << c.what;
    // A kept line holds only the 'd' padding and nothing of the tail.
    if (c.keepsLine17) EXPECT_EQ(s->ScriptDirectory.find_first_not_of('d'), std::string::npos) << c.what;
  }
}

TEST(SettingsFile, AMissingOrEmptyFileIsTheFirstRun) {
  auto dir = test::freshTempDir("settings");
  // A missing file and an empty file both give no settings at all, which is not the same as start
  // values.
  EXPECT_FALSE(Read_Settings(dir / "patchwright.ini"));
  writeText(dir / "patchwright.ini", "");
  EXPECT_FALSE(Read_Settings(dir / "patchwright.ini"));
}

TEST(SettingsFile, AFileThatCannotBeReadGivesTheStartValues) {
  auto dir = test::freshTempDir("settings");
  // A folder stands at the file's path. It exists but cannot be read as a file, so the result is
  // start values rather than an empty one.
  std::filesystem::create_directory(dir / "patchwright.ini");
  auto s = Read_Settings(dir / "patchwright.ini");
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, Settings{});
}

TEST(SettingsFile, AFailedWriteWhoseFolderIsAFileChangesNothing) {
  auto dir = test::freshTempDir("settings");
  writeText(dir / "config", "not a folder\r\n");
  // The file's parent is a regular file, so the write has to fail, and it must give a reason.
  auto result = Write_Settings(dir / "config" / "patchwright.ini", sample());
  EXPECT_FALSE(result);
  EXPECT_FALSE(result.reason.empty());
  // The file standing in for the folder keeps its bytes.
  EXPECT_EQ(readText(dir / "config"), "not a folder\r\n");
}

// A write that fails at any step must leave the previous file as it was, for any user, root included.
TEST(SettingsFile, AFailedWriteKeepsTheOldFile) {
  auto file = test::freshTempDir("settings") / "patchwright.ini";
  const std::string old = fileOf({"[Patchwright]", "1"});
  writeText(file, old);
  // WriteFaults lists the steps of a write, each with an error number. ScopedWriteFault makes that
  // step fail while it is in scope.
  for (const auto& fault : test::WriteFaults) {
    SCOPED_TRACE(fault.name);
    FileStatus result;
    {
      // The inner scope ends the fault before the file is read back, so the check reads the file
      // normally.
      const ScopedWriteFault failing(fault.step, fault.error);
      result = Write_Settings(file, sample());
    }
    EXPECT_FALSE(result);
    // The reason names the file's path.
    EXPECT_NE(result.reason.find(file.string()), std::string::npos) << result.reason;
    EXPECT_EQ(readText(file), old);
    // No temporary may be left beside the file.
    for (auto& e : std::filesystem::directory_iterator(file.parent_path()))
      EXPECT_EQ(e.path().filename(), "patchwright.ini") << "left behind: " << e.path();
  }
}

}  // namespace
}  // namespace pw
