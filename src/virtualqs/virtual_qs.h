#pragma once
// The virtual QS: a model of the instrument built from the same field and address tables as the editor. It keeps
// the user memory (128 programs, 128 effects, 100 mixes, the global data), plays the preset banks from the model's
// factory names, holds the edit buffers (the Program mode program, the programs of mix channels 1..16, the mix,
// the effects of each mode), answers every request, stores every dump, applies every parameter edit to the right
// bits, answers the device inquiry and follows mode select, bank select and program change.
//
// It can take as long as a MIDI cable at 31 250 baud (each byte 320 µs, in both directions) and put faults into
// its replies. All its time comes from the injected Scheduler; it runs on the scheduler's thread.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/models/model_tables.h"
#include "core/sysex/catalogue.h"
#include "core/util/scheduler.h"
#include "midi/in_process_device.h"
#include "virtualqs/device_identity.h"
#include "virtualqs/midi_wire.h"
#include "virtualqs/program_edits.h"
#include "virtualqs/reply_faults.h"
#include "virtualqs/user_memory.h"

namespace pw {

struct VirtualQsOptions {
  int model = 0;           // 0..4: which factory names the preset banks carry, and the program model flag
  bool wireSpeed = false;  // take the time a MIDI cable takes
  int globalChannel = 0;   // 0..15: where bank select and program change arrive while Program Select is ON
  ReplyFaultOptions faults{};
  std::filesystem::path factoryDataDir{};  // data/ with the factory name tables; empty: presets keep default names
  SoftwareVersion softwareVersion{'2', '0', '0', '4'};
  std::size_t logLimit = 10000;  // the oldest log entries go beyond this
};

inline constexpr int ProgramModeBuffer = 0;  // program edit buffers: 0 in Program mode, 1..16 the mix channels
inline constexpr int ProgramEditBuffers = 17;

struct VirtualQsLogEntry {
  enum class Direction { In, Out };
  Microseconds at{0};
  Direction direction = Direction::In;
  Bytes message;
  std::string note;  // what the instrument made of it
};

class VirtualQs final : public InProcessDevice {
 public:
  explicit VirtualQs(Scheduler& scheduler, VirtualQsOptions options = {});
  ~VirtualQs() override;
  VirtualQs(const VirtualQs&) = delete;
  VirtualQs& operator=(const VirtualQs&) = delete;

  void receive(ByteView message) override;
  void connect(Transmit toEditor) override;

  // The user memory, whole, as kept between runs.
  const UserMemory& userMemory() const { return user_; }
  Bytes saveState() const { return Build_DumpAllImage(user_); }
  // Replaces the user memory from a dump-all image; refused (false, nothing changed) when it is not one.
  bool loadState(ByteView image, std::string* whyNot = nullptr);

  // The edit buffers, as stored (their first seven bytes as they last arrived or were made).
  const Bytes& programEditBuffer(int buffer) const { return programEdit_[static_cast<std::size_t>(buffer)]; }
  const Bytes& mixEditBuffer() const { return mixEdit_; }
  const Bytes& effectsEditBuffer(QsMode mode) const { return effectsEdit_[static_cast<std::size_t>(mode)]; }

  QsMode mode() const { return mode_; }
  Bank bank() const { return bank_; }
  int selectedNumber() const { return number_; }
  int selectedDrum() const { return drum_.drum; }
  // Why the factory names are missing (the preset banks then carry the default names); empty when loaded.
  const std::string& namesProblem() const { return namesProblem_; }
  // The channel bank select and program change are followed on, or -1 while MIDI Program Select is OFF.
  int programSelectChannel() const;

  void setFaults(const ReplyFaultOptions& faults) { faults_.setOptions(faults); }
  void setWireSpeed(bool on) { options_.wireSpeed = on; }

  const std::deque<VirtualQsLogEntry>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  // Called with every new log entry as well (the program prints them).
  void setLogSink(std::function<void(const VirtualQsLogEntry&)> sink) { logSink_ = std::move(sink); }

  // When the last reply so far has fully left the instrument, in the scheduler's time, to the microsecond.
  Microseconds lastReplyDone() const { return lastReplyDone_; }
  // Messages received or replies waiting for their time on the scheduler.
  std::size_t pendingEvents() const { return timers_.size(); }

 private:
  Microseconds nowMicros() const;
  void at(Microseconds when, std::function<void()> action);
  void handle(const Bytes& message, Microseconds arrived);
  std::string handleQs(const Bytes& message);
  std::string handleShort(const Bytes& message);
  std::string handleEdit(const Bytes& message);
  std::string storeDump(const Bytes& message);
  std::string answerRequest(const Bytes& message);
  // A reply to the message being handled; it leaves once that message has been logged.
  void reply(Bytes message, std::string what);
  // Puts a reply on its way: faults, delay and wire time, in order behind the replies before it.
  void send(Bytes message, Microseconds ready, std::string what);
  void transmit(const Bytes& message);
  void note(VirtualQsLogEntry::Direction direction, ByteView message, std::string text);

  void selectProgram(Bank bank, int number);
  void selectMix(Bank bank, int number);
  // The program a mix channel names into its edit buffer; `mixBytes` is the mix unpacked, when the caller has it.
  void loadChannelProgram(int channel);
  void loadChannelProgram(int channel, const Bytes& mixBytes);
  void loadMixEffects();

  Scheduler& scheduler_;
  VirtualQsOptions options_;
  ModelTables names_;
  std::string namesProblem_;
  Transmit toEditor_;

  UserMemory user_;
  std::array<Bytes, ProgramEditBuffers> programEdit_;
  Bytes mixEdit_;
  std::array<Bytes, 2> effectsEdit_;
  QsMode mode_ = QsMode::Program;
  Bank bank_;       // the bank selected last
  int number_ = 0;  // the program (or mix) selected last
  DrumSelection drum_;

  MidiLine inLine_;
  MidiLine outLine_;
  ReplyFaults faults_;
  Microseconds lastReplyDone_{0};
  std::set<Scheduler::TimerId> timers_;
  std::vector<std::pair<Bytes, std::string>> outbox_;

  std::deque<VirtualQsLogEntry> log_;
  std::function<void(const VirtualQsLogEntry&)> logSink_;
};

}  // namespace pw
