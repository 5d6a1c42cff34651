// Dump requests, bank select and program change: fire and forget, the reply is routed by the flags of AppState.
#include "session/session.h"

namespace pw {

void Session::Request_Dump(RequestKind kind, int number, bool toPool) {
  state_.Link.ReceiveToPool = toPool;
  switch (kind) {
    case RequestDeviceInquiry: sendSysEx(DeviceInquiry()); break;
    case RequestEditProgram: sendSysEx(editProgramRequest(state_.mixMode() ? number + 1 : 0)); break;
    case RequestEditMix: sendSysEx(mixRequest(MixEditBufferNumber)); break;
    case RequestEditEffects: sendSysEx(editEffectsRequest(state_.EditMode)); break;
    case RequestGlobal: sendSysEx(globalRequest()); break;
    case RequestUserProgram: sendSysEx(userProgramRequest(number)); break;
    case RequestMix: sendSysEx(mixRequest(number)); break;
    case RequestUserEffects: sendSysEx(userEffectsRequest(number)); break;
  }
}

void Session::Send_BankSelect(Bank bank) { sendShort(bankSelect(state_.GlobalChannel, bank)); }

void Session::Send_ProgramChange(int program) { sendShort(programChange(state_.GlobalChannel, program)); }

}  // namespace pw
