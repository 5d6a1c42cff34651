// Must not compile: the core knows nothing of MIDI ports.
#include "midi/midi_link.h"
