// Must not compile: the MIDI link knows nothing of the session above it.
#include "session/app_state.h"
