/*
 * Connects the editor to the in-process device. Opened outputs hand each message straight to the
 * device. Everything the device transmits is queued and handed out later by a zero-delay timer.
 * Each open input is an entry in inputs_ under a fresh id, with its own reassembler, and the Input
 * object erases that entry when destroyed. The constructor hooks the device's transmit function
 * and the destructor unhooks it, so the device cannot call into a destroyed service.
 */
#include "midi/in_process_port_service.h"

#include <utility>

namespace pw {

class InProcessPortService::Output final : public MidiOutputPort {
 public:
  explicit Output(InProcessDevice& device) : device_(device) {}
  // Synchronous: the device's receive runs inside send, but any reply it transmits only joins the
  // queue.
  void send(ByteView message) override { device_.receive(message); }

 private:
  InProcessDevice& device_;
};

class InProcessPortService::Input final : public MidiInputPort {
 public:
  Input(InProcessPortService& service, int id) : service_(service), id_(id) {}
  // Erases through a reference to the service, so an Input must not outlive the service that
  // opened it.
  ~Input() override { service_.inputs_.erase(id_); }

 private:
  InProcessPortService& service_;
  int id_;
};

InProcessPortService::InProcessPortService(InProcessDevice& device, Scheduler& scheduler)
    : device_(device), scheduler_(scheduler), delivery_(scheduler) {
  device_.connect([this](ByteView message) { fromDevice(message); });
}

InProcessPortService::~InProcessPortService() { device_.connect({}); }

std::vector<std::string> InProcessPortService::outputNames() { return {DefaultOutputName, DeviceName}; }

std::vector<std::string> InProcessPortService::inputNames() { return {DeviceName}; }

std::unique_ptr<MidiOutputPort> InProcessPortService::openOutput(int entry, PortErrorHandler) {
  // Entries 0 (the default) and 1 both open the one device.
  if (entry != 0 && entry != 1) {
    throw PortFailure("no such output: " + std::to_string(entry));
  }
  return std::make_unique<Output>(device_);
}

std::unique_ptr<MidiInputPort> InProcessPortService::openInput(int entry, InputHandlers handlers) {
  if (entry != 0) {
    throw PortFailure("no such input: " + std::to_string(entry));
  }
  const int id = nextInputId_++;
  // The port is tied to its entry by id rather than by pointer, so deliver can tell whether the
  // entry still exists.
  inputs_.emplace(id, OpenInput{std::move(handlers), {}});
  return std::make_unique<Input>(*this, id);
}

void InProcessPortService::fromDevice(ByteView message) {
  toEditor_.emplace_back(message.begin(), message.end());
  // No new timer is started while one is pending; the pending run's while loop delivers every
  // message queued before it.
  if (!delivery_.isActive()) {
    delivery_.startOneShot(Milliseconds{0}, [this] { deliver(); });
  }
}

void InProcessPortService::deliver() {
  while (!toEditor_.empty()) {
    const Bytes message = std::move(toEditor_.front());
    toEditor_.pop_front();
    // Collect first: a handler may close an input while the message is being handed round.
    std::vector<int> ids;
    for (const auto& [id, input] : inputs_) {
      ids.push_back(id);
    }
    for (const int id : ids) {
      auto it = inputs_.find(id);
      if (it == inputs_.end()) {
        continue;
      }
      // The reassembler may return none, one or several complete messages from this chunk; each
      // input keeps its own partial state.
      for (Bytes& complete : it->second.reassembler.feed(message)) {
        // Looked up again because the previous handler may have closed this input, which erases
        // its entry and its reassembler.
        auto again = inputs_.find(id);
        if (again == inputs_.end()) {
          break;
        }
        if (again->second.handlers.message) {
          again->second.handlers.message(MidiMessage::fromBytes(complete));
        }
      }
    }
  }
}

}  // namespace pw
