#include "virtualqs/device_identity.h"

#include <algorithm>

#include "core/sysex/catalogue.h"

namespace pw {

Bytes DeviceIdentityReply(int model, const SoftwareVersion& version) {
  Bytes reply{0xF0, 0x7E, 0x7F, 0x06, 0x02, 0x00, 0x00, 0x0E, 0x0E, 0x00, static_cast<Byte>(model & 0x7F), 0x00};
  for (Byte b : version) reply.push_back(static_cast<Byte>(b & 0x7F));
  reply.push_back(0xF7);
  return reply;
}

bool isDeviceInquiry(ByteView message) {
  // Any device id: the instrument answers an inquiry sent to it alone as well as one sent to all (7F).
  const Bytes& inquiry = DeviceInquiry();
  return message.size() == inquiry.size() && message[0] == inquiry[0] && message[1] == inquiry[1] &&
         std::equal(inquiry.begin() + 3, inquiry.end(), message.begin() + 3);
}

}  // namespace pw
