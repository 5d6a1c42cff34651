#pragma once
// Finding a remembered port in a device list by its name, so that a port is the same device from one run to the
// next whatever else has been plugged in before it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// The entry with exactly this name; else the only entry whose name differs from it only in the ALSA client and
// port numbers at its end ("USB MIDI:USB MIDI MIDI 1 20:0"), which a device may get anew each time it is plugged
// in. Nothing for an empty name, no such entry or more than one.
std::optional<int> findPortByName(const std::vector<std::string>& list, std::string_view name);

// The name without a trailing " <client>:<port>" of decimal numbers.
std::string_view withoutAlsaAddress(std::string_view name);

}  // namespace pw
