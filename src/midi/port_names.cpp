/*
 * Matches a remembered port name against a device list. The exact name is tried first, then the
 * name with its trailing ALSA client:port numbers cut off, and that second match is accepted only
 * when exactly one entry has it.
 */
#include "midi/port_names.h"

namespace pw {

namespace {

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string_view withoutAlsaAddress(std::string_view name) {
  // "Synth 20:0" splits at the last blank into "20:0". Both sides of the colon are digits, so
  // "Synth" is returned. "Port A" or "Synth 20:" is returned whole, since an empty side fails
  // allDigits.
  const std::size_t blank = name.rfind(' ');
  if (blank == std::string_view::npos) return name;
  const std::string_view address = name.substr(blank + 1);
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || !allDigits(address.substr(0, colon)) ||
      !allDigits(address.substr(colon + 1))) {
    return name;
  }
  return name.substr(0, blank);
}

std::optional<int> findPortByName(const std::vector<std::string>& list, std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  const std::string_view device = withoutAlsaAddress(name);
  // A name with no address to cut off has only the exact match, which failed above.
  if (device == name) return std::nullopt;
  std::optional<int> found;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (withoutAlsaAddress(list[i]) == device) {
      // A second entry with the same device name makes the match ambiguous, and nothing is
      // returned.
      if (found) return std::nullopt;
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace pw
