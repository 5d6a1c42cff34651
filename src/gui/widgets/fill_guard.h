#pragma once
// Change handlers of hand-made controls that do nothing while the window is being filled. Controls of the widget
// kit guard themselves; `guarded` is for the few plain Qt controls a window wires up by hand. The guard itself is
// the session's (AppState::Fill): the windows and the session share one.

#include <utility>

#include "session/fill_guard.h"

namespace pw::gui {

// A change handler that does nothing while `fill` is held.
template <typename Handler>
auto guarded(const FillState& fill, Handler handler) {
  return [&fill, handler = std::move(handler)](auto&&... args) {
    if (!fill.active()) {
      handler(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace pw::gui
