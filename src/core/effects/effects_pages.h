#pragma once
// What the effects editor shows: per configuration the effect sends it has (tabs), per tab the blocks (pitch,
// delay, reverb, equaliser) with their type lists, and per block type the rows with caption, range and the
// parameter or time pair each row edits. Also the editor's rules for the tab that stays current when the
// configuration changes. Qt-free, so the rules are tested on their own.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/effects_record.h"

namespace pw {

// The panels of the editor; every block lands in one of them.
enum class FxPanel { Pitch, Delay, Reverb, Equalizer };

// How a row's value label reads.
enum class FxLabel {
  Number,
  Milliseconds,  // value " ms"
  Decibels,      // value " dB"
  Texts,         // the row's texts name its values from 0
  Horn,          // a stored 7-bit value of 100 or more is shown as value - 128
  HornDecibels,  // the same, with " dB"
  EqLowFreq,     // value x 30 + 30 " Hz"
  EqHighFreq,    // value + 3 " kHz"
};

struct FxRow {
  std::string_view control;  // `pit1v`, `del3v`, `rev5v`, `fxeq1v`; `Inco1`/`Inco2` for the reverb input lists
  std::string_view caption;
  int param = 0;       // the parameter it edits; the tens of a time pair
  int unitsParam = 0;  // a time pair's units parameter (0: no pair)
  int min = 0;
  int max = 99;
  FxLabel label = FxLabel::Number;
  std::span<const std::string_view> texts{};  // FxLabel::Texts, and the entries of an input list

  bool isList() const { return control.starts_with("Inco"); }
  bool isTime() const { return unitsParam != 0; }
};

// The kinds of block the pages are made of.
enum class FxBlockKind {
  PitchA,        // six pitch types
  PitchB,        // three pitch types
  Chorus,        // configuration 1, Send 1: two chorus types and an input level
  SingleChorus,  // configuration 1, Send 3: one chorus, no type parameter
  Lezlie,        // configuration 2, Send 1
  LezlieInput,   // configuration 4, "Lezlie/Overdrive": the Lezlie's input as its type list
  DelayA,        // three delay types
  DelayM,        // one mono delay, no type parameter
  Overdrive,
  ReverbR,       // seven reverb types
  ReverbI,       // the inputs of the one reverb
  LezlieReverb,  // configuration 4, "Lezlie/Overdrive": the Lezlie's reverb page
  Equalizer,
};

// What a page changes of its block kind's rows.
enum FxBlockOption : unsigned {
  FxNoInput = 1u << 0,       // no delay input row; no reverb input lists
  FxNoBalance = 1u << 1,     // no reverb balance row
  FxOnlyLevel = 1u << 2,     // only the reverb input level
  FxOverdriveSet = 1u << 3,  // configuration 4's delay and reverb forms
  FxLongDelay = 1u << 4,     // the mono delay reaches 1199 ms
  FxPlainInput = 1u << 5,    // the delay input is 0..99
  FxWideTune = 1u << 6,      // the resonator tune reaches 99
};

struct FxBlock {
  FxPanel panel = FxPanel::Pitch;
  std::string_view caption;                   // the panel's caption on this page ("Pitch", "Lezlie", ...)
  std::span<const std::string_view> types{};  // the type list
  int typeParam = 0;                          // 0: the list sends nothing (a single-entry list)
  FxBlockKind kind = FxBlockKind::PitchA;
  std::array<int, 16> params{};  // the parameters of the kind's rows, in the kind's order (0: none)
  unsigned options = 0;
};

// The captions of a configuration's tabs: "Send 1" .. "Send 4"; two in configuration 3; "Send 1" and
// "Lezlie/Overdrive" in configuration 4. Empty for a configuration outside 0..4.
std::vector<std::string_view> effectsTabs(int config);

// The blocks of a tab, in panel order.
std::vector<FxBlock> effectsPage(int config, int tab);

// The rows a block shows for a type index of its list, in the panel's row order.
std::vector<FxRow> effectsBlockRows(const FxBlock& block, int type);

// The type index the record holds for a block (0 without a type parameter). A value not below the length of the
// list is set to 0 in the record, which is not an edit: nothing is sent.
int effectsBlockType(const FxBlock& block, EffectsRecord& record);

// The value a row shows from the record: the parameter, or a time pair as tens x 10 + units.
int effectsRowValue(const FxRow& row, const EffectsRecord& record);

// The text of a row's value label.
std::string effectsRowText(const FxRow& row, int value);

// The tab that is current after selecting a configuration: configurations 0-2 keep the tab, configuration 3
// keeps tab 0 or 1 and else takes tab 0, configuration 4 takes "Lezlie/Overdrive" when the pitch type list shown
// has 4 entries, else "Send 1".
int effectsTabAfterConfig(int config, int currentTab, int pitchTypeCount);

// The modulation destinations of a configuration (configuration 3 has those of configuration 0).
std::span<const std::string_view> effectsModDestinations(int config);

}  // namespace pw
