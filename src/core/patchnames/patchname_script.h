#pragma once
// The sequencer patch-name script: every program (and, on the models that have them, mix) name of the user,
// preset, General MIDI and chosen card banks, grouped as the sequencer's parser expects.

#include <array>
#include <string>
#include <string_view>

#include "core/sysex/bank.h"
#include "core/patchnames/bank_names.h"

namespace pw {

// The eight "Include Ext. Cards" boxes; box k stands for cards 2k+1 and 2k+2.
inline constexpr int CardBoxCount = 8;
using CardBoxes = std::array<bool, CardBoxCount>;

// Box k covers banks 2k + FirstCardBank and 2k + FirstCardBank + 1. Programs and mixes share the bank numbers of
// the bank tables (bank 4 holds the General MIDI programs and mixes), so a card's mixes are listed from, and
// selected with, the same bank number as its programs.
constexpr std::array<Bank, 2> cardBoxBanks(int box) {
  return {Bank(2 * box + FirstCardBank), Bank(2 * box + FirstCardBank + 1)};
}
// The card number a card bank is titled with.
constexpr int cardNumberOf(Bank bank) { return bank.number() - FirstCardBank + 1; }

struct PatchnameScriptInput {
  int model = 0;  // QsModel 0..4
  // BankProgramNames and BankMixNames as the bank tables hold them; none given reads as banks not loaded.
  const BankNameLists* programNames = nullptr;
  const BankNameLists* mixNames = nullptr;
  CardBoxes cards{};
  std::string creatorFirstName = "Patchwright";
  std::string creatorLastName = "QS Editor";
};

// "QS", "QS 6.1", "QS 6", "QS +", "QS 4" for models 0..4; empty outside them.
std::string_view scriptModelText(int model);

// The whole script, every line ended by CR LF.
std::string Build_PatchnameScript(const PatchnameScriptInput& input);

// What the patch view shows of a long text: its first 50000 characters, a line break and a cut mark.
inline constexpr std::size_t PatchViewLimit = 50000;
std::string Cut_ForDisplay(const std::string& text);

}  // namespace pw
