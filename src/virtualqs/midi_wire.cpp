/*
 * Queues messages on one line: each starts once offered and once the line is free.
 */
#include "virtualqs/midi_wire.h"

#include <algorithm>

namespace pw {

Microseconds MidiLine::carry(Microseconds at, std::size_t bytes) {
  freeAt_ = std::max(at, freeAt_) + wireTime(bytes);
  return freeAt_;
}

}  // namespace pw
