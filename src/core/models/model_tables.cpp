/*
 * Answers every name look-up of the tables with a bounds check, so any index may be passed and an
 * out-of-range one gives an empty string or zero length. itemOf guards a single list and lengthOf
 * a list of lists. The wave look-ups first ask the length helpers whether the group exists before
 * indexing the outer list.
 */
#include "core/models/model_tables.h"

namespace pw {

namespace {

// The index is tested below zero before the cast to size_t, so a negative index cannot wrap into a
// huge one.
template <typename List>
std::string itemOf(const List& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return list[static_cast<std::size_t>(index)];
}

int lengthOf(const std::vector<std::vector<std::string>>& lists, int group) {
  if (group < 0 || static_cast<std::size_t>(group) >= lists.size()) return 0;
  return static_cast<int>(lists[static_cast<std::size_t>(group)].size());
}

}  // namespace

int ModelTables::waveListLength(int group) const { return lengthOf(WaveNames, group); }

int ModelTables::drumWaveListLength(int drumGroup) const { return lengthOf(DrumWaveNames, drumGroup); }

std::string ModelTables::waveName(int group, int wave) const {
  // A zero length covers both an unknown group and an empty list, and it guards the outer index
  // used on the next line.
  if (waveListLength(group) == 0) return {};
  return itemOf(WaveNames[static_cast<std::size_t>(group)], wave);
}

std::string ModelTables::waveGroupName(int group) const { return itemOf(WaveGroupNames, group); }

std::string ModelTables::drumWaveName(int drumGroup, int wave) const {
  if (drumWaveListLength(drumGroup) == 0) return {};
  return itemOf(DrumWaveNames[static_cast<std::size_t>(drumGroup)], wave);
}

std::string ModelTables::drumGroupName(int drumGroup) const { return itemOf(DrumGroupNames, drumGroup); }

std::string ModelTables::bankLabel(Bank bank) const { return itemOf(BankLabels, bank.number()); }

std::string ModelTables::presetProgramName(Bank bank, int number) const {
  return bank.isPreset() ? itemOf(PresetProgramNames[bank.index()], number) : std::string();
}

std::string ModelTables::presetMixName(Bank bank, int number) const {
  return bank.isPreset() ? itemOf(PresetMixNames[bank.index()], number) : std::string();
}

}  // namespace pw
