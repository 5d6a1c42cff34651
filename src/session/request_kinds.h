#pragma once
// What Request_Dump asks the instrument for.

namespace pw {

// Kinds of Request_Dump.
enum RequestKind : int {
  RequestDeviceInquiry = 0,
  RequestEditProgram = 1,  // 03 with 0 in Program mode, channel + 1 in Mix mode
  RequestEditMix = 2,      // 0F 64
  RequestEditEffects = 3,  // 09 EditMode
  RequestGlobal = 4,       // 0B
  RequestUserProgram = 5,  // 01 n
  RequestMix = 6,          // 0F n
  RequestUserEffects = 7,  // 07 n
};

}  // namespace pw
