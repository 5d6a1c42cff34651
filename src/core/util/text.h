#pragma once
// Names the instrument stores are padded with spaces to their full length; captions and messages show them without.

#include <string>

namespace pw {

inline std::string withoutTrailingSpaces(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace pw
