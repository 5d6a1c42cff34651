/*
 * Models the instrument's behaviour: each received message, optionally delayed by the input line's
 * wire time, goes to handle. There it is sorted into short messages, the device inquiry and QS
 * SysEx; QS messages are stored as dumps, applied as edits, taken as mode select or answered as
 * requests. Answers collect in outbox_ while one message is handled and leave only after that
 * message is logged. Each answer then passes the reply faults, the configured delay and the output
 * line's wire time, queued behind lastReplyDone_. Every deferred step is a one-shot timer kept in
 * timers_, which the destructor cancels.
 */
#include "virtualqs/virtual_qs.h"

#include <algorithm>
#include <utility>

#include "core/effects/effects_layout.h"
#include "core/global/global_fields.h"
#include "core/global/global_record.h"
#include "core/mix/mix_record.h"
#include "core/models/model_loader.h"
#include "core/sysex/catalogue.h"
#include "core/sysex/edit_message.h"
#include "virtualqs/bank_contents.h"
#include "virtualqs/effects_edits.h"
#include "virtualqs/global_edits.h"
#include "virtualqs/mix_edits.h"

namespace pw {

namespace {

constexpr Byte ControlChange = 0xB0;
constexpr Byte ProgramChange = 0xC0;
constexpr Byte BankSelectController = 0;

// Keeps the low seven bits, as a MIDI data byte needs; e.g. 130 becomes 2.
Byte number7(int n) { return static_cast<Byte>(n & 0x7F); }

std::string num(int n) { return std::to_string(n); }

// A copy of the dump re-addressed with this opcode and number. Stored bytes therefore go out with
// the header the request asks for, whatever header they arrived with.
Bytes framed(const Bytes& dump, Opcode opcode, int number) {
  return readdress(dump, static_cast<Byte>(opcode), number7(number));
}

}  // namespace

VirtualQs::VirtualQs(Scheduler& scheduler, VirtualQsOptions options)
    : scheduler_(scheduler), options_(std::move(options)), user_(UserMemory::defaults()), faults_(options_.faults) {
  // Buffer 0 is the Program mode program, and buffers 1..16 belong to the mix channels. Each
  // starts as the default program numbered by its buffer.
  for (int b = 0; b < ProgramEditBuffers; ++b)
    programEdit_[static_cast<std::size_t>(b)] = framed(DefaultProgramDump(), Opcode::EditProgramDump, b);
  mixEdit_ = framed(DefaultMixDump(), Opcode::MixDump, MixEditBufferNumber);
  // Effects buffer 0 serves Program mode and buffer 1 serves Mix mode, matching the QsMode values
  // used as indexes below.
  for (int m = 0; m < 2; ++m)
    effectsEdit_[static_cast<std::size_t>(m)] = framed(DefaultEffectsDump(), Opcode::EditEffectsDump, m);
  // A failed load leaves empty tables and a reason in namesProblem_, so the preset banks fall back
  // to default names. A loader that fails without giving a reason still gets one here.
  if (options_.factoryDataDir.empty()) {
    namesProblem_ = "no factory data folder given";
  } else if (!Load_Model_Tables(options_.model, options_.factoryDataDir, options_.factoryDataDir, names_,
                                &namesProblem_)) {
    names_ = ModelTables{};
    if (namesProblem_.empty()) namesProblem_ = "the factory names of model " + num(options_.model) + " did not load";
  } else {
    namesProblem_.clear();
  }
  // Switched on, the instrument plays user program 0 and user mix 0.
  selectProgram(UserBank, 0);
  selectMix(UserBank, 0);
  // Set here as well, because the two selects leave bank_ and number_ untouched when their lookup
  // finds nothing.
  bank_ = UserBank;
  number_ = 0;
}

VirtualQs::~VirtualQs() {
  // Cancels every pending arrival and reply, so no callback runs into a destroyed object.
  for (Scheduler::TimerId id : timers_) scheduler_.cancel(id);
}

void VirtualQs::connect(Transmit toEditor) { toEditor_ = std::move(toEditor); }

bool VirtualQs::loadState(ByteView image, std::string* whyNot) {
  auto memory = Read_DumpAllImage(image, whyNot);
  if (!memory) return false;
  // Only the user memory is replaced; mode_ stays as it was. The edit buffers are then rebuilt
  // from user mix 0 and user program 0.
  user_ = std::move(*memory);
  selectMix(UserBank, 0);
  selectProgram(UserBank, 0);
  return true;
}

int VirtualQs::programSelectChannel() const {
  // MIDI Program Select: 0 OFF, 1 ON (the instrument's own channel), 2..17 a channel of its own.
  const int select = Decode_Global(user_.global)[GlobalParam::ProgramSelect];
  // For example, a value of 2 gives channel 0 and 17 gives channel 15; anything larger is held at
  // 15.
  if (select <= 0) return -1;
  if (select == 1) return options_.globalChannel & 0x0F;
  return std::min(select - 2, 15);
}

Microseconds VirtualQs::nowMicros() const { return std::chrono::duration_cast<Microseconds>(scheduler_.now()); }

void VirtualQs::at(Microseconds when, std::function<void()> action) {
  // A time already past waits zero.
  const Microseconds wait = std::max(Microseconds{0}, when - nowMicros());
  // The scheduler counts whole milliseconds: round up, so nothing happens before its time.
  const Milliseconds interval = std::chrono::ceil<Milliseconds>(wait);
  // The id is shared with the callback, which needs it to remove itself from timers_. Its value is
  // only known once startOneShot returns.
  auto id = std::make_shared<Scheduler::TimerId>(0);
  *id = scheduler_.startOneShot(interval, [this, id, action = std::move(action)] {
    // Erased before the action runs, so a reply sent from inside it can find timers_ empty and
    // leave at once.
    timers_.erase(*id);
    action();
  });
  timers_.insert(*id);
}

void VirtualQs::receive(ByteView message) {
  // Copied so that a delayed handle still has the bytes.
  Bytes copy(message.begin(), message.end());
  if (copy.empty()) return;
  if (!options_.wireSpeed) {
    handle(copy, nowMicros());
    return;
  }
  // The time carry returns becomes both when the message is handled and where its replies start,
  // rather than the time of handling.
  const Microseconds arrived = inLine_.carry(nowMicros(), copy.size());
  at(arrived, [this, copy = std::move(copy), arrived] { handle(copy, arrived); });
}

void VirtualQs::handle(const Bytes& message, Microseconds arrived) {
  // Cleared so only this message's replies are sent.
  outbox_.clear();
  std::string what;
  if (message[0] != 0xF0) {
    what = handleShort(message);
  } else if (isDeviceInquiry(message)) {
    reply(DeviceIdentityReply(options_.model, options_.softwareVersion), "device identity");
    what = "device inquiry";
  } else if (hasQsHeader(message) && message.size() >= 7) {
    what = handleQs(message);
  } else {
    what = "ignored: not a QS message";
  }
  note(VirtualQsLogEntry::Direction::In, message, std::move(what));
  // The answer is logged after the message that asked for it.
  auto answers = std::move(outbox_);
  // Cleared again because a moved-from vector is only valid, not guaranteed empty.
  outbox_.clear();
  for (auto& [answer, text] : answers) send(std::move(answer), arrived, std::move(text));
}

std::string VirtualQs::handleQs(const Bytes& message) {
  const Byte opcode = message[5];
  // Each known opcode has one exact length; an unknown opcode gives 0.
  const std::size_t length = lengthOfOpcode(opcode);
  if (length == 0) return "ignored: unknown opcode " + num(opcode);
  if (message.size() != length || message.back() != 0xF7)
    return "ignored: " + num(static_cast<int>(message.size())) + " bytes where opcode " + num(opcode) + " has " +
           num(static_cast<int>(length));
  // Dumps are stored whole; requests later re-address the stored copy.
  if (dumpKindOfOpcode(opcode)) return storeDump(message);
  if (opcode == static_cast<Byte>(Opcode::EditParameter)) return handleEdit(message);
  if (opcode == static_cast<Byte>(Opcode::ModeSelect)) {
    // Only 0 and 1 name modes. The cast relies on Program and Mix being 0 and 1, which also index
    // effectsEdit_.
    if (message[6] > 1) return "ignored: mode " + num(message[6]);
    mode_ = static_cast<QsMode>(message[6]);
    return mode_ == QsMode::Program ? "Program mode" : "Mix mode";
  }
  return answerRequest(message);
}

std::string VirtualQs::answerRequest(const Bytes& message) {
  // A request longer than seven bytes carries its number in byte 6. A seven-byte request has none
  // and counts as 0.
  const int n = message.size() > 7 ? message[6] : 0;
  switch (static_cast<Opcode>(message[5])) {
    case Opcode::UserProgramRequest:
      // An out-of-range number breaks to the common "ignored" note, and nothing is sent.
      if (n >= UserPrograms) break;
      reply(framed(user_.programs[static_cast<std::size_t>(n)], Opcode::UserProgramDump, n), "user program " + num(n));
      return "user program request " + num(n);
    case Opcode::EditProgramRequest:
      if (n >= ProgramEditBuffers) break;
      reply(framed(programEdit_[static_cast<std::size_t>(n)], Opcode::EditProgramDump, n), "edit program " + num(n));
      return "edit program request " + num(n);
    case Opcode::UserEffectsRequest:
      if (n >= UserEffects) break;
      reply(framed(user_.effects[static_cast<std::size_t>(n)], Opcode::UserEffectsDump, n), "user effects " + num(n));
      return "user effects request " + num(n);
    case Opcode::EditEffectsRequest:
      if (n > 1) break;
      reply(framed(effectsEdit_[static_cast<std::size_t>(n)], Opcode::EditEffectsDump, n), "edit effects " + num(n));
      return "edit effects request " + num(n);
    case Opcode::GlobalRequest:
      // There is one global block, always sent as number 0.
      reply(framed(user_.global, Opcode::GlobalDump, 0), "global data");
      return "global data request";
    case Opcode::MixRequest:
      // The edit buffer's own number is checked before the user range, so it is found whatever its
      // value.
      if (n == MixEditBufferNumber) {
        reply(framed(mixEdit_, Opcode::MixDump, n), "mix edit buffer");
        return "mix edit buffer request";
      }
      if (n >= UserMixes) break;
      reply(framed(user_.mixes[static_cast<std::size_t>(n)], Opcode::MixDump, n), "user mix " + num(n));
      return "user mix request " + num(n);
    default: return "ignored: opcode " + num(message[5]) + " is not a request";
  }
  return "ignored: request for number " + num(n);
}

std::string VirtualQs::storeDump(const Bytes& message) {
  // The number byte is byte 6, and every dump has passed handleQs's length check.
  const int n = message[6];
  switch (static_cast<Opcode>(message[5])) {
    case Opcode::UserProgramDump:
      if (n >= UserPrograms) break;
      user_.programs[static_cast<std::size_t>(n)] = message;
      return "stored user program " + num(n);
    case Opcode::EditProgramDump:
      if (n >= ProgramEditBuffers) break;
      programEdit_[static_cast<std::size_t>(n)] = message;
      return "stored edit program " + num(n);
    case Opcode::UserEffectsDump:
      if (n >= UserEffects) break;
      user_.effects[static_cast<std::size_t>(n)] = message;
      return "stored user effects " + num(n);
    case Opcode::EditEffectsDump:
      if (n > 1) break;
      effectsEdit_[static_cast<std::size_t>(n)] = message;
      return "stored edit effects " + num(n);
    case Opcode::MixDump:
      if (n == MixEditBufferNumber) {
        mixEdit_ = message;
        return "stored mix edit buffer";
      }
      if (n >= UserMixes) break;
      user_.mixes[static_cast<std::size_t>(n)] = message;
      return "stored user mix " + num(n);
    // The global dump is stored whatever number it carries.
    case Opcode::GlobalDump: user_.global = message; return "stored global data";
    default: break;
  }
  return "ignored: dump numbered " + num(n);
}

std::string VirtualQs::handleEdit(const Bytes& message) {
  const auto edit = Decode_EditMessage(message);
  if (!edit) return "ignored: unreadable edit";
  const EditAddress& a = edit->address;
  // Mode, channel and sound are left out of the panel address because they choose the buffer
  // instead.
  const PanelAddress panel{.function = a.function, .page = a.page, .pot = a.pot};
  EditOutcome outcome;
  switch (a.mode) {
    case PanelMode::Global: outcome = Apply_GlobalEdit(user_.global, panel, edit->value); break;
    case PanelMode::Mix: {
      MixEditOutcome mix = Apply_MixEdit(mixEdit_, a.channel, panel, edit->value);
      // A channel that is given another program plays it at once.
      if (mix.applied && (mix.param == MixParam::Program || mix.param == MixParam::Bank)) loadChannelProgram(a.channel);
      outcome = std::move(mix);
      break;
    }
    case PanelMode::Program: {
      // In Program mode, edits go to buffer 0. In Mix mode they go to the addressed channel's
      // buffer, e.g. channel 0 edits buffer 1.
      const int buffer = mode_ == QsMode::Program ? ProgramModeBuffer : a.channel + 1;
      outcome = Apply_ProgramEdit(programEdit_[static_cast<std::size_t>(buffer)], a.sound, panel, edit->value, drum_,
                                  options_.model);
      // The buffer number is prefixed so the log shows which buffer changed.
      outcome.note = "program buffer " + num(buffer) + ": " + outcome.note;
      break;
    }
    case PanelMode::Effects:
      // The buffer is chosen by the current mode, not by the address.
      outcome = Apply_EffectsEdit(effectsEdit_[static_cast<std::size_t>(mode_)],
                                  {.function = a.function, .bus = a.sound, .page = a.page, .pot = a.pot}, edit->value);
      break;
  }
  return "edit: " + outcome.note;
}

std::string VirtualQs::handleShort(const Bytes& message) {
  const Byte status = message[0];
  const int channel = status & 0x0F;
  const Byte kind = status & 0xF0;
  if (kind != ControlChange && kind != ProgramChange) return "no effect on the memory";
  // While Program Select is OFF the channel is -1, so no message matches.
  if (channel != programSelectChannel()) return "ignored: not on the program select channel";
  if (kind == ControlChange) {
    if (message.size() < 3 || message[1] != BankSelectController) return "no effect on the memory";
    // Only controller 0 selects banks, and the value must name an existing bank.
    if (message[2] >= BankCount) return "ignored: bank " + num(message[2]);
    bank_ = Bank(message[2]);
    return "bank " + num(bank_.number()) + " selected";
  }
  if (message.size() < 2) return "ignored: program change without a number";
  const int number = message[1];
  if (mode_ == QsMode::Program) {
    // A program change into an empty bank selects nothing, and bank_ keeps the bank chosen by bank
    // select.
    if (!programOfBank(user_, names_, bank_, number)) return "ignored: bank " + num(bank_.number()) + " is empty";
    selectProgram(bank_, number);
    return "program " + num(number) + " of bank " + num(bank_.number()) + " selected";
  }
  if (!mixOfBank(user_, names_, bank_, number)) return "ignored: no mix " + num(number) + " in bank " + num(bank_.number());
  selectMix(bank_, number);
  return "mix " + num(number) + " of bank " + num(bank_.number()) + " selected";
}

void VirtualQs::selectProgram(Bank bank, int number) {
  auto program = programOfBank(user_, names_, bank, number);
  // The selection changes only when the bank holds the program, so bank_ and number_ keep pointing
  // at what plays.
  if (!program) return;
  programEdit_[ProgramModeBuffer] = std::move(*program);
  // Program mode plays the effects that belong to the selected program.
  effectsEdit_[static_cast<std::size_t>(QsMode::Program)] = effectsOfProgram(user_, bank, number);
  bank_ = bank;
  number_ = number;
}

void VirtualQs::selectMix(Bank bank, int number) {
  auto mix = mixOfBank(user_, names_, bank, number);
  if (!mix) return;
  mixEdit_ = std::move(*mix);
  // Unpacked once and shared by all sixteen channel loads.
  const Bytes mixBytes = Unpack_MixBytes(mixEdit_);
  for (int c = 0; c < MixChannelCount; ++c) loadChannelProgram(c, mixBytes);
  loadMixEffects();
  bank_ = bank;
  number_ = number;
}

void VirtualQs::loadChannelProgram(int channel) { loadChannelProgram(channel, Unpack_MixBytes(mixEdit_)); }

void VirtualQs::loadChannelProgram(int channel, const Bytes& mixBytes) {
  if (channel < 0 || channel >= MixChannelCount) return;
  // Only the channel's own row: the whole mix decoded for each of sixteen channels made every mix change slow.
  const MixChannelRow row = Decode_MixChannel(mixBytes, channel);
  // The channel's row names the bank and program number it plays.
  auto program = programOfBank(user_, names_, row.bank(), row[MixParam::Program]);
  // A channel that names a program of an empty bank keeps what it had.
  if (program)
    programEdit_[static_cast<std::size_t>(channel + 1)] = framed(*program, Opcode::EditProgramDump, channel + 1);
}

void VirtualQs::loadMixEffects() {
  // The mix plays the effects of the program on its effects channel.
  MixRecord mix;
  Decode_Mix(mixEdit_, mix);
  // FxChannel is masked to four bits, so it always indexes one of rows 0..15.
  const MixChannelRow& row = mix.Channels[static_cast<std::size_t>(mix.FxChannel & 0x0F)];
  // Stored as edit effects number 1, the Mix mode buffer.
  effectsEdit_[static_cast<std::size_t>(QsMode::Mix)] =
      framed(effectsOfProgram(user_, row.bank(), row[MixParam::Program]), Opcode::EditEffectsDump, 1);
}

void VirtualQs::reply(Bytes message, std::string what) { outbox_.emplace_back(std::move(message), std::move(what)); }

void VirtualQs::send(Bytes message, Microseconds ready, std::string what) {
  // Faults come first, so a dropped reply never occupies the line or moves lastReplyDone_.
  const ReplyFate fate = faults_.apply(message);
  if (fate == ReplyFate::Dropped) {
    note(VirtualQsLogEntry::Direction::Out, message, what + " dropped");
    return;
  }
  if (fate == ReplyFate::Truncated) what += " truncated to " + num(static_cast<int>(message.size())) + " bytes";

  Microseconds leaves = ready + std::chrono::duration_cast<Microseconds>(faults_.options().delay);
  // With wire speed on, outLine_ adds the time the bytes take on the cable.
  if (options_.wireSpeed) leaves = outLine_.carry(leaves, message.size());
  // Replies leave in order, even when the options change between them.
  leaves = std::max(leaves, lastReplyDone_);
  // For example, a reply ready at 1000 µs behind one done at 3000 µs leaves at 3000 µs.
  lastReplyDone_ = leaves;

  // A reply already due goes out at once only when no timer is pending. Otherwise it is scheduled
  // too, so it cannot overtake a queued reply or message.
  if (leaves <= nowMicros() && timers_.empty()) {
    note(VirtualQsLogEntry::Direction::Out, message, std::move(what));
    transmit(message);
    return;
  }
  at(leaves, [this, message = std::move(message), what = std::move(what)]() mutable {
    note(VirtualQsLogEntry::Direction::Out, message, std::move(what));
    transmit(message);
  });
}

void VirtualQs::transmit(const Bytes& message) {
  // Before connect, or after connecting an empty function, replies are logged but go nowhere.
  if (toEditor_) toEditor_(message);
}

void VirtualQs::note(VirtualQsLogEntry::Direction direction, ByteView message, std::string text) {
  // The entry is stamped with the time of noting, not the message's arrival or ready time.
  VirtualQsLogEntry entry{.at = nowMicros(),
                          .direction = direction,
                          .message = Bytes(message.begin(), message.end()),
                          .note = std::move(text)};
  // The sink sees every entry, even when logLimit is 0 and nothing is kept.
  if (logSink_) logSink_(entry);
  if (options_.logLimit == 0) return;
  // The oldest entries are dropped until the log fits logLimit.
  log_.push_back(std::move(entry));
  while (log_.size() > options_.logLimit) log_.pop_front();
}

}  // namespace pw
