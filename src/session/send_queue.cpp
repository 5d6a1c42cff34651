#include "session/send_queue.h"

namespace pw {

SendQueue::SendQueue(Scheduler& scheduler, Send send)
    : scheduler_(scheduler), send_(std::move(send)), timer_(scheduler) {}

void SendQueue::Begin() {
  batch_.clear();
  collecting_ = true;
}

void SendQueue::Send_Queue(std::function<void()> done) {
  collecting_ = false;
  for (Bytes& message : batch_) {
    sendingMessages_.push_back(std::move(message));
  }
  handedTotal_ += batch_.size();
  batch_.clear();
  if (!timer_.isActive()) {
    // A fresh window: its bar runs to the messages + 1.
    position_ = 0;
    maximum_ = static_cast<int>(sendingMessages_.size()) + 1;
  } else {
    maximum_ = static_cast<int>(handedTotal_ - sentTotal_) + position_ + 1;
  }
  if (done) {
    doneCallbacks_.push_back(std::move(done));
    batchEnds_.push_back(handedTotal_);
  }
  if (sendingMessages_.empty()) {
    tick();  // nothing to send: finish at once
    return;
  }
  if (!timer_.isActive()) {
    timer_.startRepeating(Tick, [this] { tick(); });
  }
  if (Progress) Progress();
}

void SendQueue::tick() {
  if (!sendingMessages_.empty()) {
    const Bytes message = std::move(sendingMessages_.front());
    sendingMessages_.pop_front();
    ++sentTotal_;
    ++position_;
    send_(message);
  }
  if (sendingMessages_.empty()) {
    timer_.stop();
  }
  // Callers that wait for their batch learn of it once its last message has left; a callback may start a new
  // send, so the timer is settled first.
  std::deque<std::function<void()>> due;
  while (!batchEnds_.empty() && batchEnds_.front() <= sentTotal_) {
    due.push_back(std::move(doneCallbacks_.front()));
    doneCallbacks_.pop_front();
    batchEnds_.pop_front();
  }
  if (Progress) Progress();
  for (auto& done : due) {
    done();
  }
}

}  // namespace pw
