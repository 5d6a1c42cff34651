/*
 * Holds the dump-all image as three List records in lists_ (program, effects, mix), chosen by
 * indexOf, plus one global dump in global_. Loads read the whole file, check its length and parse
 * it completely before setList replaces any slots. setList rebuilds each list's display lines with
 * refreshLines. The dialog loads loop until a file is taken or the user cancels, and every refusal
 * is shown through refuse. Moves and copies from the bank windows edit slots in place. Saves build
 * a BankSaveList from image(), and sends pass image() to Session::Transmit_Bank. Receive_DumpAll
 * sets receiving_, which Receive_Finished consumes once the pool ends.
 */
#include "session/dump_all_manager.h"

#include <algorithm>

#include "core/files/bank_file.h"
#include "core/files/bank_save.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session/file_flows/save_flows.h"
#include "session/library_additions.h"
#include "session/session.h"

namespace pw {

namespace {

// Any other kind, Global included, maps to index 0, the program list.
std::size_t indexOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Effects: return 1;
    case DumpKind::Mix: return 2;
    default: return 0;
  }
}

// Every kind other than Effects and Mix, Global included, falls back to Programs.
BankKind bankKindOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Effects: return BankKind::Effects;
    case DumpKind::Mix: return BankKind::Mixes;
    default: return BankKind::Programs;
  }
}

int transmitWhatOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Effects: return TransmitDumpAllEffects;
    case DumpKind::Mix: return TransmitDumpAllMixes;
    default: return TransmitDumpAllPrograms;
  }
}

std::string listCaption(DumpKind kind) {
  switch (kind) {
    case DumpKind::Effects: return "Effect Bank";
    case DumpKind::Mix: return "Mix Bank";
    default: return "Program Bank";
  }
}

// Unlike the DM editor's dialog, this one sets a starting folder and leaves confirmOverwrite at
// its default.
FileDialogRequest openDialog(std::string title, std::vector<std::pair<std::string, std::string>> filters,
                             std::filesystem::path folder) {
  FileDialogRequest r;
  r.verb = FileDialogRequest::Verb::Open;
  r.title = std::move(title);
  r.filters = std::move(filters);
  r.folder = std::move(folder);
  return r;
}

const std::pair<std::string, std::string> AllFiles{"All files (*.*)", "*.*"};

}  // namespace

// Each text starts with a space because it is appended to the path. dropped changes only the
// Effects text.
std::string dumpAllBankRefusal(DumpKind kind, bool dropped) {
  switch (kind) {
    case DumpKind::Effects:
      return dropped ? " file does not contain QS Effects!" : " file does not contain QS Effects ";
    case DumpKind::Mix: return " file does not contain QS Mixes ";
    case DumpKind::Global: return " file does not contain QS Global Data ";
    default: return " file does not contain QS Programs ";
  }
}

// For example, 7 gives "07", 12 gives "12" and 127 gives "127".
std::string dumpAllSlotLabel(int slot) { return slot < 10 ? "0" + std::to_string(slot) : std::to_string(slot); }

DumpAllManager::DumpAllManager(Session& session) : session_(session) {}

DumpAllManager::List& DumpAllManager::listOf(DumpKind kind) { return lists_[indexOf(kind)]; }
const DumpAllManager::List& DumpAllManager::listOf(DumpKind kind) const { return lists_[indexOf(kind)]; }

BankSlots DumpAllManager::image() const {
  return {listOf(DumpKind::Program).slots, listOf(DumpKind::Effects).slots, listOf(DumpKind::Mix).slots};
}

// Counts lines rather than slots; refreshLines writes one line per slot, so both counts are equal.
bool DumpAllManager::bankComplete(DumpKind kind) const { return lines(kind).size() == bankSlotCount(kind); }

bool DumpAllManager::allComplete() const {
  return bankComplete(DumpKind::Program) && bankComplete(DumpKind::Effects) && bankComplete(DumpKind::Mix);
}

bool DumpAllManager::noneEmpty() const {
  return !lines(DumpKind::Program).empty() && !lines(DumpKind::Effects).empty() && !lines(DumpKind::Mix).empty();
}

void DumpAllManager::setList(DumpKind kind, std::vector<Bytes> slots, std::string file, Style style) {
  List& list = listOf(kind);
  list.slots = std::move(slots);
  list.file = std::move(file);
  list.style = style;
  // Always rebuilt, so lines and slots stay the same length.
  refreshLines(kind);
}

