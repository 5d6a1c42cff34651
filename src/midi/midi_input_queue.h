#pragma once
// The queue of one MIDI input: received messages wait here until the input's arrival event has them handled.
// Status filters keep clock and active-sensing bytes out altogether. While input events are disabled (a modal
// box is open) messages keep arriving and wait; enabling them again raises the arrival event for what waits.
//
// The arrival event is never raised inside itself: a message that comes while a handler runs (even inside a
// modal box of that handler) waits for the loop that is already running, so no message is handled twice or
// overtaken by a later one.

#include <deque>
#include <functional>
#include <set>

#include "core/util/scheduler.h"
#include "midi/midi_message.h"

namespace pw {

class MidiInputQueue {
 public:
  explicit MidiInputQueue(Scheduler& scheduler);
  ~MidiInputQueue();
  MidiInputQueue(const MidiInputQueue&) = delete;
  MidiInputQueue& operator=(const MidiInputQueue&) = delete;

  // The arrival event: raised when messages wait and events are enabled. The handler normally loops while
  // PendingCount() > 0 and input events stay enabled.
  std::function<void()> MessagesArrived;

  // Drop (or stop dropping) every message with this status byte.
  void SetFilter(Byte status, bool drop);
  void ClearFilters() { filtered_.clear(); }
  bool IsFiltered(Byte status) const { return filtered_.count(status) != 0; }

  // A message from the port; filtered ones are dropped here.
  void Receive(MidiMessage message);

  std::size_t PendingCount() const { return queue_.size(); }
  // The head message; an empty string for a short message or an empty queue, zeros for an empty queue.
  const Bytes& HeadSysEx() const;
  Byte HeadStatus() const;
  Byte HeadData1() const;
  Byte HeadData2() const;
  void RemoveHead();
  // The head message, removed from the queue (an empty message when none waits).
  MidiMessage TakeHead();
  void Clear() { queue_.clear(); }

  void SetInputEventsEnabled(bool enabled);
  bool InputEventsEnabled() const { return eventsEnabled_; }

 private:
  void raiseArrival();

  Scheduler& scheduler_;
  std::deque<MidiMessage> queue_;
  std::set<Byte> filtered_;
  bool eventsEnabled_ = true;
  bool raising_ = false;
  std::size_t removed_ = 0;  // messages taken so far, to tell a handler that makes progress
  SingleTimer resume_;
};

}  // namespace pw
