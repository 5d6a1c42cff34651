/*
 * Serves MIDI ports through RtMidi on either the ALSA sequencer or a JACK server, chosen once when
 * the service is built. Received messages go from RtMidi's callback, on the driver's thread, into
 * each input's ByteRing and wake the inbox. drainPending, on the owner thread, pops them,
 * reassembles them and calls the handlers kept in openInputs_. Sent messages go through an
 * OrderedWriter whose thread splits and paces them. On JACK every port is a virtual port with a
 * process-unique name, connected by full name through JackServerLink; on ALSA a port is opened by
 * the index found for its name.
 */
#include "midi/rtmidi/rtmidi_port_service.h"

#include <alsa/asoundlib.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <optional>
#include <utility>

#include "midi/rtmidi/jack_pacing.h"
#include "midi/rtmidi/jack_server_link.h"
#include "midi/rtmidi/ordered_writer.h"
#include "midi/rtmidi/wire_rate_pacer.h"

namespace pw {

namespace {

// Room for several banks of dumps between two drains.
constexpr std::size_t InputRingBytes = 1 << 20;

// Runs on the driver's thread and takes no lock. A full ring only sets overflowed, which
// drainPending reports later; notify runs in both cases, so the owner also drains to learn of the
// loss.
void onRtMidiInput(double /*deltaTime*/, std::vector<unsigned char>* message, void* user) {
  if (message == nullptr || message->empty()) {
    return;
  }
  auto* context = static_cast<RtMidiPortContext*>(user);
  if (!context->ring->push(ByteView(message->data(), message->size()))) {
    context->overflowed.store(true);
  }
  context->inbox->notify();
}

// Errors are queued with the port id and delivered on the owner thread by drainPending; debug
// warnings are dropped.
void onRtMidiError(RtMidiError::Type type, const std::string& text, void* user) {
  if (type == RtMidiError::DEBUG_WARNING) {
    return;
  }
  auto* context = static_cast<RtMidiPortContext*>(user);
  context->inbox->postError(context->port, text);
}

// The listing objects only count and name ports; what goes wrong there shows as a shorter list.
void ignoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// Searched on the same object that then opens the port, so the index is the one that object
// numbers ports by; a name no longer listed throws PortFailure.
template <class Port>
unsigned int indexOfPort(Port& port, const std::string& name) {
  const unsigned int count = port.getPortCount();
  for (unsigned int i = 0; i < count; ++i) {
    if (port.getPortName(i) == name) {
      return i;
    }
  }
  throw PortFailure("The MIDI port \"" + name + "\" is no longer there.");
}

// Our JACK ports get names of their own within the process, so they can be found again after JACK has named the
// client that carries them.
std::string uniquePortName(const char* kind) {
  // Shared by every service in the process, so no two ports get the same short name: "out-1",
  // "in-2", and so on.
  static std::atomic<int> counter{0};
  return std::string(kind) + "-" + std::to_string(++counter);
}

RtMidi::Api rtMidiApi(RtMidiPortService::Api api) {
  // Every value but Jack maps to ALSA; makeOutput and makeInput rule out None before calling this.
  return api == RtMidiPortService::Api::Jack ? RtMidi::UNIX_JACK : RtMidi::LINUX_ALSA;
}

}  // namespace

bool RtMidiPortService::JackConnection::intact() const { return server->connected(own, other); }

class RtMidiPortService::Output final : public MidiOutputPort {
 public:
  Output(RtMidiPortService& service, std::unique_ptr<RtMidiPortContext> context, std::unique_ptr<RtMidiOut> out,
         std::unique_ptr<OutputPacer> pacer, std::optional<JackConnection> connection)
      : service_(service),
        context_(std::move(context)),
        out_(std::move(out)),
        pacer_(std::move(pacer)),
        connection_(std::move(connection)),
        writer_([this](const Bytes& message, const std::atomic<bool>& abandon) { transmit(message, abandon); }) {}

  // The writer gets the time the still-queued bytes need at the pacer's pace, plus
  // DefaultFlushTime. out_ is closed only after the writer thread has ended, and the handler entry
  // is removed last.
  ~Output() override {
    // A bank transmit may still be on its way at the cable's pace: closing lets it go out whole.
    const std::chrono::milliseconds left =
        pacer_ ? pacer_->timeFor(writer_.queuedBytes()) : std::chrono::milliseconds{0};
    writer_.finish(left + OrderedWriter::DefaultFlushTime);
    out_.reset();
    service_.openOutputs_.erase(context_->port);
  }

