#pragma once
// What the instrument made of one parameter edit: whether a buffer changed, and a line for its log.

#include <string>

namespace pw {

struct EditOutcome {
  bool applied = false;
  std::string note;  // "sound 2 field 18 = 50", "ignored: no parameter at function 9 page 3 pot 1", ...

  static EditOutcome done(std::string text) { return {true, std::move(text)}; }
  static EditOutcome ignored(std::string why) { return {false, "ignored: " + std::move(why)}; }
};

}  // namespace pw
