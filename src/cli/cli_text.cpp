/*
 * Small string helpers for command output: trimming, three-digit slot numbers, digit checks and
 * escaping bytes that cannot be printed.
 */
#include "cli/cli_text.h"

#include <algorithm>
#include <cstdio>

#include "core/util/text.h"

namespace pw::cli {

std::string trimmed(std::string_view text) { return pw::trimmed(text); }

std::string trimmedRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  // Empty or all-blank text finds no non-blank character and gives an empty string.
  return std::string(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string slotText(int slot) {
  std::string text = std::to_string(slot);
  // Only pads, never cuts: 7 gives "007", 42 gives "042", and 1000 stays "1000".
  if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
  return text;
}

bool isNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out.push_back(ch);
    } else {
      char escaped[8];
      // Byte 0x0A becomes the four characters \x0A; the 8-byte buffer holds them plus the
      // terminator.
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

}  // namespace pw::cli