  void send(ByteView message) override { writer_.enqueue(Bytes(message.begin(), message.end())); }
  // Ports opened by index (ALSA) and virtual ports carry no connection record, and they always
  // count as connected.
  bool connected() const override { return !connection_ || connection_->intact(); }
  // With a zero limit, unless the writer is already done, the queue is dropped and abandon_ ends
  // any pacing wait.
  void abandon() override { writer_.finish(std::chrono::milliseconds{0}); }

 private:
  // Writer thread.
  void transmit(const Bytes& message, const std::atomic<bool>& abandon) {
    // Each piece waits for the pacer first; abandon is checked after reserve because reserve also
    // returns when it gives up. An RtMidiError goes to the inbox, so the owner hears of it in
    // drainPending.
    try {
      if (!pacer_) {
        out_->sendMessage(message.data(), message.size());
        return;
      }
      for (const ByteView piece : splitMessage(message, pacer_->pieceBytes())) {
        pacer_->reserve(piece.size(), abandon);
        if (abandon) {
          return;
        }
        out_->sendMessage(piece.data(), piece.size());
      }
    } catch (const RtMidiError& error) {
      context_->inbox->postError(context_->port, error.getMessage());
    }
  }

  RtMidiPortService& service_;
  std::unique_ptr<RtMidiPortContext> context_;
  std::unique_ptr<RtMidiOut> out_;
  std::unique_ptr<OutputPacer> pacer_;
  std::optional<JackConnection> connection_;
  OrderedWriter writer_;  // last: stops first, while everything it uses still exists
};

class RtMidiPortService::Input final : public MidiInputPort {
 public:
  Input(RtMidiPortService& service, std::unique_ptr<RtMidiPortContext> context, std::unique_ptr<RtMidiIn> in,
        std::optional<JackConnection> connection)
      : service_(service), context_(std::move(context)), in_(std::move(in)), connection_(std::move(connection)) {}

  ~Input() override {
    in_.reset();  // no callback runs after this
    // Without its record, drainPending delivers nothing more for this port, even if its ring still
    // holds data.
    service_.openInputs_.erase(context_->port);
  }
  bool connected() const override { return !connection_ || connection_->intact(); }

 private:
  RtMidiPortService& service_;
  std::unique_ptr<RtMidiPortContext> context_;
  std::unique_ptr<RtMidiIn> in_;
  std::optional<JackConnection> connection_;
};

RtMidiPortService::RtMidiPortService() : RtMidiPortService(Options{}) {}

RtMidiPortService::RtMidiPortService(Options options)
    : clientName_(std::move(options.clientName)), inbox_(std::make_shared<PortInbox>()) {
  // When no API can be used, problem_ holds the reason, which the open calls report later.
  chooseApi(options.api);
}

RtMidiPortService::~RtMidiPortService() = default;

void RtMidiPortService::chooseApi(Api wanted) {
  std::string alsaWhy;
  std::string jackWhy;
  switch (wanted) {
    case Api::Automatic:
      // Automatic prefers ALSA; JACK is tried only when ALSA fails, and both reasons are kept for
      // the message.
      if (tryAlsa(alsaWhy) || tryJack(jackWhy)) {
        return;
      }
      problem_ = "No MIDI system found: the ALSA sequencer cannot be opened (" + alsaWhy + ") and " + jackWhy + ".";
      return;
    case Api::Alsa:
      if (!tryAlsa(alsaWhy)) {
        problem_ = "No MIDI ports: the ALSA sequencer cannot be opened (" + alsaWhy + ").";
      }
      return;
    case Api::Jack:
      if (!tryJack(jackWhy)) {
        problem_ = "No MIDI ports: " + jackWhy + ".";
      }
      return;
    // None opens nothing and leaves problem_ empty, so the open calls report "No MIDI system is in
    // use."
    case Api::None: return;
  }
}

bool RtMidiPortService::tryAlsa(std::string& whyNot) {
  // Asked first without RtMidi, which would print its complaint on stderr before throwing.
  snd_seq_t* sequencer = nullptr;
  snd_lib_error_set_handler(quietAlsa);
  const int result = snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, 0);
  // The quiet handler is in place only around this open; nullptr restores ALSA's default handler.
  snd_lib_error_set_handler(nullptr);
  if (result < 0) {
    whyNot = snd_strerror(result);
    return false;
  }
  snd_seq_close(sequencer);
  try {
    inputLister_ = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, clientName_);
    outputLister_ = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, clientName_);
  } catch (const RtMidiError& error) {
    inputLister_.reset();
    outputLister_.reset();
    whyNot = error.getMessage();
    return false;
  }
  // The listers exist only on ALSA; on JACK, portNames reads the lists through jack_ instead.
  inputLister_->setErrorCallback(ignoreRtMidiError);
  outputLister_->setErrorCallback(ignoreRtMidiError);
  api_ = Api::Alsa;
  return true;
}

