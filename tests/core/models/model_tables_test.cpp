/*
 * Checks that Load_Model_Tables fills a ModelTables with each model's shape and factory names.
 * Every load reads the source data folder with a fresh, empty name folder, so no user name files
 * apply. The load helper expects success and hands back the filled tables, which the tests then
 * probe for list sizes, telling rows, bank labels, captions and out-of-range lookups. The
 * ListLengths tables hold the expected factory list lengths per group, and lengthFor picks the
 * column for a model. Later tests check that a refused load leaves the target alone, a second load
 * replaces the first, and a missing factory file is named in the reason.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/models/model_info.h"
#include "core/models/model_loader.h"
#include "support/test_paths.h"

namespace pw {
namespace {

// Each call gets its own fresh name folder by default. A failed load is reported with the model
// and the loader's reason, but EXPECT_TRUE lets the test go on with whatever t holds.
ModelTables load(int model, const std::filesystem::path& nameDir = test::freshTempDir("names")) {
  ModelTables t;
  std::string why;
  EXPECT_TRUE(Load_Model_Tables(model, test::sourceDataDir(), nameDir, t, &why)) << "model " << model << ": " << why;
  return t;
}

// Lengths of the factory wave lists, the OFF entry included, for models {0, 1}, {2}, {3, 4}.
struct ListLengths {
  int group;
  // A zero in a column means that group has no factory list for those models, and the check skips
  // it.
  int qs7, qs6, qs5;
};
// Groups 16 to 23 are left out because on model 0 they take card name files rather than factory
// lists.
constexpr ListLengths WaveLengths[] = {
    {0, 51, 33, 21}, {1, 22, 13, 9},   {2, 26, 21, 21},  {3, 29, 29, 51},  {4, 35, 34, 76},  {5, 16, 10, 17},
    {6, 10, 8, 15},  {7, 20, 21, 14},  {8, 52, 30, 15},  {9, 70, 46, 9},   {10, 15, 11, 5},  {11, 10, 9, 7},
    {12, 17, 18, 8}, {13, 83, 61, 16}, {14, 62, 34, 37}, {15, 74, 27, 26}, {24, 91, 74, 45},
};
// Drum groups; 0 marks a card group there.
constexpr ListLengths DrumLengths[] = {
    {0, 22, 8, 8},   {1, 27, 9, 9},   {2, 34, 15, 5}, {3, 44, 6, 15}, {4, 76, 37, 6},
    {5, 83, 13, 37}, {6, 64, 61, 14}, {7, 0, 0, 64},  {8, 0, 0, 45},  {13, 91, 45, 0},
};

// Picks the column by model: group 4's row {4, 35, 34, 76} gives 76 for model 3, which falls to
// qs5, and 34 for model 2.
int lengthFor(const ListLengths& row, int model) { return model <= 1 ? row.qs7 : model == 2 ? row.qs6 : row.qs5; }

TEST(ModelTables, EveryModelLoadsWithItsShape) {
  // Models 3 and 4 carry one and two more wave groups, and one more drum group, than models 0 to
  // 2.
  const int waveGroups[ModelCount] = {48, 48, 48, 49, 50};
  const int drumGroups[ModelCount] = {14, 14, 14, 15, 15};
  for (int model = 0; model < ModelCount; ++model) {
    SCOPED_TRACE(model);
    ModelTables t = load(model);
    EXPECT_EQ(t.model, model);
    EXPECT_EQ(t.WaveGroupNames.size(), static_cast<std::size_t>(waveGroups[model]));
    // WaveNames holds 48 lists on every model, so its size doesn't follow WaveGroupNames' count.
    EXPECT_EQ(t.WaveNames.size(), 48u);
    EXPECT_EQ(t.DrumGroupNames.size(), static_cast<std::size_t>(drumGroups[model]));
    EXPECT_EQ(t.DrumWaveNames.size(), t.DrumGroupNames.size());
    for (int bank = 1; bank <= PresetBankCount; ++bank) {
      // Program names must be at least ten characters and mix names exactly ten. Only banks 1 to
      // PresetBankCount are checked, since bank 0 has no factory names.
      for (int n = 0; n < ProgramsPerBank; ++n) EXPECT_GE(t.presetProgramName(Bank(bank), n).size(), 10u) << bank << "/" << n;
      for (int n = 0; n < MixesPerBank; ++n) EXPECT_EQ(t.presetMixName(Bank(bank), n).size(), 10u) << bank << "/" << n;
    }
    // Entry 0 of every list, factory or default, must contain OFF. The leading blanks differ
    // between lists, so the check uses find rather than equality.
    for (int g = 0; g < static_cast<int>(t.WaveNames.size()); ++g)
      EXPECT_NE(t.waveName(g, 0).find("OFF"), std::string::npos) << "group " << g;
    for (int g = 0; g < static_cast<int>(t.DrumWaveNames.size()); ++g)
      EXPECT_NE(t.drumWaveName(g, 0).find("OFF"), std::string::npos) << "drum group " << g;
  }
}

TEST(ModelTables, FactoryWaveListsHaveTheirInstrumentsLengths) {
  for (int model = 0; model < ModelCount; ++model) {
    ModelTables t = load(model);
    for (const auto& row : WaveLengths)
      EXPECT_EQ(t.waveListLength(row.group), lengthFor(row, model)) << "model " << model << " group " << row.group;
    for (const auto& row : DrumLengths) {
      // Zero marks a card group whose list comes from a name file, so no factory length is checked
      // for it.
      if (lengthFor(row, model) == 0) continue;
      EXPECT_EQ(t.drumWaveListLength(row.group), lengthFor(row, model))
          << "model " << model << " drum group " << row.group;
    }
  }
  ModelTables s4 = load(4);
  // Model 4's extra groups 25 and 26 are factory lists that are not in the shared WaveLengths
  // table.
  EXPECT_EQ(s4.waveListLength(25), 37);
  EXPECT_EQ(s4.waveListLength(26), 78);
  EXPECT_EQ(s4.waveGroupName(26), "S4Plus");
}

TEST(ModelTables, TellingRowsOfTheQs7Set) {
  for (int model : {0, 1}) {
    SCOPED_TRACE(model);
    ModelTables t = load(model);
    EXPECT_EQ(t.waveName(0, 0), "  OFF");
    EXPECT_EQ(t.waveName(0, 1), " Grand Piano L");
    EXPECT_EQ(t.waveName(0, 2), " Grand Piano R");
    EXPECT_EQ(t.waveName(5, 1), " String Ensemb");
    // Indexing at length minus one reads the last factory entry, which shows that no line was lost
    // or added at the end.
    EXPECT_EQ(t.waveName(5, t.waveListLength(5) - 1), " Low Bow");
    EXPECT_EQ(t.waveName(13, 0), "  OFF");
    EXPECT_EQ(t.waveName(13, 1), " Standard Kit");
    EXPECT_EQ(t.waveName(13, 2), " Rock Kit 1");
    EXPECT_EQ(t.waveName(24, 1), " Psi Beat 1");
    EXPECT_EQ(t.drumWaveName(0, 1), " Floppy Kick 1");
    EXPECT_EQ(t.drumWaveName(0, 2), " Floppy Kick 2");
    EXPECT_EQ(t.waveGroupName(0), "Pianos");
    EXPECT_EQ(t.waveGroupName(24), "Rythm");
    // Groups without a factory name get a generated label from their index.
    EXPECT_EQ(t.waveGroupName(25), "GRP 25");
    EXPECT_EQ(t.waveGroupName(47), "GRP 47");
    EXPECT_EQ(t.drumGroupName(5), " Snd FX");
    EXPECT_EQ(t.drumGroupName(13), " Rhythm");
    // Bank 4 is a preset bank on these models, and its last program sits at slot 127, padded with
    // blanks to ten characters.
    EXPECT_EQ(t.presetProgramName(Bank(4), 0), "AcGrandPno");
    EXPECT_EQ(t.presetProgramName(Bank(4), 127), "Gunshot   ");
    EXPECT_EQ(t.presetMixName(Bank(1), 0), "Zen Piano ");
    EXPECT_EQ(t.presetMixName(Bank(4), 0), "GM Multi  ");
  }
}

TEST(ModelTables, FirstProgramOfP1PerModel) {
  const char* expected[ModelCount] = {"TrueStereo", "TrueStereo", "GrandPiano", "TrueStereo", "Plus Grand"};
  for (int model = 0; model < ModelCount; ++model)
    EXPECT_EQ(load(model).presetProgramName(Bank(1), 0), expected[model]) << model;
}

TEST(ModelTables, Models0And1ShareTheWaveRom) {
  ModelTables a = load(0), b = load(1);
  // Whole-vector equality means models 0 and 1 produce identical wave and drum lists.
  EXPECT_EQ(a.WaveNames, b.WaveNames);
  EXPECT_EQ(a.DrumWaveNames, b.DrumWaveNames);
}

TEST(ModelTables, BankLabelsFollowTheModel) {
  ModelTables t = load(0);
  const char* labels[BankCount] = {"UB", "P1", "P2", "P3", "GM", "A1", "A2", "A3", "A4", "A5", "A6",
                                   "A7", "A8", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
  for (int bank = 0; bank < BankCount; ++bank) EXPECT_EQ(t.bankLabel(Bank(bank)), labels[bank]);
  // A bank past the end or a negative bank gives an empty label rather than failing.
  EXPECT_EQ(t.bankLabel(Bank(BankCount)), "");
  EXPECT_EQ(t.bankLabel(Bank(-1)), "");

  const char* fourth[ModelCount] = {"GM", "GM", "GM", "P4", "P4"};
  // bankLabelFor works from the model number alone, with no tables loaded: bank 4 is GM on models
  // 0 to 2 and P4 on models 3 and 4.
  for (int model = 0; model < ModelCount; ++model) EXPECT_EQ(bankLabelFor(model, Bank(4)), fourth[model]);
}

TEST(ModelTables, Model3NamesItsPlusGroupAndFourthBank) {
  ModelTables t = load(3);
  EXPECT_EQ(t.bankLabel(Bank(4)), "P4");
  // The plus group takes index 25, so every generic label shifts by one: group 26 reads GRP 25 and
  // group 48 reads GRP 47.
  EXPECT_EQ(t.waveGroupName(25), "QSPlus");
  EXPECT_EQ(t.waveGroupName(26), "GRP 25");
  EXPECT_EQ(t.waveGroupName(48), "GRP 47");
  // This model's drum groups are laid out differently: the rhythm group sits at 8 rather than 13,
  // and the sixth card drum group at 14.
  EXPECT_EQ(t.drumGroupName(8), " Rhythm");
  EXPECT_EQ(t.drumGroupName(14), " Cart D6");
}

TEST(ModelTables, CaptionsOfEachModel) {
  EXPECT_STREQ(modelInfo(0)->menuCaption, "QS7,8 or QSR");
  EXPECT_STREQ(modelInfo(0)->firstRunCaption, "QS7, QS7.x, QS8, QS8.x, QSR");
  EXPECT_STREQ(modelInfo(4)->menuCaption, "QS 4 - S4Plus");
  EXPECT_STREQ(modelInfo(4)->firstRunCaption, "QS4 - S4plus");
  // modelInfo returns null outside 0 to ModelCount - 1 instead of indexing past its table.
  EXPECT_EQ(modelInfo(-1), nullptr);
  EXPECT_EQ(modelInfo(ModelCount), nullptr);
}

TEST(ModelTables, LookupsOutsideTheListsAreEmpty) {
  ModelTables t = load(0);
  // Group 0 on model 0 has 51 entries, so index 51 is the first missing one. Each miss gives an
  // empty string or a zero length.
  EXPECT_EQ(t.waveName(0, 51), "");
  EXPECT_EQ(t.waveName(-1, 0), "");
  EXPECT_EQ(t.waveName(48, 0), "");
  EXPECT_EQ(t.waveListLength(48), 0);
  EXPECT_EQ(t.drumWaveName(14, 0), "");
  EXPECT_EQ(t.drumWaveListLength(-1), 0);
  // Bank 0 and bank 5 have no preset names, and program 128 and mix 100 fall outside their banks.
  EXPECT_EQ(t.presetProgramName(Bank(0), 0), "");
  EXPECT_EQ(t.presetProgramName(Bank(5), 0), "");
  EXPECT_EQ(t.presetProgramName(Bank(1), 128), "");
  EXPECT_EQ(t.presetMixName(Bank(1), 100), "");
}

TEST(ModelTables, AnUnknownModelLoadsNothing) {
  // t holds model 2 before the failed loads, so the checks after the loop show that a refused load
  // leaves earlier tables intact.
  ModelTables t = load(2);
  for (int model : {-1, ModelCount, 15}) {
    std::string why;
    EXPECT_FALSE(Load_Model_Tables(model, test::sourceDataDir(), test::freshTempDir("names"), t, &why));
    // Every refusal must fill in a reason when one is asked for.
    EXPECT_FALSE(why.empty());
  }
  EXPECT_EQ(t.model, 2);
  EXPECT_EQ(t.presetProgramName(Bank(1), 0), "GrandPiano");

  ModelTables empty;
  // The reason argument may be left out. Default-built tables keep model -1 and no wave names.
  EXPECT_FALSE(Load_Model_Tables(7, test::sourceDataDir(), test::freshTempDir("names"), empty));
  EXPECT_EQ(empty.model, -1);
  EXPECT_TRUE(empty.WaveNames.empty());
}

TEST(ModelTables, ASecondLoadReplacesTheFirst) {
  ModelTables t = load(0);
  // Loading into tables that already hold model 0 must replace them: group 0's length goes from 51
  // to model 4's 21.
  ASSERT_TRUE(Load_Model_Tables(4, test::sourceDataDir(), test::freshTempDir("names"), t));
  EXPECT_EQ(t.model, 4);
  EXPECT_EQ(t.WaveGroupNames.size(), 50u);
  EXPECT_EQ(t.bankLabel(Bank(4)), "P4");
  EXPECT_EQ(t.waveListLength(0), 21);
}

TEST(ModelTables, AMissingFactoryFileRefusesTheLoadAndSaysWhich) {
  auto data = test::freshTempDir("data");
  // Copying the models folder into a private data folder lets one file be removed without touching
  // the shared source data.
  std::filesystem::copy(test::sourceDataDir() / "models", data / "models", std::filesystem::copy_options::recursive);
  std::filesystem::remove(data / "models" / "qs6" / "waves" / "group24.txt");
  ModelTables t;
  std::string why;
  EXPECT_FALSE(Load_Model_Tables(2, data, test::freshTempDir("names"), t, &why));
  EXPECT_NE(why.find("group24.txt"), std::string::npos) << why;
  // The refused load leaves the model at -1 rather than 2.
  EXPECT_EQ(t.model, -1);
}

}  // namespace
}  // namespace pw
