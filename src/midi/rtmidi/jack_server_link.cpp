/*
 * Holds one libjack client for queries and connections. connect opens it without starting a server
 * and silences libjack's own messages. Only when a port callback is given does it register that
 * callback and activate the client. The other methods read the server's cycle data and port lists
 * or connect ports, and the destructor closes the client.
 */
#include "midi/rtmidi/jack_server_link.h"

#include <jack/jack.h>

#include <cerrno>

namespace pw {

namespace {

// libjack prints every complaint (no server socket, ...) on stderr; the port service says what matters itself.
void quiet(const char*) {}

}  // namespace

std::unique_ptr<JackServerLink> JackServerLink::connect(const std::string& clientName, std::string& whyNot,
                                                        std::function<void()> portsChanged) {
  jack_set_error_function(quiet);
  jack_set_info_function(quiet);
  jack_status_t status{};
  // With JackNoStartServer, a missing server yields null here and no server is launched.
  jack_client_t* client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  if (client == nullptr) {
    whyNot = "no JACK server is running";
    return nullptr;
  }
  std::unique_ptr<JackServerLink> link(new JackServerLink(client));
  if (portsChanged) {
    // Told by the server only once the client is active; without that the lists are still read from time to time.
    link->portsChanged_ = std::move(portsChanged);
    // The callback gets the link itself as its argument; portsChanged_ is set before registration,
    // so the first call already finds it.
    jack_set_port_registration_callback(
        client, [](jack_port_id_t, int, void* self) { static_cast<JackServerLink*>(self)->portsChanged_(); },
        link.get());
    (void)jack_activate(client);
  }
  return link;
}

JackServerLink::~JackServerLink() { jack_client_close(client_); }

std::uint32_t JackServerLink::framesPerCycle() const { return jack_get_buffer_size(client_); }

std::uint32_t JackServerLink::sampleRate() const { return jack_get_sample_rate(client_); }

std::uint32_t JackServerLink::cycleStartFrame() const { return jack_last_frame_time(client_); }

std::vector<std::string> JackServerLink::midiPorts(unsigned long flags) const {
  std::vector<std::string> names;
  // jack_get_ports returns a null-terminated array, or null when nothing matches; the names are
  // copied before jack_free releases the array.
  const char** ports = jack_get_ports(client_, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
  if (ports == nullptr) {
    return names;
  }
  for (std::size_t i = 0; ports[i] != nullptr; ++i) {
    names.emplace_back(ports[i]);
  }
  jack_free(ports);
  return names;
}

std::vector<std::string> JackServerLink::midiDestinations() const { return midiPorts(JackPortIsInput); }

std::vector<std::string> JackServerLink::midiSources() const { return midiPorts(JackPortIsOutput); }

bool JackServerLink::connected(const std::string& own, const std::string& other) const {
  const jack_port_t* port = jack_port_by_name(client_, own.c_str());
  return port != nullptr && jack_port_connected_to(port, other.c_str()) != 0;
}

bool JackServerLink::connectPorts(const std::string& source, const std::string& destination) const {
  const int result = jack_connect(client_, source.c_str(), destination.c_str());
  // EEXIST means the two ports were already connected, which counts as success.
  return result == 0 || result == EEXIST;
}

}  // namespace pw
