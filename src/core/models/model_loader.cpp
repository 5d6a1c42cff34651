/*
 * Fills ModelTables for one model. Bank labels, group names, wave and drum-wave names per group,
 * and the preset program and mix names come from the model's factory set, or from the user's name
 * files for card and user groups. FactoryReader reads each list, checks its entry count and
 * records the reason for a failure. Load_Model_Tables returns that reason through whyNot at the
 * first failure. The tables are built in a local and moved into out only when every read has
 * succeeded, so a failed load leaves out unchanged.
 */
#include "core/models/model_loader.h"

#include <optional>

#include "core/models/factory_list.h"
#include "core/models/model_info.h"
#include "core/models/name_file.h"

namespace pw {

namespace {

// Bounds a group-name list: a few more than the largest set has.
constexpr std::size_t GroupListMaxEntries = 64;

bool isCardWaveGroup(int group) {
  return group >= FirstCardWaveGroup && group < FirstCardWaveGroup + CardWaveGroupCount;
}

bool isCardDrumGroup(const ModelInfo& info, int drumGroup) {
  return drumGroup >= info.firstCardDrumGroup && drumGroup < info.firstCardDrumGroup + CardDrumGroupCount;
}

// True for ROM groups 0..15, the rhythm group 24, and any groups between 24 and the model's first
// user group. On the S4Plus model that means groups 25 and 26. Card groups 16..23 and user groups
// are excluded.
bool hasFactoryWaveList(const ModelInfo& info, int group) {
  return group < RomWaveGroupCount || group == RhythmWaveGroup ||
         (group > RhythmWaveGroup && group < info.firstUserWaveGroup);
}

// Pads to two digits: group 7 gives "group07.txt" and group 24 gives "group24.txt".
std::string groupFileName(int group) { return (group < 10 ? "group0" : "group") + std::to_string(group) + ".txt"; }

// Reads one factory list and checks its size; on failure records why and gives nullopt.
class FactoryReader {
 public:
  explicit FactoryReader(std::filesystem::path setDir) : setDir_(std::move(setDir)) {}

  std::optional<std::vector<std::string>> list(const std::filesystem::path& relative, std::size_t minEntries,
                                               std::size_t maxEntries) {
    const auto file = setDir_ / relative;
    auto entries = readFactoryList(file);
    if (!entries) {
      why_ = "cannot read " + file.string();
      return std::nullopt;
    }
    // Both a short list and a long one are refused, and the message states the expected count or
    // range.
    if (entries->size() < minEntries || entries->size() > maxEntries) {
      why_ = file.string() + " holds " + std::to_string(entries->size()) + " entries, expected " +
             (minEntries == maxEntries ? std::to_string(minEntries)
                                       : std::to_string(minEntries) + " to " + std::to_string(maxEntries));
      return std::nullopt;
    }
    return entries;
  }

  // The preset names of one bank, each padded with blanks to its full length (editors may strip them).
  template <std::size_t N>
  bool presetNames(const std::string& fileName, std::array<std::string, N>& into) {
    auto names = list(fileName, N, N);
    if (!names) return false;
    for (std::size_t i = 0; i < N; ++i) {
      into[i] = std::move((*names)[i]);
      // Shorter names are padded to PresetNameLength; longer ones are kept whole.
      if (into[i].size() < PresetNameLength) into[i].resize(PresetNameLength, ' ');
    }
    return true;
  }

  const std::string& why() const { return why_; }

