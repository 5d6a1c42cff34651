#pragma once
// The receive pool: fetches a whole bank (128 programs, 100 mixes or 128 effects) of the user bank or of a preset
// or card bank, the three banks in a row, or the current mix with the programs of its sixteen channels and its
// effects. It asks for one item, waits for the reply, stores it, waits the pacing interval and asks for the next;
// a complete bank goes into the bank tables and the bank's cache file. While it runs every SysEx from the QS
// input comes here instead of to the dispatcher.

#include <optional>
#include <string>
#include <vector>

#include "core/files/bank_tables.h"
#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"
#include "core/util/scheduler.h"
#include "midi/midi_link.h"
#include "session/app_state.h"
#include "session/request_kinds.h"
#include "session/user_interface.h"

namespace pw {

enum PoolKinds : int {
  PoolIdle = 0,
  PoolPrograms = 10,
  PoolMixes = 11,
  PoolEffects = 12,
  PoolMixWithPrograms = 13,
};

// What Receive_Bank is asked for.
enum ReceiveWhat : int {
  ReceivePrograms = 0,
  ReceiveMixes = 1,
  ReceiveEffects = 2,
  ReceiveAllBanks = 8,
  ReceiveCurrentMix = 99,
};

// How far one item of the running bank got.
enum class ItemStatus { Waiting, Requested, Received, Incomplete };

// What arrived before a bank receive was cancelled; the bank tables are left as they were.
struct PartialBank {
  int kind = PoolIdle;
  Bank bank;
  std::vector<Bytes> items;  // empty where nothing (complete) arrived
  std::size_t receivedCount() const;
};

// The session's operations the pool calls.
class PoolSession {
 public:
  // The question box; the answer also goes to LastAnswer.
  virtual bool Ask(const std::string& text) = 0;
  virtual void Set_OnLine(bool onLine) = 0;
  virtual void Request_Dump(RequestKind kind, int number, bool toPool) = 0;
  virtual void Send_BankSelect(Bank bank) = 0;
  virtual void Send_ProgramChange(int program) = 0;
  // The mix of a current-mix receive becomes the current mix as any received one does.
  virtual void Dispatch_Received(Bytes message) = 0;
  // A bank of the bank tables changed (slot -1: the whole bank).
  virtual void bankChanged(DumpKind kind, Bank bank, int slot, std::string name) = 0;

 protected:
  ~PoolSession() = default;
};

// What the pool works with.
struct PoolServices {
  AppState& state;
  MidiLink& link;
  BankTables& banks;
  UserInterface& ui;
  Scheduler& scheduler;
  PoolSession& session;
};

class ReceivePool {
 public:
  explicit ReceivePool(PoolServices services);
  ~ReceivePool();
  ReceivePool(const ReceivePool&) = delete;
  ReceivePool& operator=(const ReceivePool&) = delete;

  // Opens the bank receive window (SET_RECEIVE): what 0 programs, 1 mixes, 2 effects, 8 all three in a row, 99 the
  // current mix with its programs and effects (bank 0, started at once). The others wait for Start.
  void Receive_Bank(int what, Bank bank);
  // The window's "Start".
  void Start();
  void Start_BankReceive(int kind);
  // The pacing timer fired: ask for the next item.
  void Request_Next();
  // A complete SysEx from the QS input while ReceiveToPool is set.
  void Pool_Receive(Bytes message);
  // The window closes (by the pool when done or cancelled, or by the user): the pool is idle again. A user close
  // while items are still missing keeps what arrived as the partial result.
  void Close();
  // The MIDI port the items come through (or the requests go out on) has gone: the receive ends with a message,
  // keeping what arrived as the partial result; no bank table or file has been changed.
  void Stop_PortLost(const std::string& device);

  // The interval slider (1..40, shown as value x 10 " mS") and the default panel.
  void Set_IntervalSlider(int value);
  void Default_Interval();
  int intervalSlider() const;

  // Beyond the device's own behaviour: re-ask an item that got no answer within `timeout`, at most `retries`
  // times; nullopt (the default) waits for ever.
  void Set_RequestTimeout(std::optional<Milliseconds> timeout, int retries = 3);

  // State of the window and of the running pool.
  int PoolKind = PoolIdle;
  Bank PoolBank;
  bool PoolChainAll = false;
  bool PoolComplete = false;
  int PoolIndex = 0;
  int receiveState() const { return receiveState_; }  // TransferState of the window
  const std::string& caption() const { return caption_; }
  const std::string& status() const { return status_; }
  const std::string& intervalTooltip() const;
  bool startVisible() const { return startVisible_; }
  int progress() const { return progress_; }
  int progressMaximum() const { return progressMaximum_; }
  const std::vector<ItemStatus>& itemStatus() const { return itemStatus_; }
  const std::optional<PartialBank>& partialResult() const { return partial_; }
  int timeoutRetriesUsed() const { return retriesUsed_; }
  // What the Mix Loader shows while a current-mix receive runs.
  const std::string& mixLoaderStatus() const { return mixLoaderStatus_; }

 private:
  void openWindow(int kind, Bank bank, bool chained, int what);
  void startPacing();
  void requestUserItem(int number);
  void requestOtherItem();
  void sendDelayed(Bytes request, Milliseconds delay);
  void armTimeout();
  void timedOut();
  void receiveBankItem(const Bytes& message);
  void receiveMixWithPrograms(const Bytes& message);
  void finishBank();
  void cancel();
  void keepPartial();
  // The question after an incomplete item; `shown` (if any) goes to the byte-dump window.
  void askAgain(const std::string& question, const Bytes* shown = nullptr);
  void setStatus(std::string text);
  void setMixLoaderStatus(std::string text);
  void setProgress(int value);
  std::size_t itemCount() const;
  std::size_t expectedLength() const;
  std::vector<Bytes>& collection();

  PoolServices services_;
  AppState& state_;
  std::vector<Bytes> programs_;
  std::vector<Bytes> mixes_;
  std::vector<Bytes> effects_;
  std::vector<ItemStatus> itemStatus_;
  std::optional<PartialBank> partial_;
  int receiveState_ = TransferUserPrograms;
  std::string caption_;
  std::string status_;
  std::string mixLoaderStatus_;
  bool startVisible_ = true;
  int progress_ = 0;
  int progressMaximum_ = 127;
  Milliseconds delayedSendInterval_{50};
  std::optional<Milliseconds> requestTimeout_;
  int maxRetries_ = 3;
  int retriesUsed_ = 0;
  SingleTimer pacing_;
  SingleTimer timeout_;
};

}  // namespace pw
