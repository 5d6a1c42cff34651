#pragma once
// Transmitting whole banks into the instrument's user memory: the lists of ready-to-send user dumps, built from a
// bank of the bank tables or from the dump-all manager's data, and the transmit run that sends them back to back.

#include <string>
#include <vector>

#include "core/files/bank_tables.h"
#include "core/files/dump_all.h"
#include "core/util/bytes.h"
#include "midi/midi_link.h"
#include "session/app_state.h"
#include "session/user_interface.h"

namespace pw {

// The session's operation a transmit calls: a bank of the bank tables changed (slot -1: the whole bank).
class TransmitSession {
 public:
  virtual void bankChanged(DumpKind kind, Bank bank, int slot, std::string name) = 0;

 protected:
  ~TransmitSession() = default;
};

// What a bank transmit works with.
struct TransmitServices {
  AppState& state;
  MidiLink& link;
  BankTables& banks;
  UserInterface& ui;
  TransmitSession& session;
};

// What Transmit_Bank is asked for.
enum TransmitWhat : int {
  TransmitPrograms = 0,
  TransmitMixes = 1,
  TransmitEffects = 2,
  TransmitAll = 4,
  TransmitDumpAllPrograms = 5,
  TransmitDumpAllMixes = 6,
  TransmitDumpAllEffects = 7,
  TransmitDumpAll = 8,
};

class BankTransmit {
 public:
  explicit BankTransmit(TransmitServices services);

  // Builds the lists from bank `bank` (what 0..4) or from `dumpAll` (what 5..8) and opens the window when the last
  // kind built was complete. Returns whether the window opened.
  bool Transmit_Bank(int what, Bank bank, const BankSlots* dumpAll = nullptr);

  // The window's check boxes: ticked and enabled only for complete lists.
  bool programsComplete() const { return programs_.size() == 128; }
  bool effectsComplete() const { return effects_.size() == 128; }
  bool mixesComplete() const { return mixes_.size() == 100; }

  // "Start": sends the ticked lists (programs, effects, mixes), storing each program and effects message in the
  // user bank table and rewriting the user bank's cache after each kind.
  void Start(bool programs, bool effects, bool mixes);

  const std::vector<Bytes>& programs() const { return programs_; }
  const std::vector<Bytes>& effects() const { return effects_; }
  const std::vector<Bytes>& mixes() const { return mixes_; }
  const std::string& status() const { return status_; }
  int progress() const { return progress_; }
  int progressMaximum() const { return progressMaximum_; }
  bool running() const { return running_; }

 private:
  bool buildList(DumpKind kind, std::span<const Bytes> source, const std::string& incompleteText,
                 std::vector<Bytes>& list);
  void sendList(DumpKind kind, const std::vector<Bytes>& list, const std::string& itemText,
                const std::string& doneText);
  void show(std::string status, int progress);

  TransmitServices services_;
  std::vector<Bytes> programs_;
  std::vector<Bytes> effects_;
  std::vector<Bytes> mixes_;
  std::string status_;
  int progress_ = 0;
  int progressMaximum_ = 128;
  bool running_ = false;
};

}  // namespace pw
