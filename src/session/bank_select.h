#pragma once
// What the bank select windows (programs, mixes, effects) do with the instrument's memory as the bank tables know
// it: the tabs each model offers, the texts of a bank's rows, picking what the instrument plays (bank select and
// program change on the global channel, behind a 500 ms repeat guard), the clipboards, renaming user items while
// OFF-LINE, bank files, and starting bank receives and transmits. One BankSelect per window; the window shows and
// forwards, the rules live here.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_kinds.h"
#include "core/sysex/catalogue.h"
#include "core/util/scheduler.h"
#include "session/file_flows/file_dialogs.h"

namespace pw {

class Session;

// One tab of a bank window: the bank it shows, its caption and tool tip.
struct BankTab {
  Bank bank;
  std::string caption;
  std::string toolTip;
};

// The tabs of a bank window of this kind on this model, in bank order: QS6 (model 2) keeps the first 13 program
// and mix tabs, models 3 and 4 keep 13 and call the fifth "Preset 4"; the effects window always has all 21.
std::vector<BankTab> bankTabs(DumpKind kind, int qsModel);

// The label of a stored effects message in a bank grid: its configuration's name (" #1 1 Reverb"), " - " + v + " -"
// for a configuration above 4, nothing for a slot that holds no effects message.
std::string effectsSlotLabel(ByteView effects);

class BankSelect {
 public:
  static constexpr Milliseconds RepeatGuard{500};
  // The request for what the instrument now plays waits this long after the program change.
  static constexpr Milliseconds ReceiveDelay{70};

  BankSelect(Session& session, DumpKind kind);
  BankSelect(const BankSelect&) = delete;
  BankSelect& operator=(const BankSelect&) = delete;

  DumpKind kind() const { return kind_; }
  int slotCount() const;
  Bank shownBank() const { return shownBank_; }
  int selectedSlot() const { return selectedSlot_; }
  bool guardRunning() const { return guard_.isActive(); }

  // The bank of a tab click: its cache is opened. Programs set the current channel's bank (a bank select in
  // Program mode, the channel's Bank edit in Mix mode), mixes send a bank select, effects send nothing.
  // `sendSelect` false only shows the bank (the window rebuilding its rows).
  void Show_Bank(Bank bank, bool sendSelect = true);

  // ---- What the rows show.
  const Bytes& item(int slot) const;  // of the shown bank; empty when nothing is known
  const Bytes& itemOf(Bank bank, int slot) const;
  bool holdsItem(int slot) const;
  std::string name(int slot) const;  // names of programs and mixes; effects: "FX - " + the program's name
  std::string nameOf(Bank bank, int slot) const;
  std::string bankLabel(Bank bank) const;
  // Programs: the wave text of Sounds 1..4; mixes: bank label ":" program label per channel (with the program's
  // name after a blank when `withNames`); effects: the configuration label.
  std::vector<std::string> details(int slot, bool withNames = false) const;

  // ---- Picking what the instrument plays. Returns false when the repeat guard held the selection back.
  bool Select_Slot(Bank bank, int slot);
  // Effects: the slot's message becomes the edit effects (false, with " !" and a beep, for an empty slot).
  bool Send_Effects(int slot);

  // ---- Edit commands. Each fails with a beep and " !" in the status line when its conditions are not met.
  bool Copy(int slot);
  bool Paste();
  bool PasteWrite(int slot);
  bool canPaste() const;
  bool canPasteWrite() const;
  // Rename is for user items only and only OFF-LINE: ON-LINE the user is asked to switch first. True when the
  // name may now be edited.
  bool Begin_Rename(int slot);
  void Commit_Rename(int slot, const std::string& name);
  std::string Rename_Text(int slot) const;  // the name without trailing blanks

  // ---- Mix channels (mix window): channel `channel` of the slot's mix as the source.
  // The channel's bank and program go to channel `target` of the current mix (its Bank, then Program edit).
  bool Assign_ChannelProgram(int slot, int channel, int target);
  // The channel's parameters to the channel clipboard; then, if `target` is given, to that channel.
  bool Copy_MixChannel(int slot, int channel, std::optional<int> target = std::nullopt);
  bool Paste_MixChannel(int target);
  bool holdsCopiedChannel() const;

  // ---- Empty slots: the message or the offer to fetch the bank. True when a receive started.
  bool Offer_Receive(int slot, const std::string& tabCaption);

  // ---- Bank files. The load asks for a file until one fits (or the user cancels); the kinds are the window's
  // and All (programs, mixes and effects of one dump-all file).
  bool Load_BankFile(BankKind kind);
  bool Load_DroppedFile(const std::filesystem::path& path);
  bool Save_BankFile(BankKind kind);
  Bank loadTarget() const;  // the bank a file is loaded into

  // ---- MIDI menu.
  std::string receiveCaption(const std::string& tabCaption) const;
  std::string transmitCaption() const;
  bool transmitEnabled() const;
  void Receive();
  bool Transmit();

 private:
  bool refuse();
  void requestDelayed(Bytes request);
  void selectProgram(int slot);
  void selectMix(int slot);

  Session& session_;
  DumpKind kind_;
  Bank shownBank_;
  int selectedSlot_ = -1;
  SingleTimer guard_;
  FileFolders folders_;
};

}  // namespace pw
