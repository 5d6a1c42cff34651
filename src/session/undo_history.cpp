/*
 * Keeps done_ and undone_ as two stacks. Record pushes onto done_, Undo moves the newest step to
 * undone_ after running its undo, and Redo moves it back after running its redo. Both set
 * replaying_ while a step runs, so any Record that its sends cause is dropped.
 */
#include "session/undo_history.h"

namespace pw {

void UndoHistory::Record(UndoStep step) {
  if (replaying_) {
    return;
  }
  undone_.clear();
  if (!sealed_ && !step.mergeKey.empty() && !done_.empty() && done_.back().mergeKey == step.mergeKey) {
    done_.back().redo = std::move(step.redo);
  } else {
    done_.push_back(std::move(step));
    if (done_.size() > limit_) {
      done_.pop_front();
    }
  }
  sealed_ = false;
  changed();
}

bool UndoHistory::Undo() {
  if (done_.empty() || replaying_) {
    return false;
  }
  UndoStep step = std::move(done_.back());
  done_.pop_back();
  replaying_ = true;
  if (step.undo) step.undo();
  replaying_ = false;
  undone_.push_back(std::move(step));
  // Sealing keeps the next edit from merging into a replayed step.
  sealed_ = true;
  changed();
  return true;
}

bool UndoHistory::Redo() {
  if (undone_.empty() || replaying_) {
    return false;
  }
  UndoStep step = std::move(undone_.back());
  undone_.pop_back();
  replaying_ = true;
  if (step.redo) step.redo();
  replaying_ = false;
  done_.push_back(std::move(step));
  sealed_ = true;
  changed();
  return true;
}

void UndoHistory::Clear() {
  done_.clear();
  undone_.clear();
  sealed_ = false;
  changed();
}

}  // namespace pw
