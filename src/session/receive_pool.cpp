// The bank receive pool: one item asked, its reply stored, the pacing interval waited, the next item asked, until
// the set is whole; then the bank tables and the bank cache take it.
#include "session/receive_pool.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/files/file_kinds.h"
#include "core/program/program_name.h"
#include "session/file_failures.h"

namespace pw {

namespace {

// Read by receiveState_ as an index, so the order of these entries follows the numbering of the
// transfer states.
constexpr std::array<const char*, TransferStateCount> IntervalTooltips{
    "Interval for User Program Bank", "Interval for Preset and Card Banks", "Interval for Mix Banks",
    "Interval for Effect Banks", "Interval between programs"};

// Texts of a bank kind: the item word of the questions and the per-item status lines.
struct BankTexts {
  const char* question;     // "Program No. "
  const char* userStatus;   // "Received User Program : "
  const char* otherStatus;  // "Received Program : "
  bool otherCountsAfter;    // the other-bank status shows the index after increasing it, without + 1
};

// Any kind other than mixes or effects, PoolPrograms included, gets the program texts.
BankTexts textsOf(int kind) {
  switch (kind) {
    case PoolMixes: return {"Mix No. ", "Received User Mix: ", "Received Mix : ", false};
    case PoolEffects: return {"Effect No. ", "Received User FX: ", "Received FX: ", true};
    default: return {"Program No. ", "Received User Program : ", "Received Program : ", false};
  }
}

// As with textsOf, every kind except mixes and effects is treated as a program dump.
DumpKind dumpKindOfPool(int kind) {
  switch (kind) {
    case PoolMixes: return DumpKind::Mix;
    case PoolEffects: return DumpKind::Effects;
    default: return DumpKind::Program;
  }
}

// Byte 7 (counting from 1) of a message, if it has one.
std::optional<int> numberByte(const Bytes& message) {
  // A message of six bytes or fewer has no seventh byte; the callers then fall back to PoolIndex.
  if (message.size() < 7) {
    return std::nullopt;
  }
  return message[6];
}

}  // namespace

// An empty Bytes marks a slot that never arrived, so only filled slots are counted.
std::size_t PartialBank::receivedCount() const {
  return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](const Bytes& b) { return !b.empty(); }));
}

ReceivePool::ReceivePool(PoolServices services)
    : services_(services), state_(services.state), pacing_(services.scheduler), timeout_(services.scheduler) {}

ReceivePool::~ReceivePool() = default;

const std::string& ReceivePool::intervalTooltip() const {
  // Built once on first use. receiveState_ must lie within 0 to TransferStateCount - 1 for the
  // lookup.
  static const std::array<std::string, TransferStateCount> tips{
      IntervalTooltips[0], IntervalTooltips[1], IntervalTooltips[2], IntervalTooltips[3], IntervalTooltips[4]};
  return tips[static_cast<std::size_t>(receiveState_)];
}

void ReceivePool::Receive_Bank(int what, Bank bank) {
  // Only ReceiveAllBanks chains to further banks. ReceiveCurrentMix always uses UserBank, and an
  // unknown request does nothing.
  switch (what) {
    case ReceivePrograms: openWindow(PoolPrograms, bank, false, what); break;
    case ReceiveMixes: openWindow(PoolMixes, bank, false, what); break;
    case ReceiveEffects: openWindow(PoolEffects, bank, false, what); break;
    case ReceiveAllBanks: openWindow(PoolPrograms, bank, true, what); break;
    case ReceiveCurrentMix: openWindow(PoolMixWithPrograms, UserBank, false, what); break;
    default: break;
  }
}

