/*
 * Keeps recent MIDI messages in a ring of slots that grows on demand up to capacity_ and is also
 * bounded by byteLimit_ of stored bytes. record drops the oldest entries until the new message
 * fits in both limits, then copies it into the next slot with a sequence number, the time and an
 * interned port id. forEachSince finds where to start by arithmetic on sequence numbers, which
 * works because the entries held always have consecutive sequences.
 */
#include "midi/monitor/midi_monitor.h"

#include <algorithm>

#include "core/sysex/catalogue.h"

namespace pw {

namespace {

// A slot keeps the room of the messages it held, unless that was a long one: then the room goes back.
constexpr std::size_t KeptRoom = 1024;

bool isEditMessage(ByteView message) {
  const std::optional<Byte> opcode = opcodeOf(message);
  return opcode && *opcode == static_cast<Byte>(Opcode::EditParameter);
}

}  // namespace

// slots_ starts empty, and a capacity of at least 1 lets the first record grow it; a capacity of 0
// would leave no slot to write.
MidiMonitor::MidiMonitor(const Scheduler& clock, std::size_t capacity, std::size_t byteLimit)
    : clock_(clock), capacity_(std::max<std::size_t>(capacity, 1)), byteLimit_(byteLimit) {}

// Ids are indices into portNames_. Names are never removed, so a port keeps its id, and each name
// is searched linearly.
std::uint16_t MidiMonitor::portId(std::string_view name) {
  for (std::size_t i = 0; i < portNames_.size(); ++i) {
    if (portNames_[i] == name) return static_cast<std::uint16_t>(i);
  }
  portNames_.emplace_back(name);
  return static_cast<std::uint16_t>(portNames_.size() - 1);
}

const std::string& MidiMonitor::portName(std::uint16_t port) const {
  static const std::string none;
  return port < portNames_.size() ? portNames_[port] : none;
}

void MidiMonitor::dropOldest() {
  MonitorEntry& oldest = slots_[first_];
  bytes_ -= oldest.bytes.size();
  // A buffer that grew past KeptRoom is freed; a smaller one is cleared but keeps its room for
  // reuse.
  if (oldest.bytes.capacity() > KeptRoom) {
    Bytes().swap(oldest.bytes);
  } else {
    oldest.bytes.clear();
  }
  first_ = (first_ + 1) % slots_.size();
  --count_;
}

void MidiMonitor::grow() {
  // The ring is unrolled first, so the oldest entry is in slot 0 and the new slots follow the newest.
  std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(first_), slots_.end());
  first_ = 0;
  // Size goes 0, 16, 32, 64 and so on, capped at capacity_.
  slots_.resize(std::min(capacity_, std::max<std::size_t>(16, slots_.size() * 2)));
}

void MidiMonitor::record(MonitorDirection direction, PortRole role, std::string_view port, ByteView message) {
  if (!recording_ || message.empty()) return;
  // The ring grows only when every slot is in use.
  if (count_ == slots_.size() && slots_.size() < capacity_) grow();
  // The loop stops at an empty ring, so a single message larger than byteLimit_ is still stored,
  // after everything else has been dropped.
  while (count_ > 0 && (count_ == slots_.size() || bytes_ + message.size() > byteLimit_)) {
    dropOldest();
  }
  MonitorEntry& entry = slots_[(first_ + count_) % slots_.size()];
  entry.sequence = nextSequence_++;
  entry.time = clock_.now();
  entry.direction = direction;
  entry.role = role;
  entry.port = portId(port);
  entry.bytes.assign(message.begin(), message.end());
  // The context is asked for only when an edit message is recorded and EditContextNow is set.
  entry.context = isEditMessage(message) && EditContextNow ? EditContextNow() : EditContext{};
  bytes_ += message.size();
  ++count_;
}

void MidiMonitor::clear() {
  while (count_ > 0) dropOldest();
}

void MidiMonitor::forEachSince(std::uint64_t after, const std::function<void(const MonitorEntry&)>& visit) const {
  if (count_ == 0) return;
  const std::uint64_t oldest = slots_[first_].sequence;
  // With the oldest entry at 100 and after = 104, skip is 5 and the visit starts with 105. After
  // 50, skip is 0. An after beyond the newest entry is capped at count_, and nothing is visited.
  const std::uint64_t skip = after >= oldest ? after - oldest + 1 : 0;
  for (std::size_t i = static_cast<std::size_t>(std::min<std::uint64_t>(skip, count_)); i < count_; ++i) {
    visit(slots_[(first_ + i) % slots_.size()]);
  }
}

}  // namespace pw
