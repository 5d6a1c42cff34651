/*
 * Builds the effects editor's pages from parameter numbers. effectsTabs names the tabs of a
 * configuration, and effectsPage returns the blocks of one tab, each holding the parameter numbers
 * of its controls. effectsBlockType reads a block's type from the record and resets an
 * out-of-range stored type to 0. effectsBlockRows then turns the block and that type into rows.
 * effectsRowValue reads a row's value from the record, and effectsRowText formats it. A parameter
 * number of 0 in a block means the slot is unused: effectsRowValue reads 0 for it.
 */
#include "core/effects/effects_pages.h"

namespace pw {

namespace {

using namespace EffectsLists;

// These one-entry type lists belong to blocks that have a single form; they give the block a name
// to show in place of a type choice.
constexpr std::array<std::string_view, 1> MonoChorusOnly{"Mono Chorus"};
constexpr std::array<std::string_view, 1> LezlieOnly{"Lezlie"};
constexpr std::array<std::string_view, 1> MonoDelayOnly{"Mono Delay"};
constexpr std::array<std::string_view, 1> ToReverb1{"> To Reverb 1"};
constexpr std::array<std::string_view, 1> LezlieReverbOnly{"LEZLIE"};

// What a pitch type of a block is, so the rows follow it.
enum class PitchKind { Chorus, Flange, Detune, Resonator };

// PitchB blocks use SmallPitchTypes, so their index maps differently. PitchB type 1 is Mono
// Flange, giving Flange, while PitchA type 1 is Stereo Chorus, giving Chorus. An out-of-range
// PitchB type counts as Chorus.
PitchKind pitchKind(FxBlockKind kind, int type) {
  if (kind == FxBlockKind::PitchB) {
    constexpr PitchKind small[]{PitchKind::Chorus, PitchKind::Flange, PitchKind::Resonator};
    return small[type >= 0 && type < 3 ? type : 0];
  }
  switch (type) {
    case 2:
    case 3: return PitchKind::Flange;
    case 4: return PitchKind::Detune;
    case 5: return PitchKind::Resonator;
    default: return PitchKind::Chorus;
  }
}

// Defaults to a plain number row from 0 to 99.
FxRow row(std::string_view control, std::string_view caption, int param, int min = 0, int max = 99,
          FxLabel label = FxLabel::Number, std::span<const std::string_view> texts = {}) {
  return {
      .control = control, .caption = caption, .param = param, .min = min, .max = max, .label = label, .texts = texts};
}

// A time row spans two parameters, tens and units, which effectsRowValue joins into one
// millisecond value.
FxRow time(std::string_view control, std::string_view caption, int tens, int units, int max) {
  return {.control = control,
          .caption = caption,
          .param = tens,
          .unitsParam = units,
          .min = 0,
          .max = max,
          .label = FxLabel::Milliseconds};
}

// The range runs over the list's indices, so a list of three names gives 0..2.
FxRow texts(std::string_view control, std::string_view caption, int param, std::span<const std::string_view> names) {
  return row(control, caption, param, 0, static_cast<int>(names.size()) - 1, FxLabel::Texts, names);
}

// params: type, value 1, shape, depth, feedback, mix.
std::vector<FxRow> pitchRows(const FxBlock& block, int type) {
  // Slots: 0 type, 1 speed, detune or tune, 2 shape, 3 depth or decay, 4 feedback, 5 mix.
  const auto& p = block.params;
  const PitchKind kind = pitchKind(block.kind, type);
  // Detune shows only the detune amount and the mix. Resonator reuses slot 1 as tune and slot 3 as
  // decay. Both chorus and flange show all five controls.
  switch (kind) {
    case PitchKind::Detune: return {row("pit2v", "Detune", p[1], -99, 99), row("pit5v", "Pitch Mix", p[5])};
    case PitchKind::Resonator:
      // Resonator tune goes up to 99 only with FxWideTune (Send 3's pitch block in configurations
      // 0 and 2); otherwise it stops at 60.
      return {row("pit2v", "Resn Tune", p[1], 0, (block.options & FxWideTune) != 0 ? 99 : 60),
              row("pit3v", "Resn Decay", p[3]), row("pit5v", "Pitch Mix", p[5])};
    default:
      return {row("pit1v", "Speed", p[1]),
              texts("pit2v", "Shape", p[2],
                    kind == PitchKind::Flange ? std::span<const std::string_view>(FlangeShapes)
                                              : std::span<const std::string_view>(ChorusShapes)),
              row("pit3v", "Depth", p[3]), row("pit4v", "Feedback", p[4]), row("pit5v", "Pitch Mix", p[5])};
  }
}

// params: type, input, delay tens, units, right delay tens, units, feedback, right feedback, mix; configuration 4
// adds input 2 and the input balance.
std::vector<FxRow> delayRows(const FxBlock& block, int type) {
  const auto& p = block.params;
  // FxOverdriveSet marks configuration 4's delay, whose params hold input 2 at slot 9 and the
  // input balance at slot 10.
  const bool overdriveSet = (block.options & FxOverdriveSet) != 0;
  const bool stereo = type == 1;
  // Only mono delay outside configuration 4 reaches 799 ms. Stereo, Ping-Pong (type 2) and every
  // configuration 4 type stop at 399.
  const int longest = type == 0 && !overdriveSet ? 799 : 399;
  std::vector<FxRow> rows;
  // In stereo (type 1), slots 2–3 become the left time and slots 4–5 add the right time. Mono and
  // Ping-Pong show one time.
  rows.push_back(time("del1v", stereo ? "L Delay" : "Delay", p[2], p[3], longest));
  if (stereo) rows.push_back(time("del2v", "R Delay", p[4], p[5], 399));
  // Configuration 4 shows input 2 from a list in place of the ±99 input at slot 1. Its slot 1 is 0
  // there.
  if (overdriveSet) {
    rows.push_back(texts("del3v", "Input 2", p[9], OverdriveDelayInput2));
  } else {
    rows.push_back(row("del3v", "Input", p[1], -99, 99));
  }
  rows.push_back(row("del4v", stereo ? "L Feedback" : "Feedback", p[6]));
  if (stereo) rows.push_back(row("del5v", "R Feedback", p[7]));
  if (overdriveSet) rows.push_back(row("del6v", "Input Bal", p[10], -99, 99));
  rows.push_back(row("del7v", "Delay Mix", p[8]));
  return rows;
}

// params: input, delay tens, units, feedback, mix.
std::vector<FxRow> monoDelayRows(const FxBlock& block) {
  const auto& p = block.params;
  std::vector<FxRow> rows;
  // FxLongDelay (configuration 1, Send 1) extends the delay to 1199 ms.
  rows.push_back(time("del1v", "Delay", p[1], p[2], (block.options & FxLongDelay) != 0 ? 1199 : 799));
  // FxNoInput drops the input row, as on Send 4, whose slot 0 is 0. FxPlainInput makes the input
  // 0..99 instead of ±99.
  if ((block.options & FxNoInput) == 0) {
    rows.push_back((block.options & FxPlainInput) != 0 ? row("del3v", "Input", p[0])
                                                       : row("del3v", "Input", p[0], -99, 99));
  }
  rows.push_back(row("del4v", "Feedback", p[3]));
  rows.push_back(row("del7v", "Delay Mix", p[4]));
  return rows;
}

// params: type, input 1, input 2, balance, level, pre-delay tens, units, premix, filter, decay, diffusion,
// density, low decay, high decay, mix.
std::vector<FxRow> reverbRows(const FxBlock& block) {
  const auto& p = block.params;
  const bool overdriveSet = (block.options & FxOverdriveSet) != 0;
  std::vector<FxRow> rows;
  // Input rows appear unless FxNoInput is set. Configuration 4 offers its own input-2 list and
  // labels the balance "Balance" rather than "Balance 1-2".
  if ((block.options & FxNoInput) == 0) {
    rows.push_back(texts("Inco1", "Input 1", p[1], ReverbInput1));
    rows.push_back(texts("Inco2", "Input 2", p[2],
                         overdriveSet ? std::span<const std::string_view>(OverdriveReverbInput2)
                                      : std::span<const std::string_view>(ReverbInput2)));
  }
  if ((block.options & FxNoBalance) == 0)
    rows.push_back(row("rev3v", overdriveSet ? "Balance" : "Balance 1-2", p[3], -99, 99));
  rows.push_back(row("rev4v", "Input Level", p[4]));
  rows.push_back(time("rev5v", "PreDelay", p[5], p[6], 299));
  rows.push_back(row("rev6v", "Input Premix", p[7], -99, 99));
  rows.push_back(row("rev7v", "Input Filter", p[8]));
  rows.push_back(row("rev8v", "Decay Time", p[9]));
  rows.push_back(row("rev9v", "Diffusion", p[10]));
  rows.push_back(row("rev10v", "Density", p[11]));
  rows.push_back(row("rev11v", "Low Decay", p[12]));
  rows.push_back(row("rev12v", "High Decay", p[13]));
  rows.push_back(row("rev13v", "Reverb Mix", p[14]));
  return rows;
}

// params: input 1, input 2, balance, level.
std::vector<FxRow> reverbInputRows(const FxBlock& block) {
  const auto& p = block.params;
  // FxOnlyLevel pages (configuration 1, Sends 2 and 4) show just the level at slot 3.
  if ((block.options & FxOnlyLevel) != 0) return {row("rev4v", "Input Level", p[3])};
  std::vector<FxRow> rows;
  if ((block.options & FxNoInput) == 0) {
    rows.push_back(texts("Inco1", "Input 1", p[0], ReverbInput1));
    rows.push_back(texts("Inco2", "Input 2", p[1], ReverbInput2));
  }
  rows.push_back(row("rev3v", "Balance", p[2], -99, 99));
  rows.push_back(row("rev4v", "Input Level", p[3]));
  return rows;
}

// Six consecutive parameters with the type first: pitchA(11) uses 11..16.
FxBlock pitchA(int first) {
  return {.panel = FxPanel::Pitch,
          .caption = "Pitch",
          .types = PitchTypes,
          .typeParam = first,
          .kind = FxBlockKind::PitchA,
          .params = {first, first + 1, first + 2, first + 3, first + 4, first + 5}};
}

// The type parameter is the first entry, so pitchB({11, 15, ...}) takes its type from parameter
// 11.
FxBlock pitchB(std::array<int, 6> params, unsigned options) {
  FxBlock block{.panel = FxPanel::Pitch,
                .caption = "Pitch",
                .types = SmallPitchTypes,
                .typeParam = params[0],
                .kind = FxBlockKind::PitchB,
                .options = options};
  std::copy(params.begin(), params.end(), block.params.begin());
  return block;
}

// Nine consecutive parameters in delayRows' slot order: delayA(17) uses 17..25, type at 17.
FxBlock delayA(int first) {
  FxBlock block{.panel = FxPanel::Delay,
                .caption = "Delay",
                .types = DelayTypes,
                .typeParam = first,
                .kind = FxBlockKind::DelayA};
  for (int i = 0; i < 9; ++i) block.params[static_cast<std::size_t>(i)] = first + i;
  return block;
}

// Slot order is input, delay tens, units, feedback, mix, following monoDelayRows.
FxBlock delayM(std::array<int, 5> params, unsigned options) {
  FxBlock block{.panel = FxPanel::Delay,
                .caption = "Delay",
                .types = MonoDelayOnly,
                .kind = FxBlockKind::DelayM,
                .options = options};
  std::copy(params.begin(), params.end(), block.params.begin());
  return block;
}

// The reverb from its type parameter: inputs, balance and level follow it unless the page has none of them.
FxBlock reverbR(int type, int in1, int in2, int balance, int level, int preDelay, unsigned options) {
  FxBlock block{.panel = FxPanel::Reverb,
                .caption = "Reverb",
                .types = ReverbTypes,
                .typeParam = type,
                .kind = FxBlockKind::ReverbR,
                .options = options};
  block.params = {type, in1, in2, balance, level, preDelay, preDelay + 1};
  // Slots 7..14 (premix through mix) follow the pre-delay pair. reverbR(26, ..., 31) puts
  // pre-delay at 31/32 and premix..mix at 33..40.
  for (int i = 0; i < 8; ++i) block.params[static_cast<std::size_t>(7 + i)] = preDelay + 2 + i;
  return block;
}

// The reverb-input controls of a send that feeds the first send's reverb.
FxBlock reverbI(std::array<int, 4> params, unsigned options = 0) {
  FxBlock block{.panel = FxPanel::Reverb,
                .caption = "Reverb",
                .types = ToReverb1,
                .kind = FxBlockKind::ReverbI,
                .options = options};
  std::copy(params.begin(), params.end(), block.params.begin());
  return block;
}

// Low frequency, low gain, high frequency and high gain live at parameters 62, 64, 66 and 68 in
// every configuration using it.
FxBlock equalizer() {
  return {
      .panel = FxPanel::Equalizer, .caption = "Equalizer", .kind = FxBlockKind::Equalizer, .params = {62, 64, 66, 68}};
}

}  // namespace

// Any configuration outside 0..4 has no tabs.
std::vector<std::string_view> effectsTabs(int config) {
  switch (config) {
    case 0:
    case 1:
    case 2: return {"Send 1", "Send 2", "Send 3", "Send 4"};
    case 3: return {"Send 1", "Send 2"};
    case 4: return {"Send 1", "Lezlie/Overdrive"};
    default: return {};
  }
}

// Configurations 0, 2 and 3 share one layout. Configuration 2 puts the Lezlie in Send 1's pitch
// block. Configuration 3 adds the equaliser on tab 0 and has only tabs 0 and 1. A tab or
// configuration not handled yields no blocks.
std::vector<FxBlock> effectsPage(int config, int tab) {
  switch (config) {
    case 0:
    case 2:
    case 3:
      if (tab == 0 && config == 2) {
        return {{.panel = FxPanel::Pitch,
                 .caption = "Pitch",
                 .types = LezlieOnly,
                 .kind = FxBlockKind::Lezlie,
                 .params = {12, 13, 14, 16}},
                delayM({18, 19, 20, 23, 25}, FxPlainInput),
                reverbR(26, 27, 28, 29, 30, 31, 0)};
      }
      if (tab == 0) {
        std::vector<FxBlock> blocks{pitchA(11), delayA(17), reverbR(26, 27, 28, 29, 30, 31, 0)};
        if (config == 3) blocks.push_back(equalizer());
        return blocks;
      }
      if (tab == 1) return {pitchA(41), delayA(47), reverbI({57, 58, 59, 60})};
      if (config == 3) return {};
      if (tab == 2) {
        return {pitchB({61, 62, 63, 64, 65, 66}, FxWideTune), delayM({67, 68, 69, 70, 71}, 0),
                reverbI({72, 73, 74, 75})};
      }
      // Send 4 has no pitch block; its delay lacks an input, and its reverb input has only balance
      // 80 and level 81.
      if (tab == 3) return {delayM({0, 76, 77, 78, 79}, FxNoInput), reverbI({0, 0, 80, 81}, FxNoInput)};
      return {};
    case 1:
      switch (tab) {
        case 0:
          // The chorus's slot 4 is its input level, at parameter 15; effectsBlockRows labels it
          // so.
          return {{.panel = FxPanel::Pitch,
                   .caption = "Pitch",
                   .types = ChorusTypes,
                   .typeParam = 16,
                   .kind = FxBlockKind::Chorus,
                   .params = {16, 17, 18, 19, 15, 20}},
                  delayM({0, 11, 12, 13, 14}, FxNoInput | FxLongDelay),
                  reverbR(21, 0, 0, 0, 22, 23, FxNoInput | FxNoBalance)};
        // Tabs 1 and 3 carry only a reverb input level, at 33 and 49.
        case 1: return {reverbI({0, 0, 0, 33}, FxOnlyLevel)};
        case 2:
          return {{.panel = FxPanel::Pitch,
                   .caption = "Pitch",
                   .types = MonoChorusOnly,
                   .kind = FxBlockKind::SingleChorus,
                   .params = {0, 34, 35, 36}},
                  reverbR(37, 0, 0, 0, 38, 39, FxNoInput | FxNoBalance)};
        case 3: return {reverbI({0, 0, 0, 49}, FxOnlyLevel)};
        default: return {};
      }
    case 4:
      if (tab == 0) {
        // The delay keeps delayA's type at 27 but reorders the rest. Slot 1 is 0 because the input
        // row is replaced by input 2 at 29; the balance is at 28 and the times start at 30.
        FxBlock delay = delayA(27);
        delay.options = FxOverdriveSet;
        delay.params = {27, 0, 30, 31, 32, 33, 34, 35, 36, 29, 28};
        return {pitchB({11, 15, 16, 17, 18, 19}, 0), delay, reverbR(37, 38, 39, 40, 41, 42, FxOverdriveSet),
                equalizer()};
      }
      if (tab == 1) {
        // The Lezlie's type list is its four inputs, chosen by parameter 13; parameter 14 is its
        // balance.
        return {{.panel = FxPanel::Pitch,
                 .caption = "Lezlie",
                 .types = LezlieInputs,
                 .typeParam = 13,
                 .kind = FxBlockKind::LezlieInput,
                 .params = {13, 14}},
                {.panel = FxPanel::Delay,
                 .caption = "Overdrive",
                 .types = OverdriveTypes,
                 .typeParam = 52,
                 .kind = FxBlockKind::Overdrive,
                 .params = {52, 53, 54, 55, 56}},
                {.panel = FxPanel::Reverb,
                 .caption = "Reverb",
                 .types = LezlieReverbOnly,
                 .kind = FxBlockKind::LezlieReverb,
                 .params = {20, 21, 22, 23, 25, 24, 26}}};
      }
      return {};
    default: return {};
  }
}

// The type picks the form only for pitch and full delay blocks; all other kinds have one fixed set
// of rows. An unhandled kind gives no rows.
std::vector<FxRow> effectsBlockRows(const FxBlock& block, int type) {
  const auto& p = block.params;
  switch (block.kind) {
    case FxBlockKind::PitchA:
    case FxBlockKind::PitchB: return pitchRows(block, type);
    case FxBlockKind::Chorus:
      return {row("pit1v", "Speed", p[1]), texts("pit2v", "Shape", p[2], ChorusShapes), row("pit3v", "Depth", p[3]),
              row("pit4v", "Input Level", p[4]), row("pit5v", "Pitch Mix", p[5])};
    case FxBlockKind::SingleChorus:
      return {row("pit1v", "Speed", p[1]), texts("pit2v", "Shape", p[2], ChorusShapes), row("pit3v", "Depth", p[3])};
    case FxBlockKind::Lezlie:
      return {texts("pit1v", "Lezl Speed", p[0], LezlieSpeeds), texts("pit2v", "Lezl Motor", p[1], MotorStates),
              row("pit3v", "Lezl Horn", p[2], -6, 6, FxLabel::Horn), row("pit5v", "Lezlie Mix", p[3])};
    case FxBlockKind::LezlieInput: return {row("pit5v", "Balance", p[1], -99, 99)};
    case FxBlockKind::DelayA: return delayRows(block, type);
    case FxBlockKind::DelayM: return monoDelayRows(block);
    case FxBlockKind::Overdrive:
      return {row("del4v", "Balance", p[1], -99, 99), row("del5v", "Treshold", p[2]), row("del6v", "Brightness", p[3]),
              row("del7v", "Mix", p[4])};
    case FxBlockKind::ReverbR: return reverbRows(block);
    case FxBlockKind::ReverbI: return reverbInputRows(block);
    case FxBlockKind::LezlieReverb:
      return {texts("Inco1", "Input 1", p[0], ReverbInput1),
              texts("Inco2", "Input 2", p[1], LezlieReverbInput2),
              row("rev3v", "Balance", p[2], -99, 99),
              texts("rev4v", "Speed", p[3], LezlieSpeeds),
              row("rev5v", "Horn", p[4], -6, 6, FxLabel::HornDecibels),
              texts("rev6v", "Motor", p[5], MotorStates),
              row("rev7v", "Mix", p[6])};
    case FxBlockKind::Equalizer:
      return {row("fxeq1v", "Low Freq", p[0], 0, 5, FxLabel::EqLowFreq),
              row("fxeq2v", "Low Gain", p[1], 0, 12, FxLabel::Decibels),
              row("fxeq3v", "High  Freq", p[2], 0, 7, FxLabel::EqHighFreq),
              row("fxeq4v", "High Gain", p[3], 0, 9, FxLabel::Decibels)};
  }
  return {};
}

int effectsBlockType(const FxBlock& block, EffectsRecord& record) {
  // Blocks without a type parameter (0, or outside the record) report type 0.
  if (block.typeParam <= 0 || block.typeParam >= EffectsParamCount) return 0;
  std::int16_t& type = record.Params[static_cast<std::size_t>(block.typeParam)];
  // An out-of-range stored type is written back as 0 in the record: a reverb storing 9, with seven
  // types, becomes 0 (Plate 1).
  if (type < 0 || type >= static_cast<int>(block.types.size())) type = 0;
  return type;
}

int effectsRowValue(const FxRow& row, const EffectsRecord& record) {
  // Unused slots (0) and numbers outside the record read as 0.
  const auto at = [&record](int param) {
    return param > 0 && param < EffectsParamCount ? int(record.Params[static_cast<std::size_t>(param)]) : 0;
  };
  if (row.isTime()) return Join_EffectsTime(at(row.param), at(row.unitsParam));
  const int value = at(row.param);
  // Horn values of 100 and up are stored offset by 128: a stored 122 shows as -6.
  if ((row.label == FxLabel::Horn || row.label == FxLabel::HornDecibels) && value >= 100) return value - 128;
  return value;
}

std::string effectsRowText(const FxRow& row, int value) {
  switch (row.label) {
    case FxLabel::Milliseconds: return std::to_string(value) + " ms";
    case FxLabel::Decibels:
    case FxLabel::HornDecibels: return std::to_string(value) + " dB";
    // Index to frequency: low 0..5 gives 30..180 Hz, high 0..7 gives 3..10 kHz.
    case FxLabel::EqLowFreq: return std::to_string(value * 30 + 30) + " Hz";
    case FxLabel::EqHighFreq: return std::to_string(value + 3) + " kHz";
    case FxLabel::Texts:
      // A value outside the list falls back to its number rather than a name.
      if (value >= 0 && value < static_cast<int>(row.texts.size())) {
        return std::string(row.texts[static_cast<std::size_t>(value)]);
      }
      return std::to_string(value);
    default: return std::to_string(value);
  }
}

// Keeps the current tab where the new configuration still has it, else tab 0. Configuration 4 goes
// to its Lezlie/Overdrive tab only when pitchTypeCount matches the four Lezlie inputs.
int effectsTabAfterConfig(int config, int currentTab, int pitchTypeCount) {
  switch (config) {
    case 3: return currentTab == 0 || currentTab == 1 ? currentTab : 0;
    case 4: return pitchTypeCount == static_cast<int>(LezlieInputs.size()) ? 1 : 0;
    default: return currentTab >= 0 && currentTab < 4 ? currentTab : 0;
  }
}

// Configuration 3 and any unknown configuration use configuration 0's destinations.
std::span<const std::string_view> effectsModDestinations(int config) {
  switch (config) {
    case 1: return ModDestinations1;
    case 2: return ModDestinations2;
    case 4: return ModDestinations4;
    default: return ModDestinations0;
  }
}

}  // namespace pw