void ReceivePool::openWindow(int kind, Bank bank, bool chained, int what) {
  const std::string number = to_string(bank);
  switch (kind) {
    case PoolPrograms: caption_ = "Receive Program Bank (" + number + ")"; break;
    case PoolMixes: caption_ = "Receive Mix Bank (" + number + ")"; break;
    case PoolEffects: caption_ = "Receive FX Bank (" + number + ")"; break;
    default: caption_ = "Receive Mix+Programs+FX"; break;
  }
  // A chained receive overrides the per-kind caption, because it goes on to cover mixes and
  // effects as well.
  if (chained) {
    caption_ = "Receive Banks (" + number + ")";
  }
  // The current-mix receive is not left for the user to start: it begins at once below.
  startVisible_ = kind != PoolMixWithPrograms;
  PoolKind = kind;
  PoolBank = bank;
  PoolChainAll = chained;
  PoolComplete = false;
  PoolIndex = 0;
  partial_.reset();
  status_.clear();
  progress_ = 0;
  // Set now so that the interval slider and its tooltip match the kind even before Start is
  // called.
  receiveState_ = kind == PoolPrograms  ? (bank == UserBank ? TransferUserPrograms : TransferOtherPrograms)
                  : kind == PoolMixes   ? TransferMixes
                  : kind == PoolEffects ? TransferEffects
                                        : TransferMixPrograms;
  // The window raises every interval below its minimum when it loads.
  for (std::size_t i = 0; i < TransferStateCount; ++i) {
    // Every transfer state is raised, not only the current one, so a later chained bank also
    // starts at or above its minimum.
    state_.TransferInterval[i] = std::max(state_.TransferInterval[i], TransferIntervalMinimum[i]);
  }
  state_.Windows.BankReceiveOpen = true;
  services_.ui.Notify(CoreEvent::BankReceiveOpened);
  (void)what;
  if (kind == PoolMixWithPrograms) {
    Start();
  }
}

void ReceivePool::Start() {
  PoolIndex = 0;
  Start_BankReceive(PoolKind);
}

void ReceivePool::Start_BankReceive(int kind) {
  PoolKind = kind;
  PoolComplete = false;
  state_.Link.ReceiveToPool = true;
  PoolIndex = 0;
  retriesUsed_ = 0;
  setProgress(0);
  if (state_.offLine()) {
    // If the user declines, the link stays off-line and the receive still goes ahead.
    if (services_.session.Ask(std::string("Patchwright set to OFF-LINE Mode") + NEWLINE + "Set it to ON-LINE?")) {
      services_.session.Set_OnLine(true);
    }
  }
  programs_.clear();
  mixes_.clear();
  effects_.clear();
  switch (kind) {
    case PoolPrograms:
      // One empty slot per item, 128 for programs and effects and 100 for mixes. progressMaximum_
      // is the last index.
      programs_.assign(128, {});
      progressMaximum_ = 127;
      receiveState_ = PoolBank == UserBank ? TransferUserPrograms : TransferOtherPrograms;
      break;
    case PoolMixes:
      mixes_.assign(100, {});
      progressMaximum_ = 99;
      receiveState_ = TransferMixes;
      break;
    case PoolEffects:
      effects_.assign(128, {});
      progressMaximum_ = 127;
      receiveState_ = TransferEffects;
      break;
    case PoolMixWithPrograms:
      // 18 steps: the mix at 0, the programs of channels 1 to 16, then the effects at 17.
      progressMaximum_ = 17;
      receiveState_ = TransferMixPrograms;
      break;
    // An unknown kind returns with the collections emptied and nothing requested.
    default: return;
  }
  itemStatus_.assign(kind == PoolMixWithPrograms ? 18 : itemCount(), ItemStatus::Waiting);
  services_.ui.Notify(CoreEvent::PoolProgress);
  if (kind == PoolMixWithPrograms) {
    if (state_.Windows.MixLoaderOpen) {
      setMixLoaderStatus(" Receiving Current Mix...");
    }
    startPacing();
    return;
  }
  // User-bank items are asked for by number. Other banks are selected by bank select, stepped by
  // program change and read from the edit buffer.
  if (PoolBank == UserBank) {
    requestUserItem(0);
    return;
  }
  services_.session.Send_BankSelect(PoolBank);
  services_.session.Send_ProgramChange(0);
  // The edit buffer is read 100 ms after a program change for mixes and 150 ms otherwise. The
  // delay is stored so later requests and the time-out use the same value.
  const Milliseconds delay{kind == PoolMixes ? 100 : 150};
  delayedSendInterval_ = delay;
  itemStatus_[0] = ItemStatus::Requested;
  requestOtherItem();
}

