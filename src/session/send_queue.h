#pragma once
// The send queue: many parameter edits made in one go (pasting a mix channel, a drum, a sound) are collected and
// then sent one per timer tick, in order, while a progress window shows how far it got.

#include <deque>
#include <functional>

#include "core/util/bytes.h"
#include "core/util/scheduler.h"

namespace pw {

class SendQueue {
 public:
  static constexpr Milliseconds Tick{1};
  using Send = std::function<void(const Bytes& message)>;

  SendQueue(Scheduler& scheduler, Send send);

  // Begin_Queue: starts an empty batch; until End_Queue the queued edits are appended to it. Messages of an
  // earlier batch that are still being sent are kept and go first.
  void Begin();
  void End() { collecting_ = false; }
  bool collecting() const { return collecting_; }
  void Append(Bytes message) { batch_.push_back(std::move(message)); }
  std::size_t batchSize() const { return batch_.size(); }

  // Send_Queue: hands the batch to the ticking sender, which sends one message per tick; `done` runs after the
  // last one. With nothing to send, `done` runs at once.
  void Send_Queue(std::function<void()> done = {});

  bool sending() const { return timer_.isActive(); }
  // Progress of the running send: position (messages sent) and maximum (messages + 1, as the window shows it).
  int position() const { return position_; }
  int maximum() const { return maximum_; }
  // Raised after every tick so a progress window can follow.
  std::function<void()> Progress;

 private:
  void tick();

  Scheduler& scheduler_;
  Send send_;
  bool collecting_ = false;
  std::deque<Bytes> batch_;
  std::deque<Bytes> sendingMessages_;
  std::deque<std::function<void()>> doneCallbacks_;  // one per handed batch, with the count it waits for
  std::deque<std::size_t> batchEnds_;
  std::size_t sentTotal_ = 0;
  std::size_t handedTotal_ = 0;
  int position_ = 0;
  int maximum_ = 0;
  SingleTimer timer_;
};

}  // namespace pw
