#pragma once
// The MIDI monitor's record: every message that goes in or out on a port of the program, with its time, direction
// and port, kept in a ring of fixed size. Recording one message is a copy into a slot that is reused, so watching
// costs a bank transfer nothing worth measuring; a window reads what is new since it last looked, a few times a
// second, by sequence number. What the ring has overwritten meanwhile is gone.
//
// Everything runs on the user-interface thread, where the MIDI link sends and takes its messages.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/bytes.h"
#include "core/util/scheduler.h"
#include "midi/monitor/message_description.h"
#include "midi/port_role.h"

namespace pw {

enum class MonitorDirection : std::uint8_t { In, Out };

struct MonitorEntry {
  std::uint64_t sequence = 0;  // 1, 2, 3 ... in the order recorded
  Milliseconds time{0};        // the scheduler's clock when it was recorded
  MonitorDirection direction = MonitorDirection::In;
  PortRole role = PortRole::QsInput;
  std::uint16_t port = 0;  // MidiMonitor::portName(port)
  Bytes bytes;
  EditContext context;  // what the editor knew when an edit went out
};

class MidiMonitor {
 public:
  static constexpr std::size_t DefaultCapacity = 8192;       // messages
  static constexpr std::size_t DefaultByteLimit = 8u << 20;  // bytes of the messages held

  explicit MidiMonitor(const Scheduler& clock, std::size_t capacity = DefaultCapacity,
                       std::size_t byteLimit = DefaultByteLimit);

  // Asked when an edit message is recorded: the state its meaning depends on. Unset: nothing is known.
  std::function<EditContext()> EditContextNow;

  void record(MonitorDirection direction, PortRole role, std::string_view port, ByteView message);
  // While off, nothing is recorded.
  void setRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  void clear();

  // The entries recorded after sequence `after`, oldest first, as far as the ring still holds them.
  void forEachSince(std::uint64_t after, const std::function<void(const MonitorEntry&)>& visit) const;
  std::uint64_t lastSequence() const { return nextSequence_ - 1; }
  std::size_t size() const { return count_; }
  std::size_t bytesHeld() const { return bytes_; }
  const std::string& portName(std::uint16_t port) const;

 private:
  std::uint16_t portId(std::string_view name);
  void dropOldest();
  void grow();

  const Scheduler& clock_;
  std::size_t capacity_;
  std::size_t byteLimit_;
  std::vector<MonitorEntry> slots_;  // grows up to capacity_ as messages come: most runs record few
  std::size_t first_ = 0;            // slot of the oldest entry
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
  std::uint64_t nextSequence_ = 1;
  std::vector<std::string> portNames_;
  bool recording_ = true;
};

}  // namespace pw
