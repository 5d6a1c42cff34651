#pragma once
// The windows of this folder in the window registry, each opened for the current Sound: the pitch, filter and amp
// envelope windows ("envelp", "envelf", "envela", from the sound editor's envelope thumbnails), the modulation
// matrix ("smodul", from the sound editor's, the program panel's and the Edit menu's "Modulation") and the
// tracking generator ("pointers", from the sound editor's generator bars).

namespace pw::gui {

struct Shell;

void registerEnvelopeWindows(Shell& shell);

}  // namespace pw::gui