void DumpAllManager::refreshLines(DumpKind kind) {
  List& list = listOf(kind);
  list.lines.clear();
  for (std::size_t s = 0; s < list.slots.size(); ++s) {
    const int slot = static_cast<int>(s);
    const Bytes& item = list.slots[s];
    // Effects lines carry no name. From the user bank, slot 5 shows "05FX"; from a file, slot 0
    // shows "00" and slot 5 shows "05  ".
    if (kind == DumpKind::Effects) {
      list.lines.push_back(list.style == Style::FromUserBank ? dumpAllSlotLabel(slot) + "FX"
                           : slot == 0                       ? std::string("00")
                                                             : dumpAllSlotLabel(slot) + "  ");
      continue;
    }
    const std::string name = kind == DumpKind::Mix ? Mix_Name(item) : Program_Name(item);
    // Program and mix lines show the bare name when they come from the user bank, and "05  Name"
    // when they come from a file.
    list.lines.push_back(list.style == Style::FromUserBank ? name : dumpAllSlotLabel(slot) + "  " + name);
  }
}

// Always returns false, so callers can write "return refuse(...)".
bool DumpAllManager::refuse(const std::string& text) {
  session_.ui().Show_Message(text);
  return false;
}

std::optional<Bytes> DumpAllManager::readFile(const std::filesystem::path& path) {
  FileRead<Bytes> bytes = readWholeFile(path);
  if (!bytes) {
    refuse(bytes.reason);
    return std::nullopt;
  }
  return std::move(*bytes);
}

// ---- Loads.

bool DumpAllManager::loadDumpAll(const std::filesystem::path& path, const Bytes& bytes) {
  // Parsed whole before anything changes, so a refused file leaves all three lists and global_
  // untouched.
  FileRead<DumpAllContents> contents = parseDumpAll(bytes, path.string());
  if (!contents) return refuse(path.string() + NotDumpAllText.data() + "\r\n" + contents.reason);
  session_.ui().Set_Busy(true);
  // The folder is remembered only after a successful parse.
  folders_.bankFiles = path.parent_path();
  const std::string file = path.string();
  setList(DumpKind::Effects, std::move(contents->effects), file, Style::FromFile);
  setList(DumpKind::Mix, std::move(contents->mixes), file, Style::FromFile);
  setList(DumpKind::Program, std::move(contents->programs), file, Style::FromFile);
  // A dump-all load also replaces the image's global data.
  global_ = std::move(contents->global);
  session_.ui().Set_Busy(false);
  return true;
}

bool DumpAllManager::LoadTOLib(const std::filesystem::path& path) {
  const std::optional<Bytes> bytes = readFile(path);
  if (!bytes) return false;
  // The length is checked before parsing: a file one byte short of DumpAllLength is refused with
  // no reason line.
  if (bytes->size() != DumpAllLength) return refuse(path.string() + NotDumpAllText.data());
  return loadDumpAll(path, *bytes);
}

bool DumpAllManager::loadBlock(DumpKind kind, const std::filesystem::path& path, const Bytes& bytes) {
  // Checked whole before the list changes: a damaged record or a missing block refuses the file.
  FileRead<std::vector<Bytes>> block = readBankFileBlock(kind, bytes, path.string());
  if (!block) return refuse(path.string() + dumpAllBankRefusal(kind, false) + "\r\n" + block.reason);
  setList(kind, std::move(*block), path.string(), Style::FromFile);
  return true;
}

bool DumpAllManager::Drop_File(DumpKind list, const std::filesystem::path& path) {
  const std::optional<Bytes> bytes = readFile(path);
  if (!bytes) return false;
  // A file of dump-all length fills all three lists, whichever list it was dropped on. Otherwise
  // the length must match this list's block.
  if (bytes->size() == DumpAllLength) return loadDumpAll(path, *bytes);
  if (bytes->size() != bankBlockLength(list)) return refuse(path.string() + dumpAllBankRefusal(list, true));
  return loadBlock(list, path, *bytes);
}

bool DumpAllManager::PRE_LOAD_ALL(const std::filesystem::path& path) { return Drop_File(DumpKind::Program, path); }

bool DumpAllManager::Open_DumpAllFile() {
  const auto request = [this] {
    return openDialog("Load QS Dump-All Sysex File",
                      {{"QuadraSynth (*._qs)", "*._qs"}, {"QS Sysex (*.syx)", "*.syx"}, AllFiles}, folders_.bankFiles);
  };
  // Each pass opens the dialog again; a cancel ends the loop with false.
  while (const auto path = session_.ui().Choose_File(request())) {
    const std::optional<Bytes> bytes = readFile(*path);
    // readFile has already shown why the read failed.
    if (!bytes) continue;
    if (bytes->size() != DumpAllLength) {
      refuse(path->string() + NotDumpAllOpenText.data());
      continue;
    }
    if (loadDumpAll(*path, *bytes)) return true;
  }
  return false;
}

