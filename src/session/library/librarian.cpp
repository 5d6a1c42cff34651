/*
 * Serves one kind of library window: the list of library files, read and written through the
 * session, the items of the file being shown, and the unsaved-work, clipboard, undo and
 * bank-receive flows around them. Open and Close load and store the file list, and Select_File
 * reads a file into items_ and clears the history. Each edit of items_ other than Undo and Redo
 * calls remember() first and sets modified_, and Keep_UnsavedWork guards every step that throws
 * items_ away. Receive_UserBank starts a bank request that a later Bank_Received turns into a new
 * list from the session's bank tables.
 */
#include "session/library/librarian.h"

#include <algorithm>
#include <map>

#include "core/files/content_key.h"
#include "core/files/file_kinds.h"
#include "core/files/library_items.h"
#include "core/mix/mix_fields.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/program/sound_wave_texts.h"
#include "core/util/text.h"
#include "session/bank_select.h"
#include "session/file_flows/save_flows.h"
#include "session/session.h"

namespace pw {

namespace {

// What the Add dialog of each kind offers.
FileDialogRequest addDialog(LibraryKind kind, const FileFolders& folders) {
  FileDialogRequest request;
  request.verb = FileDialogRequest::Verb::Open;
  // Every kind opens in the folder the last added file came from.
  request.folder = folders.libraryFiles;
  switch (kind) {
    case LibraryKind::Programs:
      request.title = "Load Program(s) File";
      // Single-program files have their own filter but are left out of the combined first one;
      // Mixes do the same with single mixes.
      request.filters = {{"All Program Files (*.qlp;*.qbp;*.syx)", "*.qlp;*.qbp;*.syx"},
                         {"Programs Library (*.qlp)", "*.qlp"},
                         {"Program Bank (*.qbp)", "*.qbp"},
                         {"Single Program(*.qsp)", "*.qsp"},
                         {"Sysex (*.syx)", "*.syx"},
                         {"All files (*.*)", "*.*"}};
      break;
    case LibraryKind::Mixes:
      request.title = "Load Mix(s) File";
      request.filters = {{"All Mix Files (*.qlm;*.qbm;*.syx)", "*.qlm;*.qbm;*.syx"},
                         {"Mix Library (*.qlm)", "*.qlm"},
                         {"Mix Bank (*.qbm)", "*.qbm"},
                         {"Single Mix(*.qsm)", "*.qsm"},
                         {"Sysex (*.syx)", "*.syx"},
                         {"All files (*.*)", "*.*"}};
      break;
    case LibraryKind::Effects:
      request.title = "Load Effect(s) File";
      request.filters = {{"All QS Effect Files (*.lfx;*.bfx;*.syx)", "*.lfx;*.bfx;*.syx"},
                         {"Effect Library (*.lfx)", "*.lfx"},
                         {"Effect Bank (*.bfx)", "*.bfx"},
                         {"Sysex (*.syx)", "*.syx"},
                         {"All files (*.*)", "*.*"}};
      break;
    case LibraryKind::Sounds:
      request.title = "Load QS Sound File";
      // Sound files get a single filter and no All files choice.
      request.filters = {{"QS Sound Files (*.qls)", "*.qls"}};
      break;
  }
  return request;
}

std::string receivedText(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Mixes: return "USER MIX Data Received...";
    case LibraryKind::Effects: return "USER FX Data Received...";
    // Programs and Sounds both take the program text.
    default: return "USER PROGRAM Data Received...";
  }
}

std::uintmax_t fileLength(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  // A size that cannot be read is passed on as 0 and left for acceptsLibraryFile to judge.
  return error ? 0 : length;
}

}  // namespace

Librarian::Librarian(Session& session, LibraryKind kind) : session_(session), kind_(kind) {}

DumpKind Librarian::dumpKind() const {
  switch (kind_) {
    case LibraryKind::Mixes: return DumpKind::Mix;
    case LibraryKind::Effects: return DumpKind::Effects;
    // Sounds fall to the default, so their clipboard and dump kind is Program.
    default: return DumpKind::Program;
  }
}

// ---- The files.

void Librarian::Open() {
  // Only the selection is reset; the items being shown are kept.
  selected_ = -1;
  files_ = session_.Read_LibraryList(kind_);
}

