/*
 * Implements the bank select windows' rules on top of the session. Free helpers build the tab list
 * and the effects labels. BankSelect reads rows for the shown bank from the session's bank tables,
 * sends bank select, program change and mix parameter edits, and passes clipboard, rename, file
 * and bank receive and transmit commands to the session. shownBank_ is the state most methods
 * read: Show_Bank and Select_Slot set it, and rows, pasting, renaming, receiving and transmitting
 * all act on it. selectedSlot_ is set before the checks of several commands, so a refused command
 * still moves it.
 */
#include "session/bank_select.h"

#include "core/effects/effects_record.h"
#include "core/files/bank_file.h"
#include "core/files/bank_save.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/sound_wave_texts.h"
#include "core/program/value_lists.h"
#include "core/util/text.h"
#include "session/file_flows/save_flows.h"
#include "session/library_additions.h"
#include "session/session.h"

namespace pw {

namespace {

// bankTabs cuts program and mix tab lists to this length for every model numbered 2 or higher.
constexpr int SmallModelTabs = 13;  // user, four presets, eight cards

// A slot outside the label table, negative or too large, gets an empty string, so a mix channel
// with an out-of-range program still gets a cell.
std::string slotLabel(int slot) {
  const Labels labels = ThreeDigitNumbers();
  return slot >= 0 && static_cast<std::size_t>(slot) < labels.size()
             ? std::string(labels[static_cast<std::size_t>(slot)])
             : std::string();
}

// Pads with blanks or cuts to exactly `length` characters: "Bass" with 10 gains six blanks, and a
// 12-character name with 10 loses its last two.
std::string fitName(std::string name, std::size_t length) {
  name.resize(length, ' ');
  return name;
}

// Every kind other than Mix reads as "Programs"; its one caller, Begin_Rename, has already refused
// effects by then.
std::string kindWord(DumpKind kind) { return kind == DumpKind::Mix ? "Mixes" : "Programs"; }

// Maps a window's dump kind to a bank-file kind; any kind other than Mix and Effects maps to
// Programs.
BankKind bankKindOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return BankKind::Mixes;
    case DumpKind::Effects: return BankKind::Effects;
    default: return BankKind::Programs;
  }
}

}  // namespace

std::vector<BankTab> bankTabs(DumpKind kind, int qsModel) {
  std::vector<BankTab> tabs{
      {Bank(0), "User Bn", "User Bank - Click to Display"},
      {Bank(1), "Preset 1", "Preset 1 Bank - Click to Display"},
      {Bank(2), "Preset 2", "Preset 2 Bank - Click to Display"},
      {Bank(3), "Preset 3", "Preset 3 Bank - Click to Display"},
      {Bank(4), "Gen Midi", "General Midi Bank- Click to Display"},
  };
  // Card captions: effects number the cards from 1 ("Card Bn.9" for the ninth), while the other
  // kinds use A for the first eight cards and B after, numbered 1 to 8 within each letter, so the
  // ninth card reads "Card B1". Only the first four cards get a tool tip.
  for (int card = 0; card < BankCount - FirstCardBank; ++card) {
    const Bank bank(FirstCardBank + card);
    const std::string caption = kind == DumpKind::Effects
                                    ? "Card Bn." + std::to_string(card + 1)
                                    : std::string("Card ") + (card < 8 ? 'A' : 'B') + std::to_string(card % 8 + 1);
    const std::string tip = card < 4 ? "Card Bank " + std::to_string(card + 1) + "- Click to Display" : std::string();
    tabs.push_back({bank, caption, tip});
  }
  // The effects window keeps the full list on every model.
  if (kind == DumpKind::Effects) return tabs;
  // Keeps the user, three preset and General MIDI tabs plus the first eight cards.
  if (qsModel >= 2) tabs.resize(SmallModelTabs);
  // Only the caption and tip of index 4 change; it still shows Bank(4).
  if (qsModel == 3 || qsModel == 4) tabs[4] = {Bank(4), "Preset 4", "Preset 4 Bank - Click to Display"};
  return tabs;
}

// Any length other than one full effects dump gives an empty label, so empty slots show nothing.
// Configurations 0 to 4 are named; any other value, for example 7, shows " - 7 -".
std::string effectsSlotLabel(ByteView effects) {
  if (effects.size() != EffectsDumpLength) return {};
  const int config = effectsConfigOf(effects);
  if (config >= 0 && config <= 4) return Effects_ConfigName(effects, false);
  return " - " + std::to_string(config) + " -";
}

