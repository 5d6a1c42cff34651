#pragma once
// Small text forms shared by the commands' output.

#include <string>
#include <string_view>

namespace pw::cli {

// Without leading and trailing blanks.
std::string trimmed(std::string_view text);
// Without trailing blanks (names keep their leading ones).
std::string trimmedRight(std::string_view text);
// Slots as the librarian shows them: "000".."127".
std::string slotText(int slot);
// True for a non-empty text of decimal digits only.
bool isNumber(std::string_view text);
// The text with bytes outside 32..126 shown as \xHH, for plain-text listings.
std::string printable(std::string_view text);

}  // namespace pw::cli
