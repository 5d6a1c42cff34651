#pragma once
// What each of the 25 modulation sources is, as the modulation window's status
// line explains a chosen source, and the help texts of the matrix's other
// parts.

#include <QString>

namespace pw::gui {

// The description of source 0..24; empty for any other number.
QString modulationSourceHelp(int source);

inline constexpr const char* ModulationLevelHelp =
    "Level of Modulation. Negative Values Increase Amount of Mod. with "
    "Negative Phase.";
inline constexpr const char* ModulationGateHelp = "Gate Mode - If ON: Modulator will be Routed While Notes Are Played.";
inline constexpr const char* ModulationBlockHelp = "Use Right Mouse Button to Display Menu... ";

}  // namespace pw::gui