bool RtMidiPortService::tryJack(std::string& whyNot) {
  // Ports are listed and connected through this client, by name: RtMidi's numbered ports may shift between
  // listing and opening while other programs come and go.
  std::unique_ptr<JackServerLink> server =
      JackServerLink::connect(clientName_, whyNot, [moved = portsMoved_, inbox = inbox_] {
        // Runs on a server thread, so it only raises the flag and wakes the inbox. It captures
        // copies of both pointers rather than this.
        moved->store(true);
        inbox->notify();
      });
  if (!server) {
    return false;
  }
  jack_ = std::move(server);
  api_ = Api::Jack;
  return true;
}

void RtMidiPortService::setWakeUp(std::function<void()> wakeUp) { inbox_->setWakeUp(std::move(wakeUp)); }

void RtMidiPortService::drainPending() {
  // Cleared first, so anything that arrives during this drain wakes the owner again.
  inbox_->draining();
  // A port change reported from the server thread reaches devicesChanged_ here, on the owner
  // thread.
  if (portsMoved_->exchange(false) && devicesChanged_) {
    devicesChanged_();
  }
  // One message per port and pass: a handler may run a nested drain (a modal box's event loop), which then goes
  // on in order where this one stopped.
  for (bool any = true; any;) {
    any = false;
    if (auto error = inbox_->takeError()) {
      any = true;
      deliverError(error->port, error->text);
    }
    // The ids are copied first, because a handler may close a port and erase its record while the
    // loop runs.
    std::vector<int> ports;
    for (const auto& [port, record] : openInputs_) {
      ports.push_back(port);
    }
    for (const int port : ports) {
      auto input = openInputs_.find(port);
      if (input == openInputs_.end()) {
        continue;
      }
      RtMidiPortContext& context = *input->second.context;
      if (context.overflowed.exchange(false)) {
        deliverError(port, "Received MIDI data was lost: the input could not keep up.");
        // The error handler may have closed the port, so its record is looked up again.
        input = openInputs_.find(port);
        if (input == openInputs_.end()) {
          continue;
        }
      }
      Bytes piece;
      if (!context.ring->pop(piece)) {
        continue;
      }
      any = true;
      // One popped piece may yield no message or several, whatever feed returns; the port is
      // looked up again before each one, since the previous handler may have closed it.
      for (const Bytes& message : input->second.reassembler.feed(piece)) {
        auto again = openInputs_.find(port);
        if (again == openInputs_.end()) {
          break;  // a handler closed the port
        }
        // A copy: the handler may close the port, and with it the record it lives in.
        const auto handler = again->second.handlers.message;
        if (handler) {
          handler(MidiMessage::fromBytes(message));
        }
      }
    }
  }
}

void RtMidiPortService::deliverError(int port, const std::string& text) {
  PortErrorHandler handler;
  // Inputs are looked up first, then outputs; both kinds take ids from nextPortId_, so an id names
  // at most one port. An error for a closed port is dropped.
  if (auto input = openInputs_.find(port); input != openInputs_.end()) {
    handler = input->second.handlers.error;
  } else if (auto output = openOutputs_.find(port); output != openOutputs_.end()) {
    handler = output->second;
  }
  if (handler) {
    handler(text);
  }
}

// Matches the part after the colon, on a client of ours: with clientName_ "pw" renamed by JACK,
// "pw-01:out-3" matches "out-3". The result is empty when nothing matches, and connectByName then
// reports that as a failure.
std::string RtMidiPortService::ownPortIn(const std::vector<std::string>& ports, const std::string& shortName) const {
  for (const std::string& name : ports) {
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos && name.compare(colon + 1, std::string::npos, shortName) == 0 && isOwnPort(name)) {
      return name;
    }
  }
  return {};
}

