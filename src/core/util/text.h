#pragma once
// Names the instrument stores are padded with spaces to their full length; captions and messages show them without.

#include <algorithm>
#include <string>
#include <string_view>

namespace pw {

inline std::string withoutTrailingSpaces(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Without leading and trailing blanks.
inline std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The text padded with blanks or cut to `length` characters, as names and descriptions are stored.
inline std::string paddedOrCut(std::string_view text, std::size_t length) {
  std::string out(text.substr(0, std::min(text.size(), length)));
  out.resize(length, ' ');
  return out;
}

}  // namespace pw