void ReceivePool::requestUserItem(int number) {
  const RequestKind request = PoolKind == PoolPrograms ? RequestUserProgram
                              : PoolKind == PoolMixes  ? RequestMix
                                                       : RequestUserEffects;
  if (number >= 0 && static_cast<std::size_t>(number) < itemStatus_.size()) {
    itemStatus_[static_cast<std::size_t>(number)] = ItemStatus::Requested;
  }
  services_.session.Request_Dump(request, number, true);
  armTimeout();
}

void ReceivePool::requestOtherItem() {
  // Requests the edit buffer that the program change just filled: edit program 0, the mix edit
  // buffer, or the effects in Program mode.
  Bytes request = PoolKind == PoolPrograms ? editProgramRequest(0)
                  : PoolKind == PoolMixes  ? mixRequest(MixEditBufferNumber)
                                           : editEffectsRequest(QsMode::Program);
  sendDelayed(std::move(request), delayedSendInterval_);
}

void ReceivePool::sendDelayed(Bytes request, Milliseconds delay) {
  // Set again on every request so that the reply is routed to the pool and not handled as a normal
  // dump.
  state_.Link.ReceiveToPool = true;
  services_.link.SendSysExDelayed(std::move(request), delay);
  armTimeout();
}

void ReceivePool::startPacing() {
  // The interval of the current transfer state, in milliseconds. It is a one-shot timer, so each
  // accepted reply schedules the next request.
  const int interval = state_.TransferInterval[static_cast<std::size_t>(receiveState_)];
  pacing_.startOneShot(Milliseconds{interval}, [this] { Request_Next(); });
}

void ReceivePool::Request_Next() {
  // Stopping the pacing timer first means a call from the time-out leaves no second request
  // pending. A late timer after Close finds the pool idle and sends nothing.
  pacing_.stop();
  if (PoolKind == PoolIdle) {
    return;
  }
  state_.Link.ReceiveToPool = true;
  if (PoolKind == PoolMixWithPrograms) {
    if (static_cast<std::size_t>(PoolIndex) < itemStatus_.size()) {
      itemStatus_[static_cast<std::size_t>(PoolIndex)] = ItemStatus::Requested;
    }
    // Index 0 asks for the edit mix, 1 to 16 the edit program of that channel, and 17 the edit
    // effects in the current edit mode.
    if (PoolIndex == 0) {
      services_.session.Request_Dump(RequestEditMix, 0, true);
    } else if (PoolIndex <= 16) {
      services_.link.SendSysEx(editProgramRequest(PoolIndex));
    } else {
      services_.link.SendSysEx(editEffectsRequest(state_.EditMode));
    }
    armTimeout();
    return;
  }
  if (PoolBank == UserBank) {
    requestUserItem(PoolIndex);
    return;
  }
  if (static_cast<std::size_t>(PoolIndex) < itemStatus_.size()) {
    itemStatus_[static_cast<std::size_t>(PoolIndex)] = ItemStatus::Requested;
  }
  services_.session.Send_ProgramChange(PoolIndex);
  requestOtherItem();
}

void ReceivePool::Set_RequestTimeout(std::optional<Milliseconds> timeout, int retries) {
  // No time-out disables the timer altogether, and a negative retry count is treated as zero.
  requestTimeout_ = timeout;
  maxRetries_ = std::max(0, retries);
  if (!timeout) {
    timeout_.stop();
  }
}

void ReceivePool::armTimeout() {
  if (requestTimeout_) {
    // While a delayed send is still queued, the wait is lengthened by its delay so it counts from
    // when the request leaves. A 500 ms time-out with a 150 ms delay waits 650 ms.
    timeout_.startOneShot(
        *requestTimeout_ + (services_.link.DelayedSendPending() ? delayedSendInterval_ : Milliseconds{0}),
        [this] { timedOut(); });
  }
}

void ReceivePool::timedOut() {
  // A retry asks again for the same PoolIndex. retriesUsed_ returns to zero on each complete item,
  // so the limit applies to each item separately.
  if (PoolKind == PoolIdle || retriesUsed_ >= maxRetries_) {
    return;  // as without a time-out: the pool waits until the user closes the window
  }
  ++retriesUsed_;
  Request_Next();
}

