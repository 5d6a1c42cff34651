/*
 * Hands out the version string PW_VERSION that the build defines.
 */
#include "core/util/version.h"

namespace pw {

std::string_view programVersion() { return PW_VERSION; }

}  // namespace pw
