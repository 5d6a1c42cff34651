#pragma once
// The MIDI ports of the platform as MidiLink needs them: two device lists, output ports that send whole messages
// in call order, and input ports that deliver whole messages. Backends: the RtMidi one (ALSA sequencer or JACK),
// the in-process one wired to the virtual instrument, and any combination of them.
//
// Every callback of a port runs on the thread that owns the service (the user-interface thread), never on a driver
// thread, and never from inside a call the owner made to the service.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/bytes.h"
#include "midi/midi_message.h"

namespace pw {

// An output or input could not be opened; what() is the platform's explanation.
class PortFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using PortErrorHandler = std::function<void(const std::string& platformText)>;

struct InputHandlers {
  std::function<void(MidiMessage)> message;  // one complete message
  PortErrorHandler error;
};

class MidiOutputPort {
 public:
  virtual ~MidiOutputPort() = default;  // closes the port
  // One complete message: a SysEx string F0..F7 or the bytes of a short message. Returns at once; messages leave
  // whole and in call order.
  virtual void send(ByteView message) = 0;
  // False once the connection to the device has broken although a device of its name is listed (it went away and
  // came back): the port must be opened again to reach it.
  virtual bool connected() const { return true; }
  // The device has gone: what has not left yet is dropped, so closing the port does not wait for it.
  virtual void abandon() {}
};

class MidiInputPort {
 public:
  virtual ~MidiInputPort() = default;  // stops and closes the port; no handler runs afterwards
  virtual bool connected() const { return true; }
};

class PortService {
 public:
  virtual ~PortService() = default;

  // Output devices; entry 0 stands for the system's default output. Empty when there is nothing to send to.
  virtual std::vector<std::string> outputNames() = 0;
  // Input devices, entry n is input device n.
  virtual std::vector<std::string> inputNames() = 0;

  // `entry` indexes the lists as last returned. Throw PortFailure when the device cannot be opened.
  virtual std::unique_ptr<MidiOutputPort> openOutput(int entry, PortErrorHandler onError) = 0;
  virtual std::unique_ptr<MidiInputPort> openInput(int entry, InputHandlers handlers) = 0;

  // Why the service has no devices at all (no MIDI system on this machine, ...), told to the user once when the
  // lists are filled; empty when all is well.
  virtual std::string problem() const { return {}; }

  // Called (on the owner's thread) when the service learns that devices have come or gone, for services that are
  // told; an empty function stops it. Others are simply asked for their lists again from time to time.
  virtual void setDevicesChanged(std::function<void()> /*changed*/) {}
};

}  // namespace pw