void ReceivePool::Pool_Receive(Bytes message) {
  if (PoolKind == PoolIdle || !hasQsHeader(message)) {
    return;  // a universal reply or foreign SysEx is no item of ours
  }
  // Any of our messages stops the time-out, incomplete ones included, because those lead to a
  // question to the user rather than to a retry.
  timeout_.stop();
  if (PoolKind == PoolMixWithPrograms) {
    receiveMixWithPrograms(message);
  } else {
    receiveBankItem(message);
  }
}

std::size_t ReceivePool::itemCount() const { return PoolKind == PoolMixes ? 100 : 128; }

std::size_t ReceivePool::expectedLength() const { return dumpLength(dumpKindOfPool(PoolKind)); }

std::vector<Bytes>& ReceivePool::collection() {
  return PoolKind == PoolMixes ? mixes_ : PoolKind == PoolEffects ? effects_ : programs_;
}

void ReceivePool::receiveBankItem(const Bytes& message) {
  const BankTexts texts = textsOf(PoolKind);
  const int last = static_cast<int>(itemCount()) - 1;
  std::vector<Bytes>& items = collection();
  if (PoolBank == UserBank) {
    // For the user bank, the number byte of a full-length reply picks the slot. If byte 7 is 5,
    // items[5] is filled, the status shows 6 and item 6 is asked for next.
    if (message.size() == expectedLength()) {
      const int n = message[6];
      if (n > last) {
        return;  // an edit buffer or another bank's item: not one we asked for
      }
      items[static_cast<std::size_t>(n)] = message;
      itemStatus_[static_cast<std::size_t>(n)] = ItemStatus::Received;
      retriesUsed_ = 0;
      // The last index is 127, or 99 for mixes; storing it completes the bank.
      if (n < last) {
        setProgress(n);
        setStatus(texts.userStatus + std::to_string(n + 1));
        PoolIndex = n + 1;
        startPacing();
      } else {
        finishBank();
      }
      return;
    }
    // A message too short to carry the number byte names the item that was asked for.
    const int n = numberByte(message).value_or(PoolIndex);
    if (n >= 0 && n <= last) {
      itemStatus_[static_cast<std::size_t>(n)] = ItemStatus::Incomplete;
    }
    askAgain(texts.question + std::to_string(n) + " received incomplete - Try again?", &message);
    // The pool asks again only if askAgain left it open (a No cancels it and makes it idle) and
    // state_.LastAnswer is 1.
    if (PoolKind != PoolIdle && state_.LastAnswer == 1) {
      PoolIndex = std::clamp(n, 0, last);
      startPacing();
    }
    return;
  }
  // Another bank: edit-buffer replies carry no number, items count by arrival.
  if (message.size() == expectedLength()) {
    // Replies from other banks are filed at PoolIndex in order of arrival, so a missed reply
    // shifts nothing: the item is simply asked for again.
    items[static_cast<std::size_t>(PoolIndex)] = message;
    itemStatus_[static_cast<std::size_t>(PoolIndex)] = ItemStatus::Received;
    retriesUsed_ = 0;
    if (PoolIndex < last) {
      ++PoolIndex;
      setProgress(PoolIndex);
      // When item 0 arrives PoolIndex becomes 1, so programs and mixes show 2 while effects show
      // 1.
      setStatus(texts.otherStatus + std::to_string(texts.otherCountsAfter ? PoolIndex : PoolIndex + 1));
      startPacing();
    } else {
      finishBank();
      // finishBank may already have started the next chained bank, which also begins at index 0.
      PoolIndex = 0;
    }
    return;
  }
  // An incomplete item keeps PoolIndex where it is, so a retry asks for the same item.
  itemStatus_[static_cast<std::size_t>(PoolIndex)] = ItemStatus::Incomplete;
  askAgain(texts.question + std::to_string(PoolIndex) + " received incomplete - Try again?");
  if (PoolKind != PoolIdle && state_.LastAnswer == 1) {
    startPacing();
  }
}

void ReceivePool::askAgain(const std::string& question, const Bytes* shown) {
  const bool again = services_.session.Ask(question);
  // The raw bytes are shown only after the question has been answered.
  if (shown != nullptr) {
    services_.ui.Show_ByteDump(*shown);
  }
  if (!again) {
    cancel();
  }
}

