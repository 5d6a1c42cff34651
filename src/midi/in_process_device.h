#pragma once
// A MIDI instrument that lives inside the program (the virtual QS): it receives whole messages from the editor
// and transmits its replies through the function it is connected to.

#include <functional>

#include "core/util/bytes.h"

namespace pw {

class InProcessDevice {
 public:
  using Transmit = std::function<void(ByteView message)>;

  virtual ~InProcessDevice() = default;

  // One complete message from the editor's output.
  virtual void receive(ByteView message) = 0;
  // Where the device's own messages go from now on; an empty function disconnects it. A device may transmit
  // from inside receive() or later, from its own timers.
  virtual void connect(Transmit toEditor) = 0;
};

}  // namespace pw
