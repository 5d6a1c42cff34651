/*
 * Tests reading and writing name files, the stems that tie card and user groups to those files,
 * and the factory-list reader. readNameFile turns CR LF or LF text into one entry per line. It
 * falls back to defaultNameList when the file is missing, is a folder, has too many lines or holds
 * fewer than two entries. Load_Model_Tables uses the stems to decide which groups read a file from
 * the name folder. Write_NameFile must put CR LF after every name and leave the old file and the
 * folder unchanged under each injected write fault, while readFactoryList skips # comment lines,
 * unescapes a leading backslash and keeps blanks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/models/factory_list.h"
#include "core/models/model_info.h"
#include "core/models/model_loader.h"
#include "core/models/name_file.h"
#include "core/util/atomic_file.h"
#include "support/test_paths.h"
#include "support/write_faults.h"

namespace pw {
namespace {

void writeText(const std::filesystem::path& file, const std::string& text) {
  // Binary mode writes the line ends exactly as given, so the CR LF and LF cases reach the reader
  // unaltered.
  std::ofstream(file, std::ios::binary) << text;
}

using Names = std::vector<std::string>;

TEST(NameFile, TheDefaultListIsOffAndAHundredNumbers) {
  Names d = defaultNameList();
  // OFF comes first, then the two-digit numbers 00 to 99, so entry n+1 holds number n: d[10] is
  // 09.
  ASSERT_EQ(d.size(), 101u);
  EXPECT_EQ(d[0], " OFF");
  EXPECT_EQ(d[1], "00");
  EXPECT_EQ(d[10], "09");
  EXPECT_EQ(d[100], "99");
}

TEST(NameFile, ReadsLinesOrFallsBackToTheDefault) {
  struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: no file
    Names expected;                      // empty: the default list
  };
  // A file with a single entry falls back just like a missing or empty one. Trailing blanks and
  // empty lines are kept as entries, so each name stays at its index.
  const Case cases[] = {
      {"missing file", std::nullopt, {}},
      {"empty file", "", {}},
      {"one line", " OFF\r\n", {}},
      {"one line without line end", " OFF", {}},
      {"three lines", " OFF\r\n00 Piano\r\n01 Bass\r\n", {" OFF", "00 Piano", "01 Bass"}},
      {"three lines, the last without line end", "X\r\n00 A\r\n01 B", {"X", "00 A", "01 B"}},
      {"LF line ends", " OFF\n00 Piano\n", {" OFF", "00 Piano"}},
      {"blanks belong to the names", " OFF\r\n05 Pad  \r\n", {" OFF", "05 Pad  "}},
      {"an empty line is an entry", " OFF\r\n\r\n01 B\r\n", {" OFF", "", "01 B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dir = test::freshTempDir("namefile");
    auto file = dir / "Card 1.nam";
    // The missing-file case writes nothing, so the reader finds no file at all.
    if (c.content) writeText(file, *c.content);
    Names got = readNameFile(file);
    EXPECT_EQ(got, c.expected.empty() ? defaultNameList() : c.expected);
  }
}

TEST(NameFile, AcceptsAsManyLinesAsAWaveNumberReachesAndRefusesMore) {
  auto dir = test::freshTempDir("namefile");
  std::string text;
  // The lines n0 to n127 fit exactly, which makes NameFileMaxEntries 128 here. One more line makes
  // the whole file fall back rather than being cut short.
  for (std::size_t i = 0; i < NameFileMaxEntries; ++i) text += "n" + std::to_string(i) + "\r\n";
  writeText(dir / "full.nam", text);
  writeText(dir / "over.nam", text + "one more\r\n");
  Names full = readNameFile(dir / "full.nam");
  ASSERT_EQ(full.size(), NameFileMaxEntries);
  EXPECT_EQ(full.back(), "n127");
  EXPECT_EQ(readNameFile(dir / "over.nam"), defaultNameList());
}

TEST(NameFile, AFolderInsteadOfAFileGivesTheDefault) {
  auto dir = test::freshTempDir("namefile");
  // A folder at the file's path must read as no file, giving the default list rather than an
  // error.
  std::filesystem::create_directory(dir / "Card 2.nam");
  EXPECT_EQ(readNameFile(dir / "Card 2.nam"), defaultNameList());
}

TEST(NameFile, StemsOfCardAndUserGroups) {
  // Card stems cover wave groups 16 to 23 on model 0, and user stems run from Group 25 except for
  // model 4's own groups 25 and 26. Group 48 and the unknown model 5 give no stem.
  EXPECT_EQ(waveNameFileStem(0, 16), "Card 1");
  EXPECT_EQ(waveNameFileStem(0, 23), "Card 8");
  EXPECT_EQ(waveNameFileStem(0, 24), "");
  EXPECT_EQ(waveNameFileStem(0, 15), "");
  EXPECT_EQ(waveNameFileStem(0, 25), "Group 25");
  EXPECT_EQ(waveNameFileStem(3, 25), "Group 25");
  EXPECT_EQ(waveNameFileStem(4, 25), "");
  EXPECT_EQ(waveNameFileStem(4, 26), "");
  EXPECT_EQ(waveNameFileStem(4, 27), "Group 27");
  EXPECT_EQ(waveNameFileStem(0, 48), "");
  EXPECT_EQ(waveNameFileStem(5, 16), "");
  // Drum card groups 7 to 12 map to DrCard 1 to 6 on models 0 to 2. On model 3 they start at 9,
  // and model 4's sixth card is group 14.
  EXPECT_EQ(drumNameFileStem(0, 7), "DrCard 1");
  EXPECT_EQ(drumNameFileStem(2, 12), "DrCard 6");
  EXPECT_EQ(drumNameFileStem(2, 13), "");
  EXPECT_EQ(drumNameFileStem(3, 8), "");
  EXPECT_EQ(drumNameFileStem(3, 9), "DrCard 1");
  EXPECT_EQ(drumNameFileStem(4, 14), "DrCard 6");
}

// Every card and user group of every model reads its own file: each file names its stem in its first entry.
TEST(NameFile, EachModelReadsCardDrumCardAndUserGroupFiles) {
  // Files are written for every possible card, drum card and user group, so a factory group that
  // wrongly read a file would show it.
  for (int model = 0; model < ModelCount; ++model) {
    SCOPED_TRACE(model);
    auto names = test::freshTempDir("names");
    for (int card = 1; card <= 8; ++card)
      writeText(nameFilePath(names, "Card " + std::to_string(card)), " OFF\r\nCard " + std::to_string(card) + "\r\n");
    for (int card = 1; card <= 6; ++card)
      writeText(nameFilePath(names, "DrCard " + std::to_string(card)),
                " OFF\r\nDrCard " + std::to_string(card) + "\r\n");
    for (int group = 25; group <= 47; ++group)
      writeText(nameFilePath(names, "Group " + std::to_string(group)),
                " OFF\r\nGroup " + std::to_string(group) + "\r\n");
    ModelTables t;
    ASSERT_TRUE(Load_Model_Tables(model, test::sourceDataDir(), names, t));

    for (int group = 0; group <= LastWaveGroup; ++group) {
      std::string stem = waveNameFileStem(model, group);
      if (stem.empty()) {
        // A factory list's first real entry starts with neither C nor Group, so a name file read
        // into a factory group would fail here.
        EXPECT_NE(t.waveName(group, 1).substr(0, 1), "C") << group;  // a factory list, untouched by the files
        EXPECT_NE(t.waveName(group, 1).substr(0, 5), "Group") << group;
        continue;
      }
      // A file-backed list holds exactly the two written lines: OFF and the stem.
      ASSERT_EQ(t.waveListLength(group), 2) << group;
      EXPECT_EQ(t.waveName(group, 1), stem);
    }
    // The first card drum group comes from the model info, so this loop fits each model's drum
    // layout.
    const int firstCard = modelInfo(model)->firstCardDrumGroup;
    for (int card = 1; card <= 6; ++card)
      EXPECT_EQ(t.drumWaveName(firstCard + card - 1, 1), "DrCard " + std::to_string(card));
    // The S4 Plus's own groups 25 and 26 are factory lists even with user files of those numbers present.
    if (model == 4) {
      // 37 is that group's factory length, not the 2 that the Group 25 file written above would
      // give.
      EXPECT_EQ(t.waveListLength(25), 37);
    }
  }
}

TEST(NameFile, CardGroupsWithoutFilesShowTheDefault) {
  ModelTables t;
  ASSERT_TRUE(Load_Model_Tables(0, test::sourceDataDir(), test::freshTempDir("names"), t));
  // None of these groups has a file in the empty folder, so card group 16, user group 47 and drum
  // card group 12 all hold the default list.
  EXPECT_EQ(t.WaveNames[16], defaultNameList());
  EXPECT_EQ(t.WaveNames[47], defaultNameList());
  EXPECT_EQ(t.DrumWaveNames[12], defaultNameList());
}

TEST(NameFile, ReadingOneGroupReplacesOnlyThatGroup) {
  ModelTables t;
  ASSERT_TRUE(Load_Model_Tables(0, test::sourceDataDir(), test::freshTempDir("names"), t));
  auto dir = test::freshTempDir("names");
  writeText(dir / "Card 3.nam", " OFF\r\n00 Choir\r\n01 Organ\r\n");
  // Read_WaveNameFile overwrites only the given group of already loaded tables, leaving its
  // neighbours as they were.
  Read_WaveNameFile(t, 18, dir / "Card 3.nam");
  EXPECT_EQ(t.WaveNames[18], (Names{" OFF", "00 Choir", "01 Organ"}));
  EXPECT_EQ(t.WaveNames[17], defaultNameList());
  // A missing file still sets the group, here to the default list.
  Read_DrumNameFile(t, 7, dir / "missing.nam");
  EXPECT_EQ(t.DrumWaveNames[7], defaultNameList());
  Read_WaveNameFile(t, 99, dir / "Card 3.nam");  // outside the tables: ignored
  // The table keeps its 48 lists, so an out-of-range index doesn't grow it.
  EXPECT_EQ(t.WaveNames.size(), 48u);
}

TEST(NameFile, WrittenNamesReadBackWithCrLfAfterEachAndOffFirst) {
  const auto file = nameFilePath(test::freshTempDir("namefile-write"), "Card 2");
  Names names = defaultNameList();
  names[6] = "05 Piano";
  // This name holds a line break, which is expected to come back with the break replaced by two
  // blanks.
  names[7] = "06 Two\r\nlines";
  ASSERT_TRUE(Write_NameFile(file, names));
  // The file is checked as raw text, not as parsed names: it starts with OFF and 00 and ends with
  // 99, each followed by CR LF.
  const std::string text = textOf(readWholeFile(file).value.value_or(Bytes{}));
  EXPECT_EQ(text.substr(0, 10), " OFF\r\n00\r\n");
  EXPECT_EQ(text.substr(text.size() - 4), "99\r\n");
  names[7] = "06 Two  lines";  // a line break would shift every later name
  EXPECT_EQ(readNameFile(file), names);
  // nameFileText and parseNameFile must round-trip in memory the same way the file does.
  EXPECT_EQ(parseNameFile(nameFileText(names)), names);
}

TEST(NameFile, AFailedWriteKeepsThePreviousNames) {
  const auto dir = test::freshTempDir("namefile-fail");
  const auto file = nameFilePath(dir, "Card 4");
  const Names before{" OFF", "00 Choir"};
  ASSERT_TRUE(Write_NameFile(file, before));
  for (const auto& fault : test::WriteFaults) {
    SCOPED_TRACE(fault.name);
    FileStatus written;
    {
      // The fault holds only inside this block, so the checks below read the file normally.
      const ScopedWriteFault failing(fault.step, fault.error);
      written = Write_NameFile(file, defaultNameList());
    }
    EXPECT_FALSE(written);
    // The failure reason must name the file it was writing.
    EXPECT_NE(written.reason.find("Card 4.nam"), std::string::npos) << written.reason;
    // The two names written before the loop survive every failed write.
    EXPECT_EQ(readNameFile(file), before);
    // The folder still holds exactly one entry, so a failed write leaves no stray file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  }
}

TEST(FactoryList, SkipsCommentsAndKeepsBlanks) {
  auto dir = test::freshTempDir("factory");
  writeText(dir / "list.txt", "# heading\n  OFF\n Piano \n\\#Kit\n\\\\x\n# between\nlast");
  auto list = readFactoryList(dir / "list.txt");
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (Names{"  OFF", " Piano ", "#Kit", "\\x", "last"}));
  // A missing file gives an empty optional rather than a default list.
  EXPECT_FALSE(readFactoryList(dir / "none.txt"));
}

TEST(FactoryList, PresetNamesRegainBlanksAnEditorStripped) {
  auto data = test::freshTempDir("data");
  std::filesystem::copy(test::sourceDataDir() / "models", data / "models", std::filesystem::copy_options::recursive);
  auto bank = data / "models" / "qs7" / "mixes_bank1.txt";
  auto list = readFactoryList(bank);
  ASSERT_TRUE(list);
  std::string stripped;
  // Strips the trailing blanks from each name, as a text editor might, and rewrites the file with
  // LF line ends.
  for (auto name : *list) stripped += name.erase(name.find_last_not_of(' ') + 1) + "\n";
  writeText(bank, stripped);
  ModelTables t;
  ASSERT_TRUE(Load_Model_Tables(0, data, test::freshTempDir("names"), t));
  // The first mix regains its trailing blank, which shows the loader pads the stripped names back
  // to ten characters.
  EXPECT_EQ(t.presetMixName(Bank(1), 0), "Zen Piano ");
}

}  // namespace
}  // namespace pw
