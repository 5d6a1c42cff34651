/*
 * Declares the default global, effects, mix and program dumps as byte arrays whose lengths are
 * fixed here.
 */
#pragma once
#include <array>

#include "core/util/bytes.h"

namespace pw::default_dumps {
extern const std::array<Byte, 31> kDefaultGlobal;
extern const std::array<Byte, 83> kDefaultEffects;
extern const std::array<Byte, 166> kDefaultMix;
extern const std::array<Byte, 408> kDefaultProgram;
}  // namespace pw::default_dumps
