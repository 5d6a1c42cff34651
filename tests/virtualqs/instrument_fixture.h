#pragma once
// A virtual QS on a manual clock with its replies collected, and the few steps every test takes with it.

#include <optional>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "core/util/scheduler.h"
#include "virtualqs/virtual_qs.h"

namespace pw::test {

struct Instrument {
  explicit Instrument(VirtualQsOptions options = {}) : qs(clock, std::move(options)) {
    qs.connect([this](ByteView m) { replies.emplace_back(m.begin(), m.end()); });
  }

  // Sends a message, lets due timers run, and returns what came back meanwhile.
  std::vector<Bytes> exchange(const Bytes& message) {
    replies.clear();
    qs.receive(message);
    clock.runDue();
    return replies;
  }
  // The one reply to a request, or nothing when there was none or more than one.
  std::optional<Bytes> ask(const Bytes& request) {
    auto got = exchange(request);
    if (got.size() != 1) return std::nullopt;
    return got.front();
  }
  // Requests that must be answered; an unanswered one gives an empty dump, which no decoder accepts.
  Bytes editProgram(int buffer = 0) { return ask(editProgramRequest(buffer)).value_or(Bytes{}); }
  Bytes editMix() { return ask(mixRequest(MixEditBufferNumber)).value_or(Bytes{}); }
  Bytes editEffects(QsMode mode = QsMode::Program) { return ask(editEffectsRequest(mode)).value_or(Bytes{}); }
  Bytes global() { return ask(globalRequest()).value_or(Bytes{}); }

  void edit(PanelMode mode, int function, int sound, int page, int pot, int value, int channel = 0) {
    exchange(Build_EditMessage(
        {.mode = mode, .function = function, .sound = sound, .page = page, .pot = pot, .channel = channel}, value));
  }
  void edit(PanelMode mode, const PanelAddress& at, int value, int sound = 0, int channel = 0) {
    edit(mode, at.function, sound, at.page, at.pot, value, channel);
  }
  void shortMessage(Bytes bytes) { exchange(bytes); }
  // What the instrument made of the last received message equal to `message`.
  std::string noteOf(const Bytes& message) const {
    for (auto it = qs.log().rbegin(); it != qs.log().rend(); ++it)
      if (it->direction == VirtualQsLogEntry::Direction::In && it->message == message) return it->note;
    return "(not received)";
  }

  ManualClock clock;
  VirtualQs qs;
  std::vector<Bytes> replies;
};

}  // namespace pw::test
