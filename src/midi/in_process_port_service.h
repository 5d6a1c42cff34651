#pragma once
// The port service of an instrument inside the program: one device, "Virtual QS", in the output list (behind the
// default entry, which means the same device) and in the input list. Messages the device transmits reach the open
// inputs as events of their own, after the call that caused them has returned, as replies from a cable would.

#include <deque>
#include <map>
#include <memory>

#include "core/util/scheduler.h"
#include "midi/in_process_device.h"
#include "midi/port_service.h"
#include "midi/sysex_reassembler.h"

namespace pw {

class InProcessPortService final : public PortService {
 public:
  static constexpr const char* DeviceName = "Virtual QS";
  static constexpr const char* DefaultOutputName = "Default (Virtual QS)";

  InProcessPortService(InProcessDevice& device, Scheduler& scheduler);
  ~InProcessPortService() override;

  std::vector<std::string> outputNames() override;
  std::vector<std::string> inputNames() override;
  std::unique_ptr<MidiOutputPort> openOutput(int entry, PortErrorHandler onError) override;
  std::unique_ptr<MidiInputPort> openInput(int entry, InputHandlers handlers) override;

 private:
  class Output;
  class Input;
  struct OpenInput {
    InputHandlers handlers;
    SysExReassembler reassembler;
  };

  void fromDevice(ByteView message);
  void deliver();

  InProcessDevice& device_;
  Scheduler& scheduler_;
  SingleTimer delivery_;
  std::deque<Bytes> toEditor_;
  std::map<int, OpenInput> inputs_;
  int nextInputId_ = 1;
};

}  // namespace pw
