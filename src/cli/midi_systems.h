#pragma once
// The MIDI ports patchwright-cli can reach: the built-in virtual instrument ("virtual"), and the ports of the ALSA
// sequencer and of a running JACK server, each system where it answers. `ports` lists them; backup and restore find
// the one a --port name means.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/event_loop.h"
#include "midi/port_service.h"

namespace pw::cli {

inline constexpr std::string_view VirtualPortName = "virtual";

// The devices of one MIDI system, by the names --port takes; the outputs without the system's default entry.
struct SystemPorts {
  std::string system;  // "ALSA", "JACK"
  std::vector<std::string> inputs;
  std::vector<std::string> outputs;
};

class MidiSystems {
 public:
  // Opens what this build and this machine have; a system that does not answer is left out, with the reason.
  MidiSystems();
  ~MidiSystems();
  MidiSystems(const MidiSystems&) = delete;
  MidiSystems& operator=(const MidiSystems&) = delete;

  std::vector<SystemPorts> ports();
  // Why a system is not there, one line each ("JACK: no JACK server is running").
  const std::vector<std::string>& absent() const { return absent_; }

  // The system whose ports `name` names in both directions: a port of exactly that name, else the only port whose
  // name contains it; with the entries of its lists (the output entry counted with the default entry 0).
  struct Found {
    PortService* service = nullptr;
    int input = 0;
    int output = 0;
  };
  std::optional<Found> find(const std::string& name);

  // Received data of every system is handed over on `loop`'s thread.
  void drainThrough(EventLoop& loop);

  // The listing `ports` prints, also told when a --port name names nothing.
  std::string listing();

 private:
  struct System;
  std::vector<System> systems_;
  std::vector<std::string> absent_;
};

}  // namespace pw::cli