BankSelect::BankSelect(Session& session, DumpKind kind) : session_(session), kind_(kind), guard_(session.scheduler()) {}

int BankSelect::slotCount() const { return kind_ == DumpKind::Mix ? MixesPerBank : ProgramsPerBank; }

// An invalid bank returns before shownBank_ changes, so the window keeps its previous bank.
void BankSelect::Show_Bank(Bank bank, bool sendSelect) {
  if (!bank.isValid()) return;
  shownBank_ = bank;
  // A cache that cannot be written still fills the tables; the rows show them all the same.
  session_.Open_BankCache(bank);
  if (!sendSelect) return;
  AppState& state = session_.state();
  const int channel = state.CurrentChannel;
  switch (kind_) {
    case DumpKind::Program:
      // In Mix mode the channel's bank goes out as a mix parameter edit and ChannelBank is left as
      // it is; only Program mode records it and sends a bank select.
      if (state.mixMode()) {
        session_.Send_MixParam(channel, MixParam::Bank, bank.number());
      } else {
        state.ChannelBank[static_cast<std::size_t>(channel)] = bank;
        session_.Send_BankSelect(bank);
      }
      break;
    // Mixes send a bank select without touching AppState; effects fall through and send nothing.
    case DumpKind::Mix: session_.Send_BankSelect(bank); break;
    default: break;
  }
}

// Picks the table by the window's kind; Program and any other kind read the program table.
const Bytes& BankSelect::itemOf(Bank bank, int slot) const {
  BankTables& banks = session_.banks();
  switch (kind_) {
    case DumpKind::Mix: return banks.BankMixes(slot, bank);
    case DumpKind::Effects: return banks.BankEffects(slot, bank);
    default: return banks.BankPrograms(slot, bank);
  }
}

const Bytes& BankSelect::item(int slot) const { return itemOf(shownBank_, slot); }

// A slot counts as filled only when its stored bytes are exactly one dump of the window's kind; an
// empty or short entry reads as empty.
bool BankSelect::holdsItem(int slot) const { return item(slot).size() == dumpLength(kind_); }

std::string BankSelect::nameOf(Bank bank, int slot) const {
  BankTables& banks = session_.banks();
  switch (kind_) {
    case DumpKind::Mix: return banks.BankMixNames(slot, bank);
    case DumpKind::Effects: return "FX - " + banks.BankProgramNames(slot, bank);
    default: return banks.BankProgramNames(slot, bank);
  }
}

std::string BankSelect::name(int slot) const { return nameOf(shownBank_, slot); }

std::string BankSelect::bankLabel(Bank bank) const { return session_.models().bankLabel(bank); }

// Programs give one cell per wave text and effects a single label cell. Mixes give one cell per
// channel, bank label, ':' and program label.
std::vector<std::string> BankSelect::details(int slot, bool withNames) const {
  const Bytes& stored = item(slot);
  switch (kind_) {
    case DumpKind::Program: {
      const auto waves = Sound_WaveTexts(stored, session_.models());
      return {waves.begin(), waves.end()};
    }
    case DumpKind::Effects: return {effectsSlotLabel(stored)};
    case DumpKind::Mix: {
      std::vector<std::string> cells(MixChannelCount);
      // A slot without a full mix still yields MixChannelCount empty cells, so the row keeps its
      // column count.
      if (stored.size() != MixDumpLength) return cells;
      MixRecord mix;
      Decode_Mix(stored, mix);
      for (int channel = 0; channel < MixChannelCount; ++channel) {
        const MixChannelRow& row = mix.Channels[static_cast<std::size_t>(channel)];
        const Bank bank = row.bank();
        const int program = row[MixParam::Program];
        std::string text = bankLabel(bank) + ":" + slotLabel(program);
        if (withNames) text += " " + session_.banks().BankProgramNames(program, bank);
        cells[static_cast<std::size_t>(channel)] = text;
      }
      return cells;
    }
    default: return {};
  }
}

// ---- Picking what the instrument plays.

void BankSelect::requestDelayed(Bytes request) {
  // ReceiveToPool is cleared before the request is queued, so it is already false when the reply
  // can arrive ReceiveDelay later.
  session_.state().Link.ReceiveToPool = false;
  session_.link().SendSysExDelayed(std::move(request), ReceiveDelay);
}