void Librarian::Close() { session_.Write_LibraryList(kind_, files_); }

std::string Librarian::entryText(int index, bool fullPath) const {
  if (index < 0 || index >= static_cast<int>(files_.size())) return {};
  const std::string& path = files_[static_cast<std::size_t>(index)];
  if (fullPath) return path;
  const std::string name = std::filesystem::path(path).filename().string();
  // The last four characters are cut as the extension: "bank.qlp" shows "bank", and a name of four
  // characters or fewer shows nothing.
  return name.substr(0, name.size() > 4 ? name.size() - 4 : 0);
}

bool Librarian::LoadTOLib(const std::filesystem::path& path) {
  const std::string entry = path.string();
  // Paths are compared as strings, so two spellings of one file can both be listed.
  if (std::ranges::find(files_, entry) != files_.end()) return false;
  if (!acceptsLibraryFile(kind_, path, fileLength(path))) return false;
  files_.push_back(entry);
  return true;
}

std::optional<int> Librarian::Add_File() {
  const std::optional<std::filesystem::path> path = session_.ui().Choose_File(addDialog(kind_, folders_));
  if (!path) return std::nullopt;
  folders_.libraryFiles = path->parent_path();
  // A refused path that is already listed just selects its row; otherwise the file is read only to
  // say why, and a file that reads fine but was not accepted shows its path.
  if (!LoadTOLib(*path)) {
    const auto listed = std::ranges::find(files_, path->string());
    if (listed != files_.end()) return static_cast<int>(listed - files_.begin());
    // Say why rather than let the choice vanish.
    const FileRead<LibraryContents> read = Load_LibraryFile(kind_, *path);
    session_.ui().Show_Message(read ? path->string() : read.reason);
    return std::nullopt;
  }
  return static_cast<int>(files_.size()) - 1;
}

bool Librarian::Select_File(int index) {
  if (index < 0 || index >= static_cast<int>(files_.size())) return false;
  const std::filesystem::path path = files_[static_cast<std::size_t>(index)];
  // Clicking the file already shown means revert, offered only when there is unsaved work and the
  // user agrees.
  const bool reverting = index == selected_ && path == shownPath_;
  if (reverting) {
    if (!modified_) return false;
    if (!session_.ui().A_MESSBOX("Revert to saved " + entryText(index, true) + "?")) return false;
  }
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    session_.ui().Show_Message(path.string() + NEWLINE + "Not Found!");
    // The vanished file leaves the list and the selection follows it: with row 3 selected,
    // dropping row 1 selects row 2, and dropping row 3 selects nothing.
    files_.erase(files_.begin() + index);
    if (index < selected_) --selected_;
    if (index == selected_) selected_ = -1;
    return false;
  }
  // Read before asking anything: a file that is refused changes nothing at all.
  FileRead<LibraryContents> read = Load_LibraryFile(kind_, path);
  if (!read) {
    session_.ui().Show_Message(read.reason);
    return false;
  }
  // A revert skips the save question, since throwing the edits away is its purpose.
  if (!reverting && !Keep_UnsavedWork()) return false;
  modified_ = false;
  forgetHistory();
  selected_ = index;
  shownPath_ = path;
  // The file's own status text is preferred; an empty one shows the path instead.
  session_.status(read->status.empty() ? path.string() : read->status);
  items_ = std::move(read->items);
  // Items the read had to drop are told after the rest are shown.
  if (!read->dropped.empty()) session_.ui().Show_Message(read->dropped);
  return true;
}

std::string Librarian::shownName() const { return shownPath_.empty() ? std::string("the new list") : shownPath_.filename().string(); }

bool Librarian::Keep_UnsavedWork() {
  if (!modified_) return true;
  // Answering No discards the work and goes on; Yes goes on only if the save succeeds.
  if (!session_.ui().A_MESSBOX("Save changes in " + shownName())) return true;
  return Save_As();
}

bool Librarian::New() {
  if (!Keep_UnsavedWork()) return false;
  modified_ = false;
  forgetHistory();
  items_.clear();
  selected_ = -1;
  shownPath_.clear();
  return true;
}

