#pragma once
// The one fill guard of every window: while code fills controls from a record, the controls' change handlers must
// not send anything. A FillGuard is held for the length of the fill (nested fills are fine); handlers made with
// `guarded` return at once while any guard is held.
//
// The guard is kept apart from the answer of the question boxes, so an OK answered a moment ago never silences the
// next real change.

#include <utility>

namespace pw::gui {

class FillGuard {
 public:
  FillGuard() { ++depth_; }
  ~FillGuard() { --depth_; }
  FillGuard(const FillGuard&) = delete;
  FillGuard& operator=(const FillGuard&) = delete;

  static bool active() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

// A change handler that does nothing while controls are being filled.
template <typename Handler>
auto guarded(Handler handler) {
  return [handler = std::move(handler)](auto&&... args) {
    if (!FillGuard::active()) {
      handler(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace pw::gui