// An invalid bank or a slot outside 0..slotCount()-1 changes nothing. Past that check, shownBank_
// and selectedSlot_ move even when the guard then returns false.
bool BankSelect::Select_Slot(Bank bank, int slot) {
  if (!bank.isValid() || slot < 0 || slot >= slotCount()) return false;
  shownBank_ = bank;
  selectedSlot_ = slot;
  if (kind_ == DumpKind::Effects) return true;  // effects are sent from their audition cell only
  // The guard's callback does nothing; only its running matters. While it runs, selections return
  // false, so each RepeatGuard period passes at most one selection to the instrument.
  if (guard_.isActive()) return false;
  guard_.startOneShot(RepeatGuard, [] {});
  // The request of an earlier selection that has not gone out yet is replaced by this one's. A bank receive's
  // pending request is left alone.
  if (session_.pool().PoolKind == PoolIdle) session_.link().CancelDelayedSend();
  if (kind_ == DumpKind::Program) {
    selectProgram(slot);
  } else {
    selectMix(slot);
  }
  return true;
}

// The current channel's bank and program are recorded first, in both modes.
void BankSelect::selectProgram(int slot) {
  AppState& state = session_.state();
  const std::size_t channel = static_cast<std::size_t>(state.CurrentChannel);
  state.ChannelBank[channel] = shownBank_;
  state.ChannelProgramNumber[channel] = slot;
  if (state.mixMode()) {
    // The channel's bank and program are mix parameters: the instrument takes them as edits, not as a program
    // change.
    session_.Send_MixParam(state.CurrentChannel, MixParam::Bank, shownBank_.number());
    session_.Send_MixParam(state.CurrentChannel, MixParam::Program, slot);
    // Mix mode requests no data from the instrument: the name comes from the bank tables and
    // listeners learn of it through ProgramNamesChanged.
    state.ProgramNames[channel] = name(slot);
    session_.notify(CoreEvent::ProgramNamesChanged);
    return;
  }
  session_.Send_BankSelect(shownBank_);
  session_.Send_ProgramChange(slot);
  // Program mode sends bank select and program change, then queues the edit-program request to go
  // out ReceiveDelay later.
  requestDelayed(editProgramRequest(0));
}

void BankSelect::selectMix(int slot) {
  AppState& state = session_.state();
  session_.Send_BankSelect(shownBank_);
  session_.Send_ProgramChange(slot);
  state.MixBank = shownBank_;
  state.MixNumber = slot;
  // A user-bank mix is requested by its own slot number; any other bank requests
  // MixEditBufferNumber.
  requestDelayed(mixRequest(shownBank_ == UserBank ? slot : MixEditBufferNumber));
}

// selectedSlot_ moves even when refused. A window of another kind or a slot without a full effects
// dump is refused; otherwise the effects bank and number are recorded and the stored message is
// loaded into the edit buffer.
bool BankSelect::Send_Effects(int slot) {
  selectedSlot_ = slot;
  if (kind_ != DumpKind::Effects || !holdsItem(slot)) return refuse();
  AppState& state = session_.state();
  state.EffectsBank = shownBank_;
  state.EffectsNumber = slot;
  session_.Load_IntoEditBuffer(item(slot));
  session_.status(" Send FX " + std::to_string(slot) + " to QS");
  return true;
}

// ---- Edit commands.

bool BankSelect::refuse() {
  session_.ui().Beep();
  session_.status(" !");
  return false;
}

bool BankSelect::Copy(int slot) {
  // Negative slots are refused before holdsItem reads the tables. Effects are described by their
  // configuration label, the other kinds by name.
  if (slot < 0 || !holdsItem(slot)) return refuse();
  const std::string description = kind_ == DumpKind::Effects ? effectsSlotLabel(item(slot)) : name(slot);
  return session_.Copy_ToClipboard(kind_, item(slot), description, true);
}

bool BankSelect::canPaste() const { return session_.clipboards().of(kind_).hasEntry; }

// Writes go only to the user bank, only for programs and mixes, and need a selected slot.
bool BankSelect::canPasteWrite() const {
  return kind_ != DumpKind::Effects && canPaste() && shownBank_ == UserBank && selectedSlot_ >= 0;
}

