#pragma once
// Undo and redo of what the user changed in the current items: every live edit, paste, initialise and load into an
// edit buffer is one step. A step knows how to send the previous values again (undo) and the new ones (redo),
// through the same operations the edit used, so the records and the instrument stay equal.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace pw {

struct UndoStep {
  std::string text;      // "Filter Frq", "Paste Program", ...
  std::string mergeKey;  // consecutive steps with the same non-empty key become one (a slider drag)
  std::function<void()> undo;
  std::function<void()> redo;
};

class UndoHistory {
 public:
  static constexpr std::size_t DefaultLimit = 500;

  explicit UndoHistory(std::size_t limit = DefaultLimit) : limit_(limit) {}

  // Records a step unless an undo or redo is running (its own sends are not new steps). Clears the redo list.
  // A step whose merge key equals the newest step's (and no seal came between) keeps the newest step's undo and
  // takes the new redo.
  void Record(UndoStep step);
  // Ends merging: the next step starts anew even with the same key (a slider was released).
  void Seal() { sealed_ = true; }
  // Whether a step recorded now with `mergeKey` would join the newest step rather than start one.
  bool merges(const std::string& mergeKey) const {
    return !sealed_ && !replaying_ && !mergeKey.empty() && !done_.empty() && done_.back().mergeKey == mergeKey;
  }

  bool Undo();
  bool Redo();
  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  std::string undoText() const { return done_.empty() ? std::string{} : done_.back().text; }
  std::string redoText() const { return undone_.empty() ? std::string{} : undone_.back().text; }
  bool replaying() const { return replaying_; }
  void Clear();

  // Raised when the lists change, so the Edit menu can update its entries.
  std::function<void()> Changed;

 private:
  void changed() {
    if (Changed) Changed();
  }

  std::size_t limit_;
  std::deque<UndoStep> done_;
  std::deque<UndoStep> undone_;
  bool replaying_ = false;
  bool sealed_ = false;
};

}  // namespace pw
