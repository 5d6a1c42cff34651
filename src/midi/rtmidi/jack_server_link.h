#pragma once
// The JACK server as the port service sees it, through a client without ports of its own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "midi/rtmidi/jack_pacing.h"

typedef struct _jack_client jack_client_t;

namespace pw {

// A client of the JACK server without ports of its own: whether a server runs, how far its cycles have got, which
// MIDI ports exist, and connecting ports by name (never by a list position, which other programs may shift).
class JackServerLink final : public CycleClock {
 public:
  // Null when no server answers; `whyNot` then holds the reason. `portsChanged` is called on a thread of the
  // server's whenever a port appears or goes away, and must return at once.
  static std::unique_ptr<JackServerLink> connect(const std::string& clientName, std::string& whyNot,
                                                 std::function<void()> portsChanged = {});
  ~JackServerLink() override;
  JackServerLink(const JackServerLink&) = delete;
  JackServerLink& operator=(const JackServerLink&) = delete;

  std::uint32_t framesPerCycle() const override;
  std::uint32_t sampleRate() const override;
  std::uint32_t cycleStartFrame() const override;

  // Full names ("client:port") of the MIDI ports that take messages in (destinations) or give them out (sources).
  std::vector<std::string> midiDestinations() const;
  std::vector<std::string> midiSources() const;
  // Connects two ports by full name; false when either is gone.
  bool connectPorts(const std::string& source, const std::string& destination) const;
  // Whether port `own` is connected to port `other` (full names); false when either is gone.
  bool connected(const std::string& own, const std::string& other) const;

 private:
  std::vector<std::string> midiPorts(unsigned long flags) const;
  explicit JackServerLink(jack_client_t* client) : client_(client) {}
  jack_client_t* client_;
  std::function<void()> portsChanged_;
};

}  // namespace pw