bool BankSelect::Paste() {
  if (!canPaste()) return refuse();
  if (session_.state().offLine()) {
    // Nothing can reach the edit buffer OFF-LINE: programs and mixes go into the user slot instead.
    if (kind_ == DumpKind::Effects) return refuse();
    // Writes into the last selected slot; with no slot selected (-1), canPasteWrite refuses it.
    return PasteWrite(selectedSlot_);
  }
  session_.Paste_FromClipboard(kind_);
  return true;
}

bool BankSelect::PasteWrite(int slot) {
  selectedSlot_ = slot;
  // selectedSlot_ is set first, so canPasteWrite tests the requested slot. On success the current
  // channel's program number (programs) or MixNumber (mixes) points at the slot before the session
  // writes the clipboard item there.
  if (!canPasteWrite() || slot < 0 || slot >= slotCount()) return refuse();
  AppState& state = session_.state();
  if (kind_ == DumpKind::Program) {
    state.ChannelProgramNumber[static_cast<std::size_t>(state.CurrentChannel)] = slot;
  } else {
    state.MixNumber = slot;
  }
  session_.PasteWrite_FromClipboard(kind_, slot);
  return true;
}

bool BankSelect::Begin_Rename(int slot) {
  selectedSlot_ = slot;
  // Refused for effects, for any bank but the user bank and for empty slots. Already OFF-LINE
  // returns true at once; ON-LINE asks, and only a yes switches to OFF-LINE.
  if (kind_ == DumpKind::Effects || shownBank_ != UserBank || slot < 0 || !holdsItem(slot)) return refuse();
  if (session_.state().offLine()) return true;
  const std::string question = "Renaming " + kindWord(kind_) +
                               " in this window can be done only in OFF-LINE mode. You can send modified bank data "
                               "later to QS." +
                               NEWLINE + "Switch to OFF-LINE mode now?";
  if (!session_.Ask(question)) return false;
  session_.Set_OnLine(false);
  return true;
}

std::string BankSelect::Rename_Text(int slot) const { return withoutTrailingSpaces(name(slot)); }

void BankSelect::Commit_Rename(int slot, const std::string& text) {
  // The same conditions as Begin_Rename, but failure returns without a beep. The work is done on a
  // copy of the stored message.
  if (kind_ == DumpKind::Effects || shownBank_ != UserBank || slot < 0 || !holdsItem(slot)) return;
  AppState& state = session_.state();
  Bytes message = item(slot);
  if (kind_ == DumpKind::Program) {
    // Padded or cut to ProgramNameLength, so Rename_Program always receives a name of fixed
    // length.
    const std::string newName = fitName(text, ProgramNameLength);
    Rename_Program(newName, message);
    session_.currentProgramBuffer() = message;
    session_.Load_Program();
    // The renamed copy is always loaded as the current program; only OFF-LINE is the user bank
    // slot written as well.
    if (state.offLine()) session_.Store_BankProgram(UserBank, slot, newName);
    return;
  }
  const std::string newName = fitName(text, MixNameLength);
  Rename_Mix(newName, message);
  state.MixBuffer = message;
  session_.Load_Mix();
  // Mixes are written through the tables directly and the session is told the slot's new name;
  // ON-LINE only the mix buffer changes.
  if (state.offLine()) {
    (void)session_.banks().storeAndUpdateCache(DumpKind::Mix, UserBank, slot, message);
    session_.bankChanged(DumpKind::Mix, UserBank, slot, newName);
  }
}

// ---- Mix channels.

bool BankSelect::Assign_ChannelProgram(int slot, int channel, int target) {
  // Both the source channel and the target channel must lie in 0..MixChannelCount-1.
  if (kind_ != DumpKind::Mix || !holdsItem(slot) || channel < 0 || channel >= MixChannelCount || target < 0 ||
      target >= MixChannelCount)
    return refuse();
  // Only the one channel is decoded from the unpacked stored mix.
  const MixChannelRow row = Decode_MixChannel(Unpack_MixBytes(item(slot)), channel);
  // The Bank edit goes out before the Program edit, the same order selectProgram uses in Mix mode.
  session_.Send_MixParam(target, MixParam::Bank, row[MixParam::Bank]);
  session_.Send_MixParam(target, MixParam::Program, row[MixParam::Program]);
  AppState& state = session_.state();
  const Bank bank = row.bank();
  // The target channel's AppState mirrors the sent values, with the name read from the bank
  // tables.
  state.ChannelBank[static_cast<std::size_t>(target)] = bank;
  state.ChannelProgramNumber[static_cast<std::size_t>(target)] = row[MixParam::Program];
  state.ProgramNames[static_cast<std::size_t>(target)] =
      session_.banks().BankProgramNames(row[MixParam::Program], bank);
  session_.notify(CoreEvent::ProgramNamesChanged);
  return true;
}

