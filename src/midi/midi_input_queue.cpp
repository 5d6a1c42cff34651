#include "midi/midi_input_queue.h"

#include <utility>

namespace pw {

namespace {
const Bytes NoSysEx;
}

MidiInputQueue::MidiInputQueue(Scheduler& scheduler) : scheduler_(scheduler), resume_(scheduler) {}

MidiInputQueue::~MidiInputQueue() = default;

void MidiInputQueue::SetFilter(Byte status, bool drop) {
  if (drop) {
    filtered_.insert(status);
  } else {
    filtered_.erase(status);
  }
}

void MidiInputQueue::Receive(MidiMessage message) {
  if (IsFiltered(message.status)) {
    return;
  }
  queue_.push_back(std::move(message));
  raiseArrival();
}

const Bytes& MidiInputQueue::HeadSysEx() const { return queue_.empty() ? NoSysEx : queue_.front().sysex; }
Byte MidiInputQueue::HeadStatus() const { return queue_.empty() ? 0 : queue_.front().status; }
Byte MidiInputQueue::HeadData1() const { return queue_.empty() ? 0 : queue_.front().data1; }
Byte MidiInputQueue::HeadData2() const { return queue_.empty() ? 0 : queue_.front().data2; }

void MidiInputQueue::RemoveHead() {
  if (!queue_.empty()) {
    queue_.pop_front();
    ++removed_;
  }
}

MidiMessage MidiInputQueue::TakeHead() {
  if (queue_.empty()) {
    return {};
  }
  MidiMessage head = std::move(queue_.front());
  queue_.pop_front();
  ++removed_;
  return head;
}

void MidiInputQueue::SetInputEventsEnabled(bool enabled) {
  eventsEnabled_ = enabled;
  if (!enabled) {
    resume_.stop();
    return;
  }
  // Resuming usually happens inside some handler (a dialog just closed): what waits is handled as an event of its
  // own, after that handler has finished, as it would have been had it arrived then.
  if (!queue_.empty() && !resume_.isActive()) {
    resume_.startOneShot(Milliseconds{0}, [this] { raiseArrival(); });
  }
}

void MidiInputQueue::raiseArrival() {
  if (raising_ || !eventsEnabled_ || !MessagesArrived || queue_.empty()) {
    return;
  }
  raising_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{raising_};
  // A handler that leaves messages behind while events stay enabled is asked again, as long as it makes progress.
  for (;;) {
    const std::size_t removedBefore = removed_;
    MessagesArrived();
    if (!eventsEnabled_ || queue_.empty() || removed_ == removedBefore) {
      break;
    }
  }
}

}  // namespace pw
