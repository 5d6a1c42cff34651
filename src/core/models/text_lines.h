#pragma once
// Line splitting shared by the readers of the factory lists and the user's name files.

#include <string>
#include <string_view>
#include <vector>

namespace pw {

// Splits at LF; a CR just before the LF is dropped, and a last line without a line end still counts. Every other
// character, blanks included, stays in its line.
std::vector<std::string> splitTextLines(std::string_view text);

}  // namespace pw
