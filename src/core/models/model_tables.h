#pragma once
// The name tables of one device model: bank labels, wave groups and waves, drum groups and drum waves, and the
// factory program and mix names of the four preset banks. Read from the project's data/ folder plus the user's
// name files (".nam") for card and user groups.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sysex/bank.h"

namespace pw {

inline constexpr int ModelCount = 5;
inline constexpr int ProgramsPerBank = 128;
inline constexpr int MixesPerBank = 100;
inline constexpr int PresetNameLength = 10;

struct ModelTables {
  int model = -1;  // -1: nothing loaded
  std::array<std::string, BankCount> BankLabels;
  std::vector<std::string> WaveGroupNames;              // index = Sound field 1
  std::vector<std::vector<std::string>> WaveNames;      // [group][wave], item 0 the OFF entry
  std::vector<std::string> DrumGroupNames;              // index = drum field 2
  std::vector<std::vector<std::string>> DrumWaveNames;  // [drum group][wave], item 0 the OFF entry
  // Factory names of the preset banks, indexed [bank 1..4][number]; entry 0 unused. Names keep trailing blanks.
  std::array<std::array<std::string, ProgramsPerBank>, PresetBankCount + 1> PresetProgramNames;
  std::array<std::array<std::string, MixesPerBank>, PresetBankCount + 1> PresetMixNames;

  // Length of a group's wave list (the highest wave number is this minus one); 0 for an unknown group.
  int waveListLength(int group) const;
  int drumWaveListLength(int drumGroup) const;
  // Look-ups used by every window; an index outside its list gives an empty string.
  std::string waveName(int group, int wave) const;
  std::string waveGroupName(int group) const;
  std::string drumWaveName(int drumGroup, int wave) const;
  std::string drumGroupName(int drumGroup) const;
  std::string bankLabel(Bank bank) const;
  // Factory names of preset banks 1..4; empty for any other bank or number.
  std::string presetProgramName(Bank bank, int number) const;
  std::string presetMixName(Bank bank, int number) const;
};

}  // namespace pw
