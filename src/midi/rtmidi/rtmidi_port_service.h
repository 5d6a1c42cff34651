#pragma once
// The real MIDI ports, through RtMidi: the ALSA sequencer where the machine has one, otherwise a running JACK
// server. Without either the service lists no devices and says why once (problem()); it never fails harder.
//
// RtMidi calls back on its own threads. Those callbacks only leave the bytes in a lock-free ring and have the
// owner woken; the owner thread calls drainPending(), which reassembles SysEx and runs the port handlers. Sending goes
// through one writer thread per output port, in call order and paced: on JACK so that no burst overflows a process
// cycle, on ALSA at the rate a MIDI cable drains. On JACK the server tells when ports come and go.
//
// The service must outlive the ports it opens.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "midi/port_service.h"
#include "midi/rtmidi/byte_ring.h"
#include "midi/rtmidi/port_inbox.h"
#include "midi/sysex_reassembler.h"

class RtMidiIn;
class RtMidiOut;

namespace pw {

class JackServerLink;

// What RtMidi's callbacks reach, on its threads: the inbox, the port's number and, for an input, the lock-free
// ring its messages wait in. It lives as long as the RtMidi object that calls it.
struct RtMidiPortContext {
  RtMidiPortContext(std::shared_ptr<PortInbox> inbox, int port) : inbox(std::move(inbox)), port(port) {}
  std::shared_ptr<PortInbox> inbox;
  int port;
  std::unique_ptr<ByteRing> ring;
  std::atomic<bool> overflowed{false};
};

class RtMidiPortService final : public PortService {
 public:
  enum class Api { Automatic, Alsa, Jack, None };

  struct Options {
    Api api = Api::Automatic;  // Automatic: the ALSA sequencer if it opens, else JACK
    std::string clientName = "Patchwright";
  };

  RtMidiPortService();
  explicit RtMidiPortService(Options options);
  ~RtMidiPortService() override;
  RtMidiPortService(const RtMidiPortService&) = delete;
  RtMidiPortService& operator=(const RtMidiPortService&) = delete;

  // Called on a driver thread whenever received data or an error waits; it should make the owner thread call
  // drainPending() soon (post an event), and do nothing else.
  void setWakeUp(std::function<void()> wakeUp);
  // Owner thread: hands everything that waits to the handlers of the open ports, in arrival order.
  void drainPending();

  // The system in use, None when there is none.
  Api activeApi() const { return api_; }
  std::string problem() const override { return problem_; }

  std::vector<std::string> outputNames() override;
  std::vector<std::string> inputNames() override;
  std::unique_ptr<MidiOutputPort> openOutput(int entry, PortErrorHandler onError) override;
  std::unique_ptr<MidiInputPort> openInput(int entry, InputHandlers handlers) override;
  // Called from drainPending() after the JACK server has told of ports that came or went.
  void setDevicesChanged(std::function<void()> changed) override { devicesChanged_ = std::move(changed); }

  // Ports of our own that other programs connect to ("<client>:<portName>" in their lists).
  std::unique_ptr<MidiInputPort> openVirtualInput(const std::string& portName, InputHandlers handlers);
  std::unique_ptr<MidiOutputPort> openVirtualOutput(const std::string& portName, PortErrorHandler onError);

 private:
  class Output;
  class Input;
  // A port of ours connected by name to one of another program's, on JACK: whether the connection still stands.
  struct JackConnection {
    std::shared_ptr<const JackServerLink> server;
    std::string own;
    std::string other;
    bool intact() const;
  };
  struct InputRecord {
    InputHandlers handlers;
    SysExReassembler reassembler;
    RtMidiPortContext* context;  // owned by the open port
  };

  void chooseApi(Api wanted);
  bool tryAlsa(std::string& whyNot);
  bool tryJack(std::string& whyNot);
  // Names of the ports of the other side, our own ports left out.
  std::vector<std::string> portNames(bool outputs);
  std::unique_ptr<MidiOutputPort> makeOutput(const std::string& target, bool isVirtual, PortErrorHandler onError);
  std::unique_ptr<MidiInputPort> makeInput(const std::string& source, bool isVirtual, InputHandlers handlers);
  void deliverError(int port, const std::string& text);
  bool isOwnPort(const std::string& name) const;
  // JACK only: the full name of our port `shortName` among `ports`, and connecting two ports by full name.
  std::string ownPortIn(const std::vector<std::string>& ports, const std::string& shortName) const;
  void connectByName(const std::string& source, const std::string& destination) const;

  std::string clientName_;
  Api api_ = Api::None;
  std::string problem_;
  std::shared_ptr<PortInbox> inbox_;
  std::shared_ptr<const JackServerLink> jack_;
  std::unique_ptr<RtMidiIn> inputLister_;  // ALSA only
  std::unique_ptr<RtMidiOut> outputLister_;
  std::vector<std::string> outputs_;  // the devices behind output entries 1.. as last listed
  std::vector<std::string> inputs_;
  std::map<int, InputRecord> openInputs_;
  std::map<int, PortErrorHandler> openOutputs_;
  int nextPortId_ = 1;
  std::shared_ptr<std::atomic<bool>> portsMoved_ = std::make_shared<std::atomic<bool>>(false);
  std::function<void()> devicesChanged_;
};

}  // namespace pw
