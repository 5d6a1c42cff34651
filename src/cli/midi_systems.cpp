/*
 * Finds the MIDI systems this build and machine can reach and answers questions about their ports.
 * With RtMidi built in, the constructor tries ALSA then JACK, keeping each system whose service
 * reports an active API in systems_ and writing one reason line into absent_ for each that does
 * not. Without RtMidi, systems_ stays empty and absent_ holds a single line. ports, find and
 * listing ask the kept services for their port names again on each call, in ALSA-then-JACK order.
 * drainThrough connects each service's wake-up to a posted drain on the given loop.
 */
#include "cli/midi_systems.h"

#if PW_CLI_HAS_RTMIDI
#include "midi/rtmidi/rtmidi_port_service.h"
#endif

namespace pw::cli {

namespace {

constexpr const char* ClientName = "patchwright-cli";

// The entry of `list` from `from` on that `name` names: the same text, else the only entry that contains it.
std::optional<int> entryNamed(const std::vector<std::string>& list, const std::string& name, int from) {
  // The first pass takes the first entry equal to the name, so an exact name wins even when it is
  // also part of other names.
  for (int i = from; i < static_cast<int>(list.size()); ++i)
    if (list[static_cast<std::size_t>(i)] == name) return i;
  // The second pass accepts a part of a name only when one entry holds it: "X" in {"X A", "X B"}
  // gives nullopt, while in {"X A", "Y"} it gives 0.
  std::optional<int> found;
  for (int i = from; i < static_cast<int>(list.size()); ++i) {
    if (list[static_cast<std::size_t>(i)].find(name) != std::string::npos) {
      if (found) return std::nullopt;
      found = i;
    }
  }
  return found;
}

// Pads to width and adds a two-space gap; listing takes width as the longest name, so no text is
// cut.
std::string column(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text + "  ";
}

}  // namespace

#if PW_CLI_HAS_RTMIDI
struct MidiSystems::System {
  std::string name;
  std::unique_ptr<RtMidiPortService> service;
};

// The order tried here is the order of ports, listing and find, so ALSA wins in find when both
// systems match a name.
MidiSystems::MidiSystems() {
  for (const auto& [api, name] :
       {std::pair{RtMidiPortService::Api::Alsa, "ALSA"}, std::pair{RtMidiPortService::Api::Jack, "JACK"}}) {
    auto service =
        std::make_unique<RtMidiPortService>(RtMidiPortService::Options{.api = api, .clientName = ClientName});
    // An API of None means the system did not open; problem() supplies the reason shown by
    // listing.
    if (service->activeApi() == RtMidiPortService::Api::None) {
      absent_.push_back(std::string(name) + ": " + service->problem());
    } else {
      systems_.push_back({name, std::move(service)});
    }
  }
}

void MidiSystems::drainThrough(EventLoop& loop) {
  for (System& system : systems_) {
    RtMidiPortService* service = system.service.get();
    // The wake-up runs on the service's side and only posts the drain, so drainPending runs on the
    // loop's thread. The loop is captured by reference and must outlive the services.
    service->setWakeUp([&loop, service] { loop.post([service] { service->drainPending(); }); });
  }
}
#else
struct MidiSystems::System {
  std::string name;
  std::unique_ptr<PortService> service;
};

// With no systems, ports is empty and find always returns nullopt.
MidiSystems::MidiSystems() { absent_.push_back("this build has no MIDI ports of ALSA or JACK"); }

void MidiSystems::drainThrough(EventLoop&) {}
#endif

MidiSystems::~MidiSystems() = default;

std::vector<SystemPorts> MidiSystems::ports() {
  std::vector<SystemPorts> all;
  for (System& system : systems_) {
    std::vector<std::string> outputs = system.service->outputNames();
    // Dropping entry 0 leaves the outputs as --port names them; find still counts indexes with
    // that entry.
    if (!outputs.empty()) outputs.erase(outputs.begin());  // the default entry names one of the others
    all.push_back({system.name, system.service->inputNames(), std::move(outputs)});
  }
  return all;
}

std::optional<MidiSystems::Found> MidiSystems::find(const std::string& name) {
  for (System& system : systems_) {
    // Inputs have no default entry, so they are searched from 0.
    const std::optional<int> input = entryNamed(system.service->inputNames(), name, 0);
    // A named port is looked for behind the default entry, which would match every name its device matches.
    const std::optional<int> output = entryNamed(system.service->outputNames(), name, 1);
    // A system counts only when the name picks one input and one output inside it. The output
    // index is into the full list that still includes the default entry.
    if (input && output) return Found{system.service.get(), *input, *output};
  }
  return std::nullopt;
}

std::string MidiSystems::listing() {
  const std::vector<SystemPorts> systems = ports();
  // Starting at the length of "virtual" keeps the virtual line aligned even when every port name
  // is shorter.
  std::size_t width = VirtualPortName.size();
  for (const SystemPorts& system : systems) {
    for (const auto* list : {&system.inputs, &system.outputs})
      for (const std::string& port : *list) width = std::max(width, port.size());
  }
  // The member pointer picks inputs or outputs. Each section starts with the virtual instrument,
  // then lists every port followed by its system's name.
  const auto section = [&](const char* heading, std::vector<std::string> SystemPorts::*list) {
    std::string text = std::string(heading) + "\n  " + column(std::string(VirtualPortName), width) +
                       "the built-in virtual instrument\n";
    for (const SystemPorts& system : systems)
      for (const std::string& port : system.*list) text += "  " + column(port, width) + system.system + "\n";
    return text;
  };
  std::string text = section("MIDI inputs (from an instrument):", &SystemPorts::inputs) +
                     section("MIDI outputs (to an instrument):", &SystemPorts::outputs);
  for (const SystemPorts& system : systems) {
    // A system that opened but shows no ports gets its own note, separate from the absent systems
    // noted after it.
    if (system.inputs.empty() && system.outputs.empty()) text += "(" + system.system + ": no MIDI ports)\n";
  }
  for (const std::string& why : absent_) text += "(" + why + ")\n";
  return text;
}

}  // namespace pw::cli
