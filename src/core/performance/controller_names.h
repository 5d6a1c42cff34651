#pragma once
// The MIDI controllers 0..99 as the channel mixer and the joystick window list them: number, colon and name
// ("7:Main Volume"), or number and ": CC" for a controller without a name of its own.

#include <string>
#include <vector>

namespace pw {

inline constexpr int ListedControllerCount = 100;
inline constexpr int MainVolumeController = 7;

// The built-in list, one entry per controller 0..99.
const std::vector<std::string>& builtInControllerList();

}  // namespace pw
