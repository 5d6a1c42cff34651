#pragma once
// What a window of the drum tools does with the external-controller input while it is the active window: it sets
// ExternalInputMode to its own value and gives back the value it found when it is left, unless another window has
// claimed the input meanwhile (a window shown from this one claims it before this one is left).

#include "midi/midi_link_state.h"

namespace pw::gui {

class ExternalInputClaim {
 public:
  ExternalInputClaim(MidiLinkState& link, int mode) : link_(link), mode_(mode) {}

  void claim() {
    if (held_) return;
    previous_ = link_.ExternalInputMode;
    link_.ExternalInputMode = mode_;
    held_ = true;
  }
  void release() {
    if (!held_) return;
    if (link_.ExternalInputMode == mode_) link_.ExternalInputMode = previous_;
    held_ = false;
  }
  bool held() const { return held_; }

 private:
  MidiLinkState& link_;
  int mode_;
  int previous_ = ExternalInputNone;
  bool held_ = false;
};

}  // namespace pw::gui