void RtMidiPortService::connectByName(const std::string& source, const std::string& destination) const {
  if (source.empty() || destination.empty() || !jack_->connectPorts(source, destination)) {
    // The message names the other program's port: the destination when the source is empty or our
    // own, otherwise the source.
    throw PortFailure("The MIDI port \"" + (source.empty() || isOwnPort(source) ? destination : source) +
                      "\" is no longer there.");
  }
}

// With clientName_ "pw": "pw" and "pw-01" are ours; "pw-" is too short, "pwx" lacks the dash, and
// "pw-1a" has a non-digit.
bool RtMidiPortService::isOwnPort(const std::string& name) const {
  const std::string client = name.substr(0, name.find(':'));
  if (client == clientName_) {
    return true;
  }
  // JACK renames a second client of the same name "<name>-01", "<name>-02", ...
  if (client.size() <= clientName_.size() + 1 || client.compare(0, clientName_.size(), clientName_) != 0 ||
      client[clientName_.size()] != '-') {
    return false;
  }
  return client.find_first_not_of("0123456789", clientName_.size() + 1) == std::string::npos;
}

std::vector<std::string> RtMidiPortService::portNames(bool outputs) {
  std::vector<std::string> names;
  if (api_ == Api::Jack) {
    // JACK destinations are the ports we send to and sources the ports we receive from; our own
    // ports are left out of both lists.
    for (std::string& name : outputs ? jack_->midiDestinations() : jack_->midiSources()) {
      if (!isOwnPort(name)) {
        names.push_back(std::move(name));
      }
    }
    return names;
  }
  // Null when the ALSA listers were never made, as when no API is in use.
  RtMidi* lister = outputs ? static_cast<RtMidi*>(outputLister_.get()) : static_cast<RtMidi*>(inputLister_.get());
  if (lister == nullptr) {
    return names;
  }
  try {
    const unsigned int count = lister->getPortCount();
    for (unsigned int i = 0; i < count; ++i) {
      std::string name = lister->getPortName(i);
      if (!name.empty() && !isOwnPort(name)) {
        names.push_back(std::move(name));
      }
    }
  } catch (const RtMidiError&) {
    // a port that vanished while being listed: the ones found so far stand
  }
  return names;
}

std::vector<std::string> RtMidiPortService::outputNames() {
  outputs_ = portNames(true);
  if (outputs_.empty()) {
    return {};
  }
  // Entry 0 is "Default (<first>)" and entry n is outputs_[n-1]: with outputs A and B, the list
  // reads "Default (A)", A, B.
  std::vector<std::string> names{"Default (" + outputs_[0] + ")"};
  names.insert(names.end(), outputs_.begin(), outputs_.end());
  return names;
}

std::vector<std::string> RtMidiPortService::inputNames() {
  inputs_ = portNames(false);
  return inputs_;
}

std::unique_ptr<MidiOutputPort> RtMidiPortService::openOutput(int entry, PortErrorHandler onError) {
  if (entry == 0) {
    // The default is resolved from a fresh listing rather than from outputs_, so it names
    // whichever port is first now.
    const std::vector<std::string> now = portNames(true);
    if (now.empty()) {
      throw PortFailure(problem_.empty() ? "There is no MIDI output port." : problem_);
    }
    return makeOutput(now[0], false, std::move(onError));
  }
  // Filled only when empty, so numbered entries refer to the listing that outputNames last
  // returned.
  if (outputs_.empty()) {
    outputNames();
  }
  // Entries run from 1 to outputs_.size(): with two outputs, 2 opens B and 3 throws.
  if (entry < 0 || static_cast<std::size_t>(entry) > outputs_.size()) {
    throw PortFailure("There is no MIDI output number " + std::to_string(entry) + ".");
  }
  return makeOutput(outputs_[static_cast<std::size_t>(entry) - 1], false, std::move(onError));
}

std::unique_ptr<MidiInputPort> RtMidiPortService::openInput(int entry, InputHandlers handlers) {
  if (inputs_.empty()) {
    inputNames();
  }
  // Inputs have no default entry, so entry n is inputs_[n].
  if (entry < 0 || static_cast<std::size_t>(entry) >= inputs_.size()) {
    throw PortFailure("There is no MIDI input number " + std::to_string(entry) + ".");
  }
  return makeInput(inputs_[static_cast<std::size_t>(entry)], false, std::move(handlers));
}

std::unique_ptr<MidiInputPort> RtMidiPortService::openVirtualInput(const std::string& portName,
                                                                   InputHandlers handlers) {
  return makeInput(portName, true, std::move(handlers));
}

