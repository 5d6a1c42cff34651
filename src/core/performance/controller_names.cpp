/*
 * Builds, once, the list of controllers 0..99 that the mixer and joystick windows start from. A
 * sparse map holds only the controllers that have names, and every number from 0 to 99 is looked
 * up in it. A number found in the map gets its name, and any other number gets " CC". The vector
 * lives until the program ends, so callers may keep the returned reference.
 */
#include "core/performance/controller_names.h"

#include <map>

namespace pw {

const std::vector<std::string>& builtInControllerList() {
  // The lambda runs only on the first call, and C++ makes this static initialisation happen once
  // even when calls come from several threads.
  static const std::vector<std::string> list = [] {
    // The entries of 1, 2 and 64 carry a closing quotation mark, as the instrument's own manuals print them.
    const std::map<int, std::string> named{
        {0, "Bank Change"},    {1, "Modulation Wh\""}, {2, "Breth Control\""}, {3, "Early DX7 Aft"},
        {4, "Foot Control"},   {5, "Portamento Tm"},   {6, "Data Slider"},     {7, "Main Volume"},
        {8, "BALANCE"},        {10, "Panpot"},         {11, "Expression"},     {32, " BankSelLSB"},
        {64, "Sustain Ped\""}, {65, "Portamento"},     {66, "Sustenuto P"},    {67, "Soft Pedal"},
        {69, "Hold 2"},        {92, "Tremolo Depth"},  {93, "Chorus Depth"},   {94, "Celeste Depth"},
        {95, "Phase Depth"},   {96, "Data Incr"},      {97, "Data Decr"},
    };
    std::vector<std::string> entries;
    entries.reserve(ListedControllerCount);
    for (int controller = 0; controller < ListedControllerCount; ++controller) {
      const auto name = named.find(controller);
      // Example: 7 is in the map and becomes "7:Main Volume"; 9 is not, so it becomes "9: CC".
      entries.push_back(std::to_string(controller) + ":" + (name == named.end() ? std::string(" CC") : name->second));
    }
    return entries;
  }();
  return list;
}

}  // namespace pw