bool Librarian::Remove_File() {
  if (selected_ < 0 || selected_ >= static_cast<int>(files_.size())) return false;
  if (!Keep_UnsavedWork()) return false;
  modified_ = false;
  forgetHistory();
  items_.clear();
  files_.erase(files_.begin() + selected_);
  selected_ = -1;
  shownPath_.clear();
  return true;
}

bool Librarian::Save_As() {
  // An empty list offers no save and reports false.
  if (items_.empty()) return false;
  UserInterface& ui = session_.ui();
  const std::string shown = shownPath_.string();
  SaveOutcome outcome;
  switch (kind_) {
    case LibraryKind::Programs:
    case LibraryKind::Mixes: {
      // The shown name is offered only when it is a library of this kind; any other file starts a
      // fresh name with the bank filter first.
      const bool library = nameEndsWith(shownPath_, kind_ == LibraryKind::Programs ? "qlp" : "qlm");
      outcome = Save_ItemsFile(ui, folders_, dumpKind(), library ? shown : std::string(),
                               library ? FirstFilter::Library : FirstFilter::Bank, items_);
      break;
    }
    case LibraryKind::Effects:
      outcome = Save_EffectsFile(ui, folders_, nameEndsWith(shownPath_, "lfx") ? shown : std::string(),
                                 FirstFilter::Library, items_);
      break;
    case LibraryKind::Sounds: outcome = Save_SoundLibraryFile(ui, folders_, shown, items_); break;
  }
  if (!outcome.saved()) return false;
  modified_ = false;
  forgetHistory();
  (void)LoadTOLib(outcome.path);
  const auto listed = std::ranges::find(files_, outcome.path.string());
  selected_ = listed == files_.end() ? -1 : static_cast<int>(listed - files_.begin());
  shownPath_ = outcome.path;
  return true;
}

// ---- The items.

std::string Librarian::nameCell(int row) const {
  if (row < 0 || row >= itemCount()) return {};
  const std::string name = libraryItemName(kind_, items_[static_cast<std::size_t>(row)]);
  // Program and mix names get a leading space in the grid.
  return kind_ == LibraryKind::Programs || kind_ == LibraryKind::Mixes ? " " + name : name;
}

std::vector<std::string> Librarian::detailCells(int row) const {
  if (row < 0 || row >= itemCount()) return {};
  const Bytes& item = items_[static_cast<std::size_t>(row)];
  switch (kind_) {
    case LibraryKind::Programs: {
      const auto waves = Sound_WaveTexts(item, session_.models());
      // One cell per wave text of the program's Sounds.
      return {waves.begin(), waves.end()};
    }
    case LibraryKind::Mixes: {
      std::vector<std::string> cells(MixChannelCount);
      // A mix item of the wrong length gives sixteen empty cells.
      if (item.size() != MixDumpLength) return cells;
      MixRecord mix;
      Decode_Mix(item, mix);
      for (std::size_t channel = 0; channel < cells.size(); ++channel) {
        const MixChannelRow& row = mix.Channels[channel];
        cells[channel] = std::to_string(row[MixParam::Bank]) + ":" + std::to_string(row[MixParam::Program]);
      }
      return cells;
    }
    default: return {};
  }
}

bool Librarian::Audition(int row) {
  // Notes are silenced even when the row is out of range.
  session_.All_NotesOff();
  if (row < 0 || row >= itemCount()) return false;
  const std::optional<Bytes> dump = libraryAuditionDump(kind_, items_[static_cast<std::size_t>(row)]);
  if (!dump) return false;
  // The busy state covers only the load into the edit buffer.
  session_.ui().Set_Busy(true);
  session_.Load_IntoEditBuffer(*dump);
  session_.ui().Set_Busy(false);
  return true;
}

bool Librarian::Dump_ToSound(int row, int sound) {
  if (row < 0 || row >= itemCount()) return false;
  const std::string text = librarySoundText(items_[static_cast<std::size_t>(row)]);
  // An item with no sound text is refused without calling the paste.
  return !text.empty() && session_.Paste_SoundText(text, sound);
}

bool Librarian::canPaste() const {
  if (kind_ == LibraryKind::Sounds) return session_.soundClipboard().entry.has_value();
  return !session_.clipboards().of(dumpKind()).items.empty();
}

