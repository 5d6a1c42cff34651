#pragma once
// Holds back what the MIDI inputs receive for as long as it lives: their arrival events are switched off, the
// messages wait in their queues, and once the hold ends they are handled in order. Holds nest; only the outermost
// one lets the input go again. Every modal box and file dialog is opened inside one, so no received message is
// handled in the middle of the work that opened the box, lost, or handled twice.

namespace pw {

class MidiLink;

class InputHold {
 public:
  explicit InputHold(MidiLink* link);  // nullptr: nothing to hold
  ~InputHold();
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

 private:
  MidiLink* link_;
  bool resume_ = false;
};

}  // namespace pw
