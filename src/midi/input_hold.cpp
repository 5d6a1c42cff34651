/*
 * Turns the link's input events off on construction only if they were on, and turns them back on
 * at destruction only in that case, so an inner hold, which finds them already off, leaves them
 * off.
 */
#include "midi/input_hold.h"

#include "midi/midi_link.h"

namespace pw {

InputHold::InputHold(MidiLink* link) : link_(link) {
  if (link_ != nullptr && link_->QsInput().InputEventsEnabled()) {
    resume_ = true;
    link_->SetInputEventsEnabled(false);
  }
}

InputHold::~InputHold() {
  if (resume_) {
    link_->SetInputEventsEnabled(true);
  }
}

}  // namespace pw