bool Librarian::Copy(const std::vector<int>& rows) {
  std::vector<int> taken;
  for (const int row : rows)
    if (row >= 0 && row < itemCount()) taken.push_back(row);
  // Sorting makes the copy order ascending whatever order the rows were picked in.
  std::ranges::sort(taken);
  if (taken.empty()) return false;
  if (kind_ == LibraryKind::Sounds) {
    const Bytes& first = items_[static_cast<std::size_t>(taken.front())];
    // The Sound clipboard holds one entry, so only the lowest row is copied, and only when it has
    // the record length.
    if (first.size() != SoundLibraryRecordLength) return false;
    session_.soundClipboard().entry = textOf(first);
    session_.soundClipboard().copied = true;
    session_.notify(CoreEvent::ClipboardChanged);
    return true;
  }
  // Emptied without forgetting that it once held something; the last row copied ends up first.
  ItemClipboard& clipboard = session_.clipboards().of(dumpKind());
  clipboard.items.clear();
  clipboard.names.clear();
  for (const int row : taken) {
    const Bytes& item = items_[static_cast<std::size_t>(row)];
    if (kind_ == LibraryKind::Effects) {
      const std::optional<Bytes> dump = libraryAuditionDump(kind_, item);
      const std::string description = textOf(ByteView(item).first(std::min(item.size(), EffectsDescriptionLength)));
      // The clipboard gets the dump with the first EffectsDescriptionLength bytes as its name; an
      // item with no dump copies empty bytes, and a failed copy stops here with the rows before it
      // already on the clipboard.
      if (!session_.Copy_ToClipboard(DumpKind::Effects, dump.value_or(Bytes{}), description, false)) return false;
    } else if (!session_.Copy_ToClipboard(dumpKind(), item, {}, false)) {
      return false;
    }
  }
  return true;
}

std::optional<LibraryRange> Librarian::Paste(int at) {
  std::vector<Bytes> block;
  if (kind_ == LibraryKind::Sounds) {
    const std::optional<std::string>& entry = session_.soundClipboard().entry;
    // Only a sound text of exactly the record length is pasted.
    if (entry && entry->size() == SoundLibraryRecordLength) block.push_back(bytesOf(*entry));
  } else {
    const ItemClipboard& clipboard = session_.clipboards().of(dumpKind());
    for (std::size_t i = 0; i < clipboard.items.size(); ++i) {
      if (kind_ == LibraryKind::Effects) {
        // Effects records are rebuilt from the clipboard's names, and an item without a name gets
        // an empty one.
        block.push_back(effectsLibraryRecord(i < clipboard.names.size() ? clipboard.names[i] : std::string(),
                                             clipboard.items[i]));
      } else {
        block.push_back(clipboard.items[i]);
      }
    }
  }
  // An empty block returns nullopt before remember(), so it leaves no undo step.
  return Paste_Block(at, block);
}

bool Librarian::Cut(const std::vector<int>& rows) {
  // Rows are deleted only once they are on the clipboard.
  if (!Copy(rows)) return false;
  return Delete(rows);
}

bool Librarian::Delete(const std::vector<int>& rows) {
  // Rows outside the list are ignored, and a set with none inside changes nothing and leaves no
  // undo step.
  const bool any = std::ranges::any_of(rows, [this](int row) { return row >= 0 && row < itemCount(); });
  if (!any) return false;
  remember();
  modified_ = true;
  removeLibraryRows(items_, rows);
  return true;
}

std::optional<LibraryRange> Librarian::Paste_Block(int at, const std::vector<Bytes>& block) {
  if (block.empty()) return std::nullopt;
  remember();
  return insertBlock(at, block);
}

LibraryRange Librarian::insertBlock(int at, const std::vector<Bytes>& block) {
  session_.ui().Set_Busy(true);
  modified_ = true;
  // The place is clamped: -5 inserts at the top, anything past the end appends; the returned range
  // is the first row and the block's size.
  const int first = std::clamp(at, 0, itemCount());
  insertLibraryBlock(items_, static_cast<std::size_t>(first), block);
  session_.ui().Set_Busy(false);
  return LibraryRange{first, static_cast<int>(block.size())};
}

