#pragma once
// The program mixer's arithmetic: the slider limits of each Sound field and the master slider that moves the four
// Sound sliders together. Windows show the sliders; the numbers live here.

#include <array>
#include <optional>

#include "core/program/program_record.h"

namespace pw {

struct MixerLimits {
  int min = 0;
  int max = 0;
};

// `MixerMin` and `MixerMax` of a Sound field: nullopt for the fields the mixer shows no slider for (mode, group and
// wave) and for numbers outside 0..120.
std::optional<MixerLimits> mixerLimits(int field);

// The master slider: pressed, it remembers its own value and the four Sound sliders; moved, each slider takes its
// remembered value plus the master's move, kept inside the limits.
class MixerMaster {
 public:
  using Values = std::array<int, SoundCount>;

  // A left-button press. `sliders` are the four Sound sliders as they stand.
  void Press(int master, const Values& sliders);
  // A right-button press also puts every slider at the master value; returns the values the sliders take.
  Values PressRight(int master);
  // The sliders' values for the master at `master`.
  Values MoveTo(int master, MixerLimits limits) const;
  bool pressed() const { return pressed_; }

 private:
  int master_ = 0;
  Values sliders_{};
  bool pressed_ = false;
};

}  // namespace pw