bool DumpAllManager::Load_BankFile(DumpKind kind) {
  struct Dialog {
    std::string title;
    std::pair<std::string, std::string> bankFilter;
    std::filesystem::path* folder;
  };
  // d.folder points at the folder field kept for this kind. It is updated once the file's length
  // passes, before parsing, so a file that then fails to parse still leaves its folder remembered.
  const Dialog d = kind == DumpKind::Effects
                       ? Dialog{"Load Effect Bank File", {"QS Effect Banks(*.bfx)", "*.bfx"}, &folders_.effectsBanks}
                   : kind == DumpKind::Mix
                       ? Dialog{"Load Mix Bank File", {"QS Mix Banks(*.qbm)", "*.qbm"}, &folders_.mixBanks}
                       : Dialog{"Load Program Bank File", {"QS Program Banks(*.qbp)", "*.qbp"}, &folders_.bankFiles};
  while (const auto path = session_.ui().Choose_File(
             openDialog(d.title, {d.bankFilter, {"Sysex (*.syx)", "*.syx"}, AllFiles}, *d.folder))) {
    const std::optional<Bytes> bytes = readFile(*path);
    if (!bytes) continue;
    // A dump-all file is accepted too and goes to loadBlock, which takes this kind's block out of
    // it.
    if (bytes->size() != bankBlockLength(kind) && bytes->size() != DumpAllLength) {
      refuse(path->string() + dumpAllBankRefusal(kind, false));
      continue;
    }
    *d.folder = path->parent_path();
    if (loadBlock(kind, *path, *bytes)) return true;
  }
  return false;
}

bool DumpAllManager::Load_Global_Data() {
  while (const auto path = session_.ui().Choose_File(openDialog(
             "Load QS Global Data From File", {{"QS Global Data (*.syx)", "*.syx"}, AllFiles}, folders_.bankFiles))) {
    const std::optional<Bytes> bytes = readFile(*path);
    if (!bytes) continue;
    if (bytes->size() != GlobalDumpLength && bytes->size() != DumpAllLength) {
      refuse(path->string() + dumpAllBankRefusal(DumpKind::Global, false));
      continue;
    }
    FileRead<std::vector<Bytes>> block = readBlock(*bytes, DumpKind::Global, path->string());
    // A parse that succeeds but yields no record is refused as well. Only the first record is
    // kept.
    if (!block || block->empty()) {
      refuse(path->string() + dumpAllBankRefusal(DumpKind::Global, false) + "\r\n" + block.reason);
      continue;
    }
    global_ = std::move(block->front());
    return true;
  }
  return false;
}

void DumpAllManager::Load_FromUserBank(DumpKind kind) {
  BankTables& banks = session_.banks();
  // The cache is opened first so that the user bank's slots can be read. The list's file name
  // becomes empty.
  session_.Open_BankCache(UserBank);
  const std::span<const Bytes> user = banks.slots(UserBank).of(kind);
  setList(kind, std::vector<Bytes>(user.begin(), user.end()), {}, Style::FromUserBank);
}

void DumpAllManager::Load_FromUserBanks() {
  Load_FromUserBank(DumpKind::Program);
  Load_FromUserBank(DumpKind::Effects);
  Load_FromUserBank(DumpKind::Mix);
}

// ---- Moving items.

bool DumpAllManager::Move_Slots(DumpKind kind, const std::vector<int>& slots, int target) {
  List& list = listOf(kind);
  const int count = static_cast<int>(list.slots.size());
  std::vector<int> moved;
  for (const int s : slots)
    if (s >= 0 && s < count && std::find(moved.begin(), moved.end(), s) == moved.end()) moved.push_back(s);
  if (moved.empty()) return false;
  if (target < 0 || target > count) target = count;
  std::vector<Bytes> kept;
  std::vector<Bytes> taken;
  int insertAt = 0;
  for (int s = 0; s < count; ++s) {
    if (s == target) insertAt = static_cast<int>(kept.size());
    if (std::find(moved.begin(), moved.end(), s) != moved.end())
      taken.push_back(list.slots[static_cast<std::size_t>(s)]);
    else
      kept.push_back(list.slots[static_cast<std::size_t>(s)]);
  }
  // The loop never reaches s == count, so a drop at the end is placed here.
  if (target == count) insertAt = static_cast<int>(kept.size());
  kept.insert(kept.begin() + insertAt, taken.begin(), taken.end());
  list.slots = std::move(kept);
  refreshLines(kind);
  return true;
}

