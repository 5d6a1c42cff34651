#pragma once
// The five instrument generations the editor can talk to: how each is named in the menus, which factory set of
// data/models/ describes it, and where its card and user groups lie.

#include <array>
#include <string>

#include "core/models/model_tables.h"

namespace pw {

struct ModelInfo {
  const char* menuCaption;       // "QS Model" menu entry and the main window's caption
  const char* firstRunCaption;   // button of the model box shown on the first run
  const char* presetBank4Label;  // the fourth preset bank is General MIDI on the later models
  const char* factorySet;        // folder under data/models/
  int firstUserWaveGroup;        // user wave groups run from here to LastWaveGroup
  int firstCardDrumGroup;        // the CardDrumGroupCount card drum groups start here
};

// Wave groups every model shares: the ROM groups, the eight expansion-card groups and the rhythm group.
inline constexpr int RomWaveGroupCount = 16;
inline constexpr int FirstCardWaveGroup = 16;
inline constexpr int CardWaveGroupCount = 8;
inline constexpr int RhythmWaveGroup = 24;
inline constexpr int LastWaveGroup = 47;  // a Sound's group field stops here
inline constexpr int CardDrumGroupCount = 6;

inline constexpr std::array<ModelInfo, ModelCount> Models{{
    {.menuCaption = "QS7,8 or QSR",
     .firstRunCaption = "QS7, QS7.x, QS8, QS8.x, QSR",
     .presetBank4Label = "GM",
     .factorySet = "qs7",
     .firstUserWaveGroup = 25,
     .firstCardDrumGroup = 7},
    {.menuCaption = "QS 6.1 QS 6.2",
     .firstRunCaption = "QS6.x",
     .presetBank4Label = "GM",
     .factorySet = "qs7",
     .firstUserWaveGroup = 25,
     .firstCardDrumGroup = 7},
    {.menuCaption = "QS 6",
     .firstRunCaption = "QS6",
     .presetBank4Label = "GM",
     .factorySet = "qs6",
     .firstUserWaveGroup = 25,
     .firstCardDrumGroup = 7},
    {.menuCaption = "QS 5 - QS+Piano",
     .firstRunCaption = "QS5 - QS+Piano",
     .presetBank4Label = "P4",
     .factorySet = "qs5",
     .firstUserWaveGroup = 25,
     .firstCardDrumGroup = 9},
    {.menuCaption = "QS 4 - S4Plus",
     .firstRunCaption = "QS4 - S4plus",
     .presetBank4Label = "P4",
     .factorySet = "qs4",
     .firstUserWaveGroup = 27,  // groups 25 and 26 hold the S4 Plus's own extra waves
     .firstCardDrumGroup = 9},
}};

// The row of a model, or nullptr for an index outside 0..ModelCount-1.
const ModelInfo* modelInfo(int model);

// "UB", "P1".."P3", the model's fourth preset label, "A1".."A8", "B1".."B8"; empty outside 0..BankCount-1 or for
// an unknown model.
std::string bankLabelFor(int model, Bank bank);

}  // namespace pw
