/*
 * Keeps two lists of items of one kind, a source read from a bank or library file and a
 * destination built from it, and lets the organiser window swap, copy, rename, delete and pad
 * items before saving either list as a file. Each way of opening reads the whole file, checks its
 * kind by name or length, and ends in load(), which replaces the source and empties the
 * destination when the kind changes. Edits mark their list modified, and askBeforeOpening() offers
 * to save modified lists before a new file replaces them. Audition() hands one source item to the
 * session's Load_IntoEditBuffer.
 */
#include "session/bank_organizer.h"

#include <algorithm>

#include "core/files/item_file.h"
#include "core/files/library_file.h"
#include "core/files/organized_bank.h"
#include "core/mix/mix_record.h"
#include "core/program/program_name.h"
#include "core/util/atomic_file.h"
#include "session/file_flows/file_dialogs.h"
#include "session/session.h"

namespace pw {

namespace {

constexpr std::size_t PrefixLength = 5;  // "000" and two blanks
constexpr std::size_t AuditionNameLength = 15;

// Program and mix lists are cut to the bank's slot count; effects get the largest size_t, so
// nothing is ever cut.
std::size_t shownLimit(DumpKind kind) {
  switch (kind) {
    case DumpKind::Program: return ProgramSlots;
    case DumpKind::Mix: return MixSlots;
    default: return static_cast<std::size_t>(-1);  // an effects library is shown whole
  }
}

FileDialogRequest openDialog(DumpKind kind) {
  FileDialogRequest r;
  r.verb = FileDialogRequest::Verb::Open;
  switch (kind) {
    case DumpKind::Mix:
      r.title = "Load Mix Bank/Library";
      r.filters = {{"QS Mix Banks (*.qbm)", "*.qbm"},
                   {"QS Mix Library (*.qlm)", "*.qlm"},
                   {"Mix Bank Sysex (*.syx)", "*.syx"},
                   {"All files (*.*)", "*.*"}};
      break;
    case DumpKind::Effects:
      r.title = "Load FX Bank/Library";
      r.filters = {{"Effect library Files(*.lfx)", "*.lfx"}};
      break;
    default:
      r.title = "Load Program Bank/Library";
      r.filters = {{"QS Program Banks (*.qbp)", "*.qbp"},
                   {"QS Program Library (*.qlp)", "*.qlp"},
                   {"Program Bank Sysex (*.syx)", "*.syx"},
                   {"All files (*.*)", "*.*"}};
      break;
  }
  return r;
}

// Cuts or pads with blanks to exactly `length` characters: "Piano" fitted to 8 gives "Piano   ".
std::string fitted(const std::string& text, std::size_t length) {
  std::string out = text.substr(0, std::min(text.size(), length));
  out.resize(length, ' ');
  return out;
}

}  // namespace

BankOrganizer::BankOrganizer(Session& session) : session_(session) {}

// Program is tested first, so a file that passes both the program and the mix tests counts as a
// program file; a .qbp, .qbm or .syx file is recognised by its length alone.
std::optional<DumpKind> BankOrganizer::kindOfFile(const std::filesystem::path& path, std::size_t length) {
  if (nameEndsWith(path, ".qlp") || length == ProgramBankLength) return DumpKind::Program;
  if (nameEndsWith(path, ".qlm") || length == MixBankLength) return DumpKind::Mix;
  if (nameEndsWith(path, ".lfx")) return DumpKind::Effects;
  return std::nullopt;
}

std::string BankOrganizer::caption() const {
  if (!kind_) return "Organize";
  switch (*kind_) {
    case DumpKind::Mix: return "Organize Mixes";
    case DumpKind::Effects: return "Organize Effects";
    default: return "Organize Programs";
  }
}

// Zero before any file is loaded, which makes Append_ToDestination refuse every item.
std::size_t BankOrganizer::capacity() const { return kind_ ? organizerCapacity(*kind_) : 0; }

// Effects items have their description as plain text in their first bytes; a shorter item gives
// all it has.
std::string BankOrganizer::nameOf(const Bytes& item) const {
  switch (kind_.value_or(DumpKind::Program)) {
    case DumpKind::Mix: return Mix_Name(item);
    case DumpKind::Effects: {
      const std::size_t n = std::min(item.size(), EffectsDescriptionLength);
      return std::string(item.begin(), item.begin() + static_cast<std::ptrdiff_t>(n));
    }
    default: return Program_Name(item);
  }
}

std::vector<std::string> BankOrganizer::lines(Side side) const {
  std::vector<std::string> out;
  const std::vector<Bytes>& list = items(side);
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(organizerLine(i, nameOf(list[i])));
  return out;
}

// An index outside the list gives an empty name.
std::string BankOrganizer::namePart(Side side, int index) const {
  const std::vector<Bytes>& list = items(side);
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return nameOf(list[static_cast<std::size_t>(index)]);
}

// ---- Opening.

bool BankOrganizer::askToSave(Side side, const std::string& question) {
  // Cancel returns false without saving.
  if (!session_.ui().Ask_OkCancel(question)) return false;
  return Save(side);
}

// A read that succeeds but reports dropped records is refused like a failed one; the refusal goes
// to a message box or, without tellRefusal, to the status line.
bool BankOrganizer::load(DumpKind kind, const std::filesystem::path& path, const Bytes& bytes, bool tellRefusal) {
  FileRead<LibraryContents> read = readLibrary(libraryKindOf(kind), bytes, path);
  std::string why = read ? read->dropped : read.reason;
  if (read && kind == DumpKind::Effects && !nameEndsWith(path, ".lfx")) why = "it is not an effects library";
  if (!why.empty()) {
    // A cut or damaged record refuses the whole file, so the list never holds half of what the file meant.
    const std::string text = path.string() + " is not opened: " + why;
    if (tellRefusal)
      session_.ui().Show_Message(text);
    else
      session_.ui().Set_Status(" " + text);
    return false;
  }
  // Destination items of another kind cannot stay beside the new source, so the destination is
  // emptied along with its modified mark.
  if (kind_ != kind) destination_ = {};
  kind_ = kind;
  std::vector<Bytes>& items = read->items;
  if (items.size() > shownLimit(kind)) items.resize(shownLimit(kind));
  // The new source starts unmodified.
  source_ = {std::move(items), false};
  sourcePath_ = path;
  return true;
}

// Unlike the other ways of opening, this one does not offer to save modified lists first.
bool BankOrganizer::Open_Path(DumpKind kind, const std::filesystem::path& path) {
  FileRead<Bytes> bytes = readWholeFile(path);
  if (!bytes) {
    session_.ui().Show_Message(bytes.reason);
    return false;
  }
  const std::optional<DumpKind> fileKind = kindOfFile(path, bytes->size());
  // An unrecognised file (nullopt) fails this test too.
  if (fileKind != kind) {
    session_.ui().Show_Message(path.string() + " is not opened: it is not a " + std::string(dumpKindName(kind)) +
                               " bank or library");
    return false;
  }
  return load(kind, path, *bytes, true);
}

// load() always replaces the source but empties the destination only on a change of kind, so only
// then is the destination offered for saving. The answers are not checked; opening goes ahead
// either way.
void BankOrganizer::askBeforeOpening(DumpKind kind) {
  if (source_.modified) askToSave(Side::Source, "Save -Source Bank- first?");
  if (kind_ && *kind_ != kind && destination_.modified) askToSave(Side::Destination, "Save -Destination Bank- first?");
}

bool BankOrganizer::Open_Dropped(const std::filesystem::path& path) {
  FileRead<Bytes> bytes = readWholeFile(path);
  if (!bytes) {
    session_.ui().Show_Message(bytes.reason);
    return false;
  }
  const std::optional<DumpKind> kind = kindOfFile(path, bytes->size());
  if (!kind) {
    session_.ui().Show_Message(path.string() +
                               " is not opened: it is not a program or mix bank or library, nor an effects library");
    return false;
  }
  askBeforeOpening(*kind);
  return load(*kind, path, *bytes, true);
}

// The offer to save comes before the dialog, so it happens even when the dialog is then cancelled.
// An unreadable file or one of another kind brings the dialog back, the latter without a message,
// until a file loads or the dialog is cancelled.
bool BankOrganizer::Open_File(DumpKind kind) {
  askBeforeOpening(kind);
  while (const auto path = session_.ui().Choose_File(openDialog(kind))) {
    FileRead<Bytes> bytes = readWholeFile(*path);
    if (!bytes) {
      session_.ui().Set_Status(" " + bytes.reason);
      continue;
    }
    if (kindOfFile(*path, bytes->size()) != kind) continue;
    if (load(kind, *path, *bytes, true)) return true;
  }
  return false;
}

// ---- Moving items.

bool BankOrganizer::Exchange(Side side, int pressed, int released) {
  // Reordering needs two items, so a destination with one or none is left as it is.
  List& list = listOf(side);
  const int count = static_cast<int>(list.items.size());
  if (side == Side::Destination && count <= 1) return false;
  if (pressed < 0 || pressed >= count || released < 0 || released >= count) return false;
  std::swap(list.items[static_cast<std::size_t>(pressed)], list.items[static_cast<std::size_t>(released)]);
  list.modified = true;
  return true;
}

// Copies the item, so the source keeps it; the destination stops growing at the kind's capacity.
bool BankOrganizer::Append_ToDestination(int sourceIndex) {
  if (sourceIndex < 0 || static_cast<std::size_t>(sourceIndex) >= source_.items.size()) return false;
  if (destination_.items.size() >= capacity()) return false;
  destination_.items.push_back(source_.items[static_cast<std::size_t>(sourceIndex)]);
  destination_.modified = true;
  return true;
}

bool BankOrganizer::Rename(Side side, int index, const std::string& text) {
  List& list = listOf(side);
  if (!kind_ || index < 0 || static_cast<std::size_t>(index) >= list.items.size()) return false;
  Bytes& item = list.items[static_cast<std::size_t>(index)];
  switch (*kind_) {
    case DumpKind::Program: Rename_Program(text, item); break;
    case DumpKind::Mix: Rename_Mix(text, item); break;
    default: {
      // The new description, cut or padded to its length, overwrites the item's first bytes.
      if (item.size() < EffectsDescriptionLength) return false;
      const std::string description = fitted(text, EffectsDescriptionLength);
      std::copy(description.begin(), description.end(), item.begin());
      break;
    }
  }
  list.modified = true;
  return true;
}

// Later items move up one place, so their numbers shift.
bool BankOrganizer::Delete(int destinationIndex) {
  if (destinationIndex < 0 || static_cast<std::size_t>(destinationIndex) >= destination_.items.size()) return false;
  destination_.items.erase(destination_.items.begin() + destinationIndex);
  destination_.modified = true;
  return true;
}

// Discards the destination without asking, modified or not.
void BankOrganizer::Clear_Destination() { destination_ = {}; }

// fillWithDefaults appends at the end, so the last `added` items are the new ones; with a list
// already full, added is 0 and nothing is renamed, though the list is still marked modified.
std::size_t BankOrganizer::Fill_WithBlanks() {
  if (!kind_) return 0;
  const std::size_t added = fillWithDefaults(*kind_, destination_.items);
  // The filled items carry the name their lines show, so the saved file holds what the list said.
  for (std::size_t i = destination_.items.size() - added; i < destination_.items.size(); ++i)
    Rename(Side::Destination, static_cast<int>(i), std::string(defaultItemName(*kind_)));
  destination_.modified = true;
  return added;
}

// ---- Saving and auditioning.

Bytes BankOrganizer::content(Side side) const { return kind_ ? organizedContent(*kind_, items(side)) : Bytes{}; }

// Nothing to save, or no kind yet, returns false without showing a dialog.
bool BankOrganizer::Save(Side side) {
  if (!kind_ || items(side).empty()) return false;
  const Bytes bytes = content(side);
  const auto path = session_.ui().Choose_File(organizerSaveDialog(*kind_, bytes.size(), side == Side::Destination));
  if (!path) return false;
  if (FileStatus s = Write_WholeFile(*path, bytes); !s) {
    session_.ui().Show_Message(s.reason);
    return false;
  }
  return true;
}

// Example: a source item named "Grand Piano" gives "Dump Grand Piano     to edit", the name padded
// to 15.
std::string BankOrganizer::auditionCaption(int sourceIndex) const {
  const std::string name = namePart(Side::Source, sourceIndex);
  return "Dump " + fitted(name, AuditionNameLength) + " to edit";
}

bool BankOrganizer::Audition(int sourceIndex) {
  if (!kind_ || sourceIndex < 0 || static_cast<std::size_t>(sourceIndex) >= source_.items.size()) return false;
  const Bytes& item = source_.items[static_cast<std::size_t>(sourceIndex)];
  // An effects library record carries its dump as its last EffectsDumpLength bytes; any other item
  // is sent only if it is itself a valid dump of the kind.
  Bytes dump;
  if (*kind_ == DumpKind::Effects && item.size() == EffectsLibraryRecordLength)
    dump.assign(item.end() - static_cast<std::ptrdiff_t>(EffectsDumpLength), item.end());
  else if (!whyNotDumpOfKind(*kind_, item))
    dump = item;
  if (dump.empty() || whyNotDumpOfKind(*kind_, dump)) return false;
  session_.ui().Set_Busy(true);
  session_.Load_IntoEditBuffer(dump);
  session_.ui().Set_Busy(false);
  return true;
}

}  // namespace pw