void ReceivePool::finishBank() {
  setProgress(static_cast<int>(itemCount()) - 1);
  services_.ui.Set_Busy(true);
  setStatus({});
  const DumpKind kind = dumpKindOfPool(PoolKind);
  // An item that never came (the instrument answered with another number) or came broken keeps what the tables
  // knew of its slot; otherwise the tables would refuse the whole bank and every item that did arrive were lost.
  BankTables& banks = services_.banks;
  // The cache is opened first so that the known slots below belong to this bank. A failure is
  // reported but the store still goes ahead.
  Tell_FileFailure(services_.ui, banks.Open_BankCache(PoolBank));
  std::vector<Bytes>& items = collection();
  const std::span<const Bytes> known = banks.slots(PoolBank).of(kind);
  for (std::size_t s = 0; s < items.size() && s < known.size(); ++s) {
    // Only the slots both lists have are checked. Any item that whyNotDumpOfKind rejects, empty
    // ones included, is replaced by the slot the tables already held.
    if (whyNotDumpOfKind(kind, items[s])) items[s] = known[s];
  }
  Tell_FileFailure(services_.ui, banks.storeBlock(kind, PoolBank, items));
  state_.Link.ReceiveToPool = false;
  PoolComplete = true;
  services_.ui.Set_Busy(false);
  services_.session.bankChanged(kind, PoolBank, -1, {});
  // A chained receive runs programs, then mixes, then effects; the effects bank, or any unchained
  // bank, closes the window.
  if (PoolChainAll && PoolKind == PoolPrograms) {
    Start_BankReceive(PoolMixes);
  } else if (PoolChainAll && PoolKind == PoolMixes) {
    Start_BankReceive(PoolEffects);
  } else {
    Close();
  }
}

void ReceivePool::receiveMixWithPrograms(const Bytes& message) {
  // A message without an opcode cannot be placed and is ignored without asking.
  const std::optional<Byte> opcode = opcodeOf(message);
  if (!opcode) {
    return;
  }
  const bool loaderOpen = state_.Windows.MixLoaderOpen;
  switch (static_cast<Opcode>(*opcode)) {
    case Opcode::MixDump:
      if (message.size() == MixDumpLength) {
        state_.MixBuffer = message;
        itemStatus_[0] = ItemStatus::Received;
        setProgress(1);
        PoolIndex = 1;
        setStatus(" Receiving Program Chn 1...");
        services_.session.Dispatch_Received(message);
        if (loaderOpen) {
          services_.ui.Notify(CoreEvent::MixLoaderChanged);
        }
        startPacing();
        return;
      }
      askAgain("Mix data received incomplete - Try again?");
      break;
    case Opcode::EditProgramDump: {
      // The channel comes from byte 7, and 0 is read as channel 1. Byte 7 = 3 fills
      // ProgramBuffer[2] and itemStatus_[3], and PoolIndex moves to 4.
      int c = numberByte(message).value_or(PoolIndex);
      if (c == 0) c = 1;
      // A wrong length, or a channel above 16, leads to a question instead of being stored.
      if (message.size() == ProgramDumpLength && c <= 16) {
        const std::size_t entry = static_cast<std::size_t>(c - 1);
        state_.ProgramBuffer[entry] = message;
        state_.ProgramNames[entry] = Program_Name(message);
        itemStatus_[static_cast<std::size_t>(c)] = ItemStatus::Received;
        services_.ui.Notify(CoreEvent::ProgramNamesChanged);
        if (loaderOpen) {
          services_.ui.Notify(CoreEvent::MixLoaderChanged);
        }
        setProgress(c + 1);
        PoolIndex = c + 1;
        // After channel 16 the next request, at index 17, is for the effects.
        setStatus(c + 1 < 17 ? " Receiving Program Chn. " + std::to_string(c + 1) + "..." : " Receiving Effect...");
        startPacing();
        return;
      }
      askAgain("Program " + std::to_string(c) + " data received incomplete - Try again?");
      break;
    }
    case Opcode::EditEffectsDump:
      if (message.size() == EffectsDumpLength) {
        services_.ui.Notify(CoreEvent::EffectsCacheCleared);
        state_.EffectsBuffer = message;
        // The last status entry, index 17, belongs to the effects.
        itemStatus_.back() = ItemStatus::Received;
        state_.Link.ReceiveToPool = false;
        PoolComplete = true;
        Close();
        if (loaderOpen) {
          setMixLoaderStatus(" Mix, Programs and Effect Received!");
        }
        return;
      }
      askAgain("Effect data received incomplete - Try again?");
      break;
    default: return;  // other opcodes are not part of a current-mix receive
  }
  // Reached only for an incomplete item. It re-paces the same PoolIndex if the pool is still open
  // and LastAnswer is 1.
  if (PoolKind != PoolIdle && state_.LastAnswer == 1) {
    startPacing();
  }
}

