#pragma once
// The names an effects setting is shown with: configuration names and the value lists of list-coded parameters.

#include <span>
#include <string_view>

namespace pw {

inline constexpr int EffectsConfigCount = 5;  // configurations 0..4; a stored 5..15 shows nothing

// The value lists. Modulation destinations differ per configuration; shapes depend on the block's type.
enum class FxList {
  None,
  PitchTypes,       // Send 1 and Send 2 pitch block
  SmallPitchTypes,  // Send 3 (and configuration 4's Send 1) pitch block
  ChorusTypes,      // configuration 1's Send 1 chorus
  DelayTypes,
  ReverbTypes,
  ReverbInput1,
  ReverbInput2,
  ModSources,
  ModDestinations,
  Shapes,  // SIN/SQR for chorus types, NOR/INV for flange types
  LezlieSpeeds,
  MotorStates,
  LezlieInputs,
  LezlieReverbInput2,
  OverdriveReverbInput2,  // configuration 4's reverb input 2
  OverdriveDelayInput2,   // configuration 4's delay input 2
  OverdriveTypes,
};

// The entries of a list; for ModDestinations those of the configuration, for Shapes the chorus shapes.
std::span<const std::string_view> effectsList(FxList list, int config);
std::span<const std::string_view> chorusShapes();
std::span<const std::string_view> flangeShapes();

// "#1 1 Reverb" .. "#5 Overdrive and Lezlie"; a configuration outside 0..4 gives the first.
std::string_view effectsConfigListName(int config);

}  // namespace pw
