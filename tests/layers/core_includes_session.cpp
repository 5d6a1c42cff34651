// Must not compile: the core knows nothing of the session above it.
#include "session/session.h"
