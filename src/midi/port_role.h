#pragma once
// The three ports of the MIDI link, by what they are for.

#include <string>

namespace pw {

enum class PortRole { QsOutput, QsInput, ExternalInput };

inline constexpr PortRole AllPortRoles[] = {PortRole::QsInput, PortRole::ExternalInput, PortRole::QsOutput};

// The descriptive tag of a port, as its messages name it.
std::string portTag(PortRole role);

}  // namespace pw