bool DumpAllManager::Copy_FromBank(DumpKind listKind, DumpKind itemKind, Bank bank, const std::vector<int>& slots,
                                   int target) {
  const std::string caption = listCaption(listKind);
  if (itemKind != listKind)
    return refuse("The " + caption + " list takes only " + std::string(dumpKindName(listKind)) + " items, not " +
                  std::string(dumpKindName(itemKind)) + " items.");
  List& list = listOf(listKind);
  if (list.slots.empty()) return refuse("The " + caption + " list is empty: load a bank into it first.");
  if (slots.empty()) return false;
  const int count = static_cast<int>(list.slots.size());
  // A negative target starts the copy at slot 0. Copied items overwrite slots; they are not
  // inserted.
  const int first = target < 0 ? 0 : target;
  // For example, with a 128-slot list, three items from slot 126 need 129 slots and are refused.
  if (first + static_cast<int>(slots.size()) > count)
    return refuse("The " + caption + " list has no room for " + std::to_string(slots.size()) + " items from slot " +
                  dumpAllSlotLabel(first) + ": it ends at slot " + dumpAllSlotLabel(count - 1) + ".");
  session_.Open_BankCache(bank);
  const std::span<const Bytes> source = session_.banks().slots(bank).of(itemKind);
  std::vector<Bytes> items;
  for (const int s : slots) {
    const Bytes empty;
    // A source index out of range yields empty bytes, which whyNotDumpOfKind judges like any other
    // item.
    const Bytes& item =
        s >= 0 && static_cast<std::size_t>(s) < source.size() ? source[static_cast<std::size_t>(s)] : empty;
    if (auto why = whyNotDumpOfKind(itemKind, item))
      return refuse("Slot " + dumpAllSlotLabel(s) + " of bank " + to_string(bank) + " is not taken: " + *why);
    items.push_back(item);
  }
  // Writing starts only after every item has passed, so one refused item leaves the list
  // unchanged.
  for (std::size_t i = 0; i < items.size(); ++i) list.slots[static_cast<std::size_t>(first) + i] = items[i];
  refreshLines(listKind);
  return true;
}

// ---- Saving and sending.

bool DumpAllManager::Save_DumpAllFile() {
  FileRead<BankSaveList> list = Build_BankSaveList(session_.ui(), BankKind::All, image(), std::nullopt);
  if (!list) return false;
  // The global data is taken from, in order: the image's own dump, the session's GlobalBuffer, or
  // a file the user picks. Each must be exactly GlobalDumpLength, and the result is empty if all
  // three fail.
  const auto obtainGlobal = [this]() -> Bytes {
    // The image's own global data first: saving a loaded dump-all file gives back the global data it came with.
    if (global_.size() == GlobalDumpLength) return global_;
    if (session_.state().GlobalBuffer.size() == GlobalDumpLength) return session_.state().GlobalBuffer;
    if (Load_Global_Data()) return global_;
    return {};
  };
  return pw::Save_DumpAllFile(session_.ui(), folders_, *list, obtainGlobal).saved();
}

bool DumpAllManager::Save_Bank(DumpKind kind) {
  FileRead<BankSaveList> list = Build_BankSaveList(session_.ui(), bankKindOf(kind), image(), std::nullopt);
  if (!list) return false;
  const std::vector<Bytes>& items = kind == DumpKind::Effects ? list->effects
                                    : kind == DumpKind::Mix   ? list->mixes
                                                              : list->programs;
  const SaveOutcome outcome = Save_ItemsFile(session_.ui(), folders_, kind, {}, FirstFilter::Bank, items);
  // The file is added to the library list after saving; that call's result is ignored.
  if (outcome.saved()) (void)Add_ToLibraryList(session_, libraryKindOf(kind), outcome.path);
  return outcome.saved();
}

bool DumpAllManager::Send_DumpAll() {
  const BankSlots slots = image();
  return session_.Transmit_Bank(TransmitDumpAll, UserBank, &slots);
}

bool DumpAllManager::Send_Bank(DumpKind kind) {
  const BankSlots slots = image();
  return session_.Transmit_Bank(transmitWhatOf(kind), UserBank, &slots);
}

void DumpAllManager::Receive_DumpAll() {
  receiving_ = true;
  session_.Receive_Bank(ReceiveAllBanks, UserBank);
}

bool DumpAllManager::Receive_Finished() {
  if (!receiving_) return false;
  // Cleared whatever happens next. If the pool did not complete, the lists stay as they were and
  // the result is false.
  receiving_ = false;
  if (!session_.pool().PoolComplete) return false;
  Load_FromUserBanks();
  return true;
}

}  // namespace pw