std::unique_ptr<MidiOutputPort> RtMidiPortService::openVirtualOutput(const std::string& portName,
                                                                     PortErrorHandler onError) {
  return makeOutput(portName, true, std::move(onError));
}

std::unique_ptr<MidiOutputPort> RtMidiPortService::makeOutput(const std::string& target, bool isVirtual,
                                                              PortErrorHandler onError) {
  if (api_ == Api::None) {
    throw PortFailure(problem_.empty() ? "No MIDI system is in use." : problem_);
  }
  // openOutputs_ is filled only after the try, so a failed open leaves no entry behind.
  auto context = std::make_unique<RtMidiPortContext>(inbox_, nextPortId_++);
  std::unique_ptr<RtMidiOut> out;
  std::optional<JackConnection> connection;
  try {
    out = std::make_unique<RtMidiOut>(rtMidiApi(api_), clientName_);
    if (isVirtual) {
      out->openVirtualPort(target);
    } else if (api_ == Api::Jack) {
      // Our own virtual port is opened first. Its full name is then found among the sources, since
      // an output of ours is a source, and it is connected to the target.
      const std::string own = uniquePortName("out");
      out->openVirtualPort(own);
      connection = JackConnection{jack_, ownPortIn(jack_->midiSources(), own), target};
      connectByName(connection->own, target);
    } else {
      // On ALSA, the target's index is looked up on the same object that opens it.
      out->openPort(indexOfPort(*out, target), "out");
      if (!out->isPortOpen()) {
        throw PortFailure("The MIDI port \"" + target + "\" could not be opened.");
      }
    }
  } catch (const RtMidiError& error) {
    throw PortFailure(error.getMessage());
  }
  // Set only after opening has succeeded; errors reported to it go to the inbox under this port's
  // id.
  out->setErrorCallback(onRtMidiError, context.get());
  openOutputs_[context->port] = std::move(onError);
  std::unique_ptr<OutputPacer> pacer;
  if (api_ == Api::Jack) {
    pacer = std::make_unique<JackCyclePacer>(jack_);
  } else {
    pacer = std::make_unique<WireRatePacer>();
  }
  return std::make_unique<Output>(*this, std::move(context), std::move(out), std::move(pacer), std::move(connection));
}

std::unique_ptr<MidiInputPort> RtMidiPortService::makeInput(const std::string& source, bool isVirtual,
                                                            InputHandlers handlers) {
  if (api_ == Api::None) {
    throw PortFailure(problem_.empty() ? "No MIDI system is in use." : problem_);
  }
  auto context = std::make_unique<RtMidiPortContext>(inbox_, nextPortId_++);
  // InputRingBytes is already a power of two, so the ring holds exactly 1 MiB.
  context->ring = std::make_unique<ByteRing>(InputRingBytes);
  std::unique_ptr<RtMidiIn> in;
  std::optional<JackConnection> connection;
  try {
    in = std::make_unique<RtMidiIn>(rtMidiApi(api_), clientName_);
    // Everything is let in; which status bytes to drop is the owner's choice. The callback is there before the
    // port opens, so nothing lands in RtMidi's own queue of 100 messages.
    in->ignoreTypes(false, false, false);
    // context.get() stays valid after context moves into the Input, because moving a unique_ptr
    // leaves the object where it is.
    in->setCallback(onRtMidiInput, context.get());
    if (isVirtual) {
      in->openVirtualPort(source);
    } else if (api_ == Api::Jack) {
      const std::string own = uniquePortName("in");
      in->openVirtualPort(own);
      // An input of ours is a destination, so the connection runs from the source to it.
      connection = JackConnection{jack_, ownPortIn(jack_->midiDestinations(), own), source};
      connectByName(source, connection->own);
    } else {
      in->openPort(indexOfPort(*in, source), "in");
      if (!in->isPortOpen()) {
        throw PortFailure("The MIDI port \"" + source + "\" could not be opened.");
      }
    }
  } catch (const RtMidiError& error) {
    throw PortFailure(error.getMessage());
  }
  in->setErrorCallback(onRtMidiError, context.get());
  // The record holds the handlers and the context pointer that drainPending reads; the Input's
  // destructor erases it after closing in.
  openInputs_[context->port] = InputRecord{std::move(handlers), {}, context.get()};
  return std::make_unique<Input>(*this, std::move(context), std::move(in), std::move(connection));
}

}  // namespace pw
