#pragma once
// The instrument's answer to the universal device inquiry F0 7E 7F 06 01 F7.

#include <array>

#include "core/util/bytes.h"

namespace pw {

using SoftwareVersion = std::array<Byte, 4>;

// F0 7E 7F 06 02, the maker's id 00 00 0E, family 0E 00, member (the model) 00, the four version bytes, F7:
// 17 bytes, bytes 13..16 (counting from 1) being the version.
Bytes DeviceIdentityReply(int model, const SoftwareVersion& version);

bool isDeviceInquiry(ByteView message);

}  // namespace pw
