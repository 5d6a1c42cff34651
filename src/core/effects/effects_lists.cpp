/*
 * Returns the display name of an effects configuration; any configuration outside 0..4 gets the
 * first configuration's name.
 */
#include "core/effects/effects_lists.h"

namespace pw {

namespace {

constexpr std::array<std::string_view, EffectsConfigCount> ConfigNames{
    "#1 1 Reverb", "#2 2 Reverbs", "#3 Lezlie and Reverb", "#4 Reverb and EQ", "#5 Overdrive and Lezlie"};

}  // namespace

std::string_view effectsConfigListName(int config) {
  return ConfigNames[config >= 0 && config < EffectsConfigCount ? static_cast<std::size_t>(config) : 0];
}

}  // namespace pw