std::string Librarian::addCurrentCaption() const {
  const AppState& state = session_.state();
  if (kind_ == LibraryKind::Programs && state.LastProgram.size() == ProgramDumpLength)
    return "Add: " + Program_Name(state.LastProgram);
  if (kind_ == LibraryKind::Mixes && state.LastMix.size() == MixDumpLength) return "Add: " + Mix_Name(state.LastMix);
  return "Add Current";
}

bool Librarian::canAddCurrent() const {
  const AppState& state = session_.state();
  switch (kind_) {
    case LibraryKind::Programs: return state.LastProgram.size() == ProgramDumpLength;
    case LibraryKind::Mixes: return state.LastMix.size() == MixDumpLength;
    // Effects are always offered, because the current effects are asked from the device instead of
    // taken from memory.
    case LibraryKind::Effects: return true;
    default: return false;
  }
}

std::optional<LibraryRange> Librarian::Add_Current() {
  if (!canAddCurrent()) return std::nullopt;
  AppState& state = session_.state();
  switch (kind_) {
    case LibraryKind::Programs: return Paste_Block(0, {state.LastProgram});
    case LibraryKind::Mixes: return Paste_Block(0, {state.LastMix});
    default:
      // The flag asks that the effects dump, once it arrives, be added here through
      // Add_ReceivedEffects.
      state.LibraryAddEffectsOnReceive = true;
      session_.Request_Dump(RequestEditEffects);
      return std::nullopt;
  }
}

std::optional<LibraryRange> Librarian::Add_ReceivedEffects(const Bytes& effects) {
  if (kind_ != LibraryKind::Effects || effects.size() != EffectsDumpLength) return std::nullopt;
  // Kept on the clipboard too, so Paste offers it again; only this one item goes into the library.
  const std::string description = std::to_string(items_.size());
  if (!session_.Copy_ToClipboard(DumpKind::Effects, effects, description, false)) return std::nullopt;
  return Paste_Block(0, {effectsLibraryRecord(description, effects)});
}

std::vector<bool> Librarian::duplicateRows() const {
  // Items are grouped by content: Sounds by their text and the others by the content key of their
  // dump; items with no text or dump are never marked.
  std::map<Bytes, std::vector<std::size_t>> rowsOf;
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (kind_ == LibraryKind::Sounds) {
      const std::string text = librarySoundText(items_[row]);
      if (!text.empty()) rowsOf[bytesOf(text)].push_back(row);
    } else if (const std::optional<Bytes> dump = libraryAuditionDump(kind_, items_[row])) {
      rowsOf[itemContentKey(dumpKind(), *dump)].push_back(row);
    }
  }
  std::vector<bool> twins(items_.size(), false);
  for (const auto& [key, rows] : rowsOf) {
    if (rows.size() < 2) continue;
    for (const std::size_t row : rows) twins[row] = true;
  }
  return twins;
}

std::string Librarian::sortText(int row, LibrarySort key) const {
  const Bytes& item = items_[static_cast<std::size_t>(row)];
  switch (key) {
    case LibrarySort::Name:
      // Sounds sort by their first ten bytes; the other kinds sort by the grid's name cell.
      return kind_ == LibraryKind::Sounds ? textOf(ByteView(item).first(std::min<std::size_t>(item.size(), 10)))
                                          : nameCell(row);
    case LibrarySort::Effect: {
      const std::optional<Bytes> dump = libraryAuditionDump(kind_, item);
      return dump ? effectsSlotLabel(*dump) : std::string();
    }
    default: {
      const std::vector<std::string> cells = detailCells(row);
      // The keys from Sound1 on index the detail cells, so the n-th such key sorts by the n-th
      // wave or channel cell.
      const std::size_t sound = static_cast<std::size_t>(key) - static_cast<std::size_t>(LibrarySort::Sound1);
      return sound < cells.size() ? cells[sound] : std::string();
    }
  }
}