bool BankSelect::Copy_MixChannel(int slot, int channel, std::optional<int> target) {
  if (kind_ != DumpKind::Mix || !holdsItem(slot)) return refuse();
  // A copy the session fails returns false without a beep; with a target, the paste's result is
  // returned instead.
  if (!session_.Copy_BankMixChannel(item(slot), channel)) return false;
  if (target) return Paste_MixChannel(*target);
  return true;
}

bool BankSelect::holdsCopiedChannel() const { return session_.mix().ClipboardHoldsChannel; }

bool BankSelect::Paste_MixChannel(int target) {
  if (kind_ != DumpKind::Mix || !holdsCopiedChannel()) return refuse();
  session_.Send_MixChannel(target);
  return true;
}

bool BankSelect::Offer_Receive(int slot, const std::string& tabCaption) {
  // A filled slot needs no offer: false with no message. A negative slot counts as empty.
  if (slot >= 0 && holdsItem(slot)) return false;
  const AppState& state = session_.state();
  switch (kind_) {
    case DumpKind::Program:
      // Programs and effects in Mix mode or in the user bank only get a message. A program request
      // is also held back while the repeat guard runs.
      if (state.mixMode() || shownBank_ == UserBank) {
        session_.ui().Show_Message("No Program data - In Program Mode, use Receive Program Bank from QS");
        return false;
      }
      if (guard_.isActive() || !session_.Ask("No " + tabCaption + " Program bank data - Request Program Bank from QS?"))
        return false;
      break;
    case DumpKind::Mix:
      if (!session_.Ask("No " + tabCaption + " MIX bank data - Request MIX Bank from QS?")) return false;
      break;
    default:
      if (state.mixMode() || shownBank_ == UserBank) {
        session_.ui().Show_Message("No Effect data - In Program Mode, use Receive FX Bank from QS");
        return false;
      }
      if (!session_.Ask("No Effect data - Request FX Bank from QS?")) return false;
      break;
  }
  Receive();
  return true;
}

// ---- Bank files.

Bank BankSelect::loadTarget() const {
  // Programs load into the current channel's bank, mixes into the current mix bank, effects into
  // the shown bank.
  const AppState& state = session_.state();
  switch (kind_) {
    case DumpKind::Program: return state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)];
    case DumpKind::Mix: return state.MixBank;
    default: return shownBank_;
  }
}

namespace {

// Anything other than Mixes, Effects and All loads as a program bank.
FileStatus loadBank(BankTables& banks, BankKind kind, const std::filesystem::path& path, Bank bank) {
  switch (kind) {
    case BankKind::Mixes: return Load_MixBankFile(banks, path, bank);
    case BankKind::Effects: return Load_EffectsBankFile(banks, path, bank);
    case BankKind::All: return Load_AllBanksFile(banks, path, bank);
    default: return Load_ProgramBankFile(banks, path, bank);
  }
}

}  // namespace

bool BankSelect::Load_BankFile(BankKind kind) {
  UserInterface& ui = session_.ui();
  const Bank bank = loadTarget();
  std::optional<std::filesystem::path> path;
  for (;;) {
    path = ui.Choose_File(bankFileDialog("Load", kind));
    if (!path) return false;
    // A file that fails Check_BankFile reopens the dialog; a cancel ends the loop with false.
    if (Check_BankFile(ui, kind, *path, bank)) break;
    // No file can go into a preset bank: asking for another one would never end.
    if (bank.isPreset()) return false;
  }
  // The load can still fail after the check; its reason is shown and bankChanged is not called.
  if (const FileStatus loaded = loadBank(session_.banks(), kind, *path, bank); !loaded) {
    ui.Show_Message(loaded.reason);
    return false;
  }
  // A dump-all load shows a message for all banks, and its status line uses the effects-bank
  // wording.
  if (kind == BankKind::All) {
    ui.Show_Message(loadedAllBanksMessage(bank));
    session_.status(loadedBankStatus(BankKind::Effects, *path));
  } else {
    session_.status(loadedBankStatus(kind, *path));
  }
  // Slot -1 with no name reports the whole bank as changed.
  session_.bankChanged(kind_, bank, -1, {});
  return true;
}

