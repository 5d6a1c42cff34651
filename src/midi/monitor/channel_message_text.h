#pragma once
// The one-line meaning of channel messages (notes, controllers, program change, pressure, pitch bend) and of
// system common and real-time messages.

#include <string>

#include "core/util/bytes.h"

namespace pw {

// `message` starts with a status byte 80..EF or F1..FF; missing data bytes read as 0.
std::string channelMessageText(ByteView message);
std::string systemMessageText(ByteView message);

}  // namespace pw