void Librarian::Sort(LibrarySort key) {
  if (items_.empty()) return;
  std::vector<std::string> texts;
  texts.reserve(items_.size());
  for (int row = 0; row < itemCount(); ++row) texts.push_back(sortText(row, key));
  // Sort keys are compared over 10 characters for Sounds, EffectsDescriptionLength for effects
  // names and 11 otherwise.
  const std::size_t keyLength = kind_ == LibraryKind::Sounds                                  ? 10
                                : kind_ == LibraryKind::Effects && key == LibrarySort::Name ? EffectsDescriptionLength
                                                                                              : 11;
  std::vector<Bytes> sorted;
  sorted.reserve(items_.size());
  const std::vector<std::size_t> order = librarySortOrder(texts, keyLength);
  // The order is computed first; remember() runs just before the items are moved out of items_.
  remember();
  for (const std::size_t row : order) sorted.push_back(std::move(items_[row]));
  items_.clear();
  (void)insertBlock(0, sorted);
}

bool Librarian::Swap(int first, int second) {
  if (!canSwapLibraryRows(items_.size(), first, second)) return false;
  remember();
  (void)swapLibraryRows(items_, first, second);
  // The new order is unsaved work like any other edit.
  modified_ = true;
  return true;
}

std::string Librarian::renameText(int row) const {
  if (row < 0 || row >= itemCount()) return {};
  return libraryRenameText(kind_, items_[static_cast<std::size_t>(row)]);
}

bool Librarian::Rename(int row, const std::string& name) {
  if (row < 0 || row >= itemCount()) return false;
  remember();
  Bytes& item = items_[static_cast<std::size_t>(row)];
  item = renamedLibraryItem(kind_, item, name);
  modified_ = true;
  return true;
}

// ---- Undo and redo.

void Librarian::remember() {
  // Each undo step keeps the modified flag with the items so that undo restores the saved state
  // too; past UndoDepth the oldest step goes, and any new edit clears redo.
  undo_.push_back({items_, modified_});
  if (undo_.size() > UndoDepth) undo_.erase(undo_.begin());
  redo_.clear();
}

void Librarian::forgetHistory() {
  undo_.clear();
  redo_.clear();
}

bool Librarian::Undo() {
  if (undo_.empty()) return false;
  // The current state moves to redo, so Redo can return to it.
  redo_.push_back({std::move(items_), modified_});
  items_ = std::move(undo_.back().items);
  modified_ = undo_.back().modified;
  undo_.pop_back();
  return true;
}

bool Librarian::Redo() {
  if (redo_.empty()) return false;
  undo_.push_back({std::move(items_), modified_});
  items_ = std::move(redo_.back().items);
  modified_ = redo_.back().modified;
  redo_.pop_back();
  return true;
}

// ---- Receive User Bank.

void Librarian::Receive_UserBank() {
  if (!canReceiveBank()) return;
  // receiving_ lets Bank_Received act only on a bank this window asked for.
  receiving_ = true;
  const int what = kind_ == LibraryKind::Mixes     ? ReceiveMixes
                   : kind_ == LibraryKind::Effects ? ReceiveEffects
                                                   : ReceivePrograms;
  session_.Receive_Bank(what, UserBank);
}

std::optional<LibraryRange> Librarian::Bank_Received() {
  // exchange clears the request even when the pool is incomplete, so an incomplete bank is dropped
  // and a new request is needed.
  if (!std::exchange(receiving_, false) || !session_.pool().PoolComplete) return std::nullopt;
  session_.status(receivedText(kind_));
  // If the user keeps unsaved work by cancelling its save, the received bank is not shown.
  if (!New()) return std::nullopt;
  BankTables& banks = session_.banks();
  std::vector<Bytes> block;
  switch (kind_) {
    case LibraryKind::Mixes:
      for (std::size_t slot = 0; slot < MixSlots; ++slot) block.push_back(banks.BankMixes(int(slot), UserBank));
      break;
    case LibraryKind::Effects:
      for (std::size_t slot = 0; slot < EffectsSlots; ++slot)
        block.push_back(effectsLibraryRecord(std::to_string(slot) + " ", banks.BankEffects(int(slot), UserBank)));
      break;
    default:
      for (std::size_t slot = 0; slot < ProgramSlots; ++slot) block.push_back(banks.BankPrograms(int(slot), UserBank));
      break;
  }
  // The whole bank goes in at the top as one undo step.
  return Paste_Block(0, block);
}

}  // namespace pw