bool BankSelect::Load_DroppedFile(const std::filesystem::path& path) {
  const BankKind kind = bankKindOf(kind_);
  std::error_code error;
  const auto length = std::filesystem::file_size(path, error);
  // No dialog and no check: a file whose size cannot be read, or whose size is not a bank file of
  // the window's kind, is ignored without a message. All is never chosen for a dropped file.
  if (error || !isBankFileLength(kind, length)) return false;
  const Bank bank = loadTarget();
  if (const FileStatus loaded = loadBank(session_.banks(), kind, path, bank); !loaded) {
    session_.ui().Show_Message(loaded.reason);
    return false;
  }
  const std::string text = kind_ == DumpKind::Program ? " Loaded Program Bank from - "
                           : kind_ == DumpKind::Mix   ? " Loaded Mix Bank from - "
                                                      : " Loaded FX Bank from - ";
  session_.status(path.string() + text);
  session_.bankChanged(kind_, bank, -1, {});
  return true;
}

bool BankSelect::Save_BankFile(BankKind kind) {
  UserInterface& ui = session_.ui();
  BankTables& banks = session_.banks();
  // The shown bank's cache is opened before its slots are read; a refused list returns false.
  session_.Open_BankCache(shownBank_);
  const FileRead<BankSaveList> list = Build_BankSaveList(ui, kind, banks.slots(shownBank_), shownBank_);
  if (!list) return false;
  SaveOutcome outcome;
  switch (kind) {
    case BankKind::Mixes: outcome = Save_MixesFile(ui, folders_, {}, FirstFilter::Bank, list->mixes); break;
    case BankKind::Effects: outcome = Save_EffectsFile(ui, folders_, {}, FirstFilter::Bank, list->effects); break;
    case BankKind::All:
      // The global buffer is read through a callback at the moment the dump-all save asks for it.
      outcome = Save_DumpAllFile(ui, folders_, *list, [this] { return session_.state().GlobalBuffer; });
      break;
    default: outcome = Save_ProgramsFile(ui, folders_, {}, FirstFilter::Bank, list->programs); break;
  }
  // A saved bank is listed in its library; a dump-all file belongs to no one library.
  if (outcome.saved() && kind != BankKind::All)
    (void)Add_ToLibraryList(session_, libraryKindOf(dumpKindOfBank(kind)), outcome.path);
  return outcome.saved();
}

// ---- MIDI menu.

std::string BankSelect::receiveCaption(const std::string& tabCaption) const {
  // Only effects get their own wording; mix windows use the program caption.
  return (kind_ == DumpKind::Effects ? "&Receive Effect " : "&Receive Program ") + tabCaption + " Bank";
}

std::string BankSelect::transmitCaption() const {
  return kind_ == DumpKind::Mix ? "Transmit USER MIX Bank" : "&Transmit USER Program Bank";
}

// Follows the bank that selections use: the current channel's bank for programs, MixBank for
// mixes, the shown bank for effects.
bool BankSelect::transmitEnabled() const {
  const AppState& state = session_.state();
  switch (kind_) {
    case DumpKind::Program: return state.ChannelBank[static_cast<std::size_t>(state.CurrentChannel)] == UserBank;
    case DumpKind::Mix: return state.MixBank == UserBank;
    default: return shownBank_ == UserBank;
  }
}

void BankSelect::Receive() {
  switch (kind_) {
    case DumpKind::Mix: session_.Receive_Bank(ReceiveMixes, shownBank_); break;
    case DumpKind::Effects:
      // In Mix mode effects can receive only the user bank; any other bank gets a message and no
      // receive.
      if (session_.state().mixMode() && shownBank_ != UserBank) {
        session_.ui().Show_Message("To receive FX banks other than USER: switch to PROGRAM MODE!");
        return;
      }
      session_.Receive_Bank(ReceiveEffects, shownBank_);
      break;
    default: session_.Receive_Bank(ReceivePrograms, shownBank_); break;
  }
}

bool BankSelect::Transmit() {
  // Needs both transmitEnabled and a shown user bank; only the user bank is ever transmitted.
  if (!transmitEnabled() || shownBank_ != UserBank) return refuse();
  const int what = kind_ == DumpKind::Mix       ? TransmitMixes
                   : kind_ == DumpKind::Effects ? TransmitEffects
                                                : TransmitPrograms;
  return session_.Transmit_Bank(what, UserBank);
}

}  // namespace pw