void ReceivePool::keepPartial() {
  // Only kinds from PoolPrograms to PoolEffects are kept, so an idle pool or a current-mix receive
  // leaves partial_ as it is.
  if (PoolKind < PoolPrograms || PoolKind > PoolEffects) {
    return;
  }
  // The whole collection is copied, empty slots included, so each item keeps its slot number.
  PartialBank partial{.kind = PoolKind, .bank = PoolBank, .items = collection()};
  // A receive in which nothing arrived does not replace an earlier partial bank.
  if (partial.receivedCount() > 0) {
    partial_ = std::move(partial);
  }
}

void ReceivePool::cancel() {
  keepPartial();
  state_.Link.ReceiveToPool = false;
  PoolComplete = false;
  Close();
}

void ReceivePool::Stop_PortLost(const std::string& device) {
  if (PoolKind == PoolIdle) {
    return;
  }
  // Counted before cancel, because cancel closes the pool.
  const auto arrived = std::count(itemStatus_.begin(), itemStatus_.end(), ItemStatus::Received);
  cancel();
  services_.ui.Show_Message("The MIDI port \"" + device + "\" has gone: the receive has stopped." + NEWLINE +
                            std::to_string(arrived) + " items had arrived; they are kept, and the bank tables and " +
                            "files are as they were.");
}

void ReceivePool::Close() {
  // partial_ is reset whenever a window opens, so a partial_ that is already set here means cancel
  // has kept this receive's items.
  if (PoolKind != PoolIdle && !PoolComplete && !partial_) {
    keepPartial();  // the user closed the window while items were missing
  }
  pacing_.stop();
  timeout_.stop();
  // A queued delayed request would otherwise still go out after the window closed.
  services_.link.CancelDelayedSend();
  // Read before the state is reset, so PoolFinished is sent only when something was actually open.
  const bool wasOpen = state_.Windows.BankReceiveOpen || PoolKind != PoolIdle;
  state_.Link.ReceiveToPool = false;
  PoolKind = PoolIdle;
  state_.Windows.BankReceiveOpen = false;
  if (wasOpen) {
    services_.ui.Notify(CoreEvent::PoolFinished);
  }
}

void ReceivePool::setStatus(std::string text) {
  status_ = std::move(text);
  services_.ui.Notify(CoreEvent::PoolProgress);
}

void ReceivePool::setMixLoaderStatus(std::string text) {
  mixLoaderStatus_ = std::move(text);
  services_.ui.Notify(CoreEvent::MixLoaderChanged);
}

void ReceivePool::setProgress(int value) { progress_ = value; }

void ReceivePool::Set_IntervalSlider(int value) {
  // Slider steps of 1 to 40 give 10 to 400 ms; 25 gives 250 ms.
  const int slider = std::clamp(value, 1, 40);
  state_.TransferInterval[static_cast<std::size_t>(receiveState_)] = slider * 10;
}

void ReceivePool::Default_Interval() {
  // The minimum is divided by 10 in whole steps, so a 150 ms minimum gives slider 15, which sets
  // 150 ms again.
  Set_IntervalSlider(TransferIntervalMinimum[static_cast<std::size_t>(receiveState_)] / 10);
}

int ReceivePool::intervalSlider() const {
  // The inverse of Set_IntervalSlider, rounding down; 255 ms shows as 25.
  return state_.TransferInterval[static_cast<std::size_t>(receiveState_)] / 10;
}

}  // namespace pw
