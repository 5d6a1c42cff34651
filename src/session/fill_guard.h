#pragma once
// Filling controls from a record must send nothing. While a fill runs, every change handler of every window and the
// session's own requests see `active()` and return at once. A fill holds a FillGuard for its length; fills nest
// (a window that refills a companion window while it fills itself), and the guard ends with its scope even when the
// fill leaves early.
//
// The state is its own, apart from the answer of the question boxes: an OK answered a moment ago never silences
// the next real change.

namespace pw {

class FillState {
 public:
  bool active() const { return depth_ > 0; }

 private:
  friend class FillGuard;
  int depth_ = 0;
};

class [[nodiscard]] FillGuard {
 public:
  explicit FillGuard(FillState& state) : state_(state) { ++state_.depth_; }
  ~FillGuard() { --state_.depth_; }
  FillGuard(const FillGuard&) = delete;
  FillGuard& operator=(const FillGuard&) = delete;

 private:
  FillState& state_;
};

}  // namespace pw