 private:
  std::filesystem::path setDir_;
  std::string why_;
};

}  // namespace

// Card group 16 gives "Card 1" and group 23 "Card 8"; a user group gives, for example, "Group 30".
// ROM, rhythm and factory-listed groups give an empty stem.
std::string waveNameFileStem(int model, int group) {
  const ModelInfo* info = modelInfo(model);
  if (!info || group < 0 || group > LastWaveGroup) return {};
  if (isCardWaveGroup(group)) return "Card " + std::to_string(group - FirstCardWaveGroup + 1);
  if (group >= info->firstUserWaveGroup) return "Group " + std::to_string(group);
  return {};
}

// With the first card drum group at 7, drum group 7 gives "DrCard 1" and group 12 "DrCard 6";
// other groups give an empty stem.
std::string drumNameFileStem(int model, int drumGroup) {
  const ModelInfo* info = modelInfo(model);
  if (!info || !isCardDrumGroup(*info, drumGroup)) return {};
  return "DrCard " + std::to_string(drumGroup - info->firstCardDrumGroup + 1);
}

namespace {
// The group's entry of a list of groups, or nothing for a group outside it.
std::vector<std::string>* groupOf(std::vector<std::vector<std::string>>& groups, int group) {
  // A group outside the loaded tables is ignored, so taking a name file for it changes nothing.
  if (group < 0 || static_cast<std::size_t>(group) >= groups.size()) return nullptr;
  return &groups[static_cast<std::size_t>(group)];
}
}  // namespace

void Read_WaveNameFile(ModelTables& tables, int group, const std::filesystem::path& file) {
  if (auto* names = groupOf(tables.WaveNames, group)) *names = readNameFile(file);
}

void Read_DrumNameFile(ModelTables& tables, int drumGroup, const std::filesystem::path& file) {
  if (auto* names = groupOf(tables.DrumWaveNames, drumGroup)) *names = readNameFile(file);
}

void takeWaveNameFile(ModelTables& tables, int group, ByteView file) {
  if (auto* names = groupOf(tables.WaveNames, group)) *names = parseNameFile(file);
}

void takeDrumNameFile(ModelTables& tables, int drumGroup, ByteView file) {
  if (auto* names = groupOf(tables.DrumWaveNames, drumGroup)) *names = parseNameFile(file);
}

bool Load_Model_Tables(int model, const std::filesystem::path& factoryDataDir, const std::filesystem::path& nameFileDir,
                       ModelTables& out, std::string* whyNot) {
  const ModelInfo* info = modelInfo(model);
  if (!info) {
    if (whyNot) *whyNot = "no device model " + std::to_string(model);
    return false;
  }
  FactoryReader reader(factoryDataDir / "models" / info->factorySet);
  // Used only after a reader call fails, so why() holds that call's reason.
  auto fail = [&] {
    if (whyNot) *whyNot = reader.why();
    return false;
  };

  ModelTables t;
  t.model = model;
  for (int bank = 0; bank < BankCount; ++bank) t.BankLabels[static_cast<std::size_t>(bank)] = bankLabelFor(model, Bank(bank));

  // Group names first: they fix how many groups there are.
  auto waveGroups = reader.list("wave_groups.txt", LastWaveGroup + 1, GroupListMaxEntries);
  if (!waveGroups) return fail();
  // The file must list at least the card drum groups, for example 7 + 6 = 13 entries on the QS7
  // set.
  auto drumGroups = reader.list(
      "drum_groups.txt", static_cast<std::size_t>(info->firstCardDrumGroup + CardDrumGroupCount), GroupListMaxEntries);
  if (!drumGroups) return fail();

  // Only groups 0..47 get name lists, even if wave_groups.txt names up to 64 groups.
  t.WaveNames.resize(LastWaveGroup + 1);
  for (int group = 0; group <= LastWaveGroup; ++group) {
    auto& names = t.WaveNames[static_cast<std::size_t>(group)];
    if (hasFactoryWaveList(*info, group)) {
      auto list = reader.list(std::filesystem::path("waves") / groupFileName(group), 1, NameFileMaxEntries);
      if (!list) return fail();
      names = std::move(*list);
    } else {
      // Reaching this branch means a card or user group, so the stem is never empty here.
      names = readNameFile(nameFilePath(nameFileDir, waveNameFileStem(model, group)));
    }
  }

  // Drum groups are sized by the file rather than a constant, and every non-card group needs its
  // own factory list.
  t.DrumWaveNames.resize(drumGroups->size());
  for (int group = 0; group < static_cast<int>(drumGroups->size()); ++group) {
    auto& names = t.DrumWaveNames[static_cast<std::size_t>(group)];
    if (isCardDrumGroup(*info, group)) {
      names = readNameFile(nameFilePath(nameFileDir, drumNameFileStem(model, group)));
    } else {
      auto list = reader.list(std::filesystem::path("drumwaves") / groupFileName(group), 1, NameFileMaxEntries);
      if (!list) return fail();
      names = std::move(*list);
    }
  }
  // The group-name lists are moved only now, because the drum loop above reads drumGroups->size().
  t.DrumGroupNames = std::move(*drumGroups);
  t.WaveGroupNames = std::move(*waveGroups);

  // Presets are stored at index 1..PresetBankCount, so entry 0, the user bank, stays empty.
  for (int bank = 1; bank <= PresetBankCount; ++bank) {
    const auto b = static_cast<std::size_t>(bank);
    if (!reader.presetNames("programs_bank" + std::to_string(bank) + ".txt", t.PresetProgramNames[b])) return fail();
    if (!reader.presetNames("mixes_bank" + std::to_string(bank) + ".txt", t.PresetMixNames[b])) return fail();
  }

  // This commit happens only after every read has succeeded.
  out = std::move(t);
  return true;
}

}  // namespace pw
