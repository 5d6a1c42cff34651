#pragma once
// Several port services shown as one: the virtual instrument and the real ports side by side. The parts' devices
// follow each other in the order the parts were given; the output list's entry 0 is the default entry of the first
// part that has outputs, so the first part is what an unconfigured program talks to.

#include <memory>
#include <optional>
#include <vector>

#include "midi/port_service.h"

namespace pw {

class CompositePortService final : public PortService {
 public:
  explicit CompositePortService(std::vector<PortService*> parts = {});
  // A part built later (once the settings say which instrument to be): its devices follow those of the others.
  void add(PortService& part);

  std::vector<std::string> outputNames() override;
  std::vector<std::string> inputNames() override;
  std::unique_ptr<MidiOutputPort> openOutput(int entry, PortErrorHandler onError) override;
  std::unique_ptr<MidiInputPort> openInput(int entry, InputHandlers handlers) override;
  // The parts' problems, one per line.
  std::string problem() const override;
  void setDevicesChanged(std::function<void()> changed) override;

 private:
  struct Place {
    PortService* part;
    int entry;
  };
  static std::optional<Place> locate(const std::vector<Place>& places, int entry);

  std::vector<PortService*> parts_;
  std::vector<Place> outputs_;  // per composite output entry, where it lives
  std::vector<Place> inputs_;
  bool outputsRead_ = false;
  bool inputsRead_ = false;
};

}  // namespace pw
