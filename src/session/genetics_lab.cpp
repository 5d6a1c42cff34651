/*
 * Holds the state of the program-breeding window and drives its actions through the session. Four
 * lists of program entries (mommies, daddies, kids and kept top offspring) are kept side by side,
 * each with an optional selected index. Replacing a list clears its selection. Picking a parent
 * both plays it in the edit buffer and loads it into the gene pool, which breeding, parameter
 * changes and renaming then draw on. Breeding and parameter changes replace the kids list. Kept
 * kids are copied into top offspring, which can be renamed, copied to the clipboard or saved.
 * Every long step is bracketed by Set_Busy(true) and Set_Busy(false).
 */
#include "session/genetics_lab.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "core/files/bank_tables.h"
#include "core/genetics/offspring_rename.h"
#include "core/genetics/parameter_change.h"
#include "core/genetics/parent_entry.h"
#include "core/program/program_name.h"
#include "core/sysex/catalogue.h"
#include "session/library_additions.h"
#include "session/session.h"

namespace pw {

namespace {

// lists_ and selected_ are indexed by the enumerator's value, so each list's entries and selection
// share one slot number.
std::size_t indexOf(GeneticsList which) { return static_cast<std::size_t>(which); }

// Only a program of exactly ProgramDumpLength bytes is played, loaded into the pool, copied or
// saved; other entries can still be listed and selected.
bool completeProgram(const Bytes& program) { return program.size() == ProgramDumpLength; }

// Keeps each kid's program and uses its name as the entry's text.
std::vector<GeneticsEntry> entriesOf(const std::vector<Offspring>& kids) {
  std::vector<GeneticsEntry> entries;
  entries.reserve(kids.size());
  for (const Offspring& kid : kids) entries.push_back({.program = kid.program, .text = kid.name});
  return entries;
}

}  // namespace

GeneticsLab::GeneticsLab(Session& session) : session_(session) {}

const std::vector<GeneticsEntry>& GeneticsLab::list(GeneticsList which) const { return lists_[indexOf(which)]; }
std::vector<GeneticsEntry>& GeneticsLab::listRef(GeneticsList which) { return lists_[indexOf(which)]; }

std::optional<std::size_t> GeneticsLab::selected(GeneticsList which) const { return selected_[indexOf(which)]; }

// Returns null for an index past the end, for example index 5 in a list of 5. Callers test this
// before touching the list.
const GeneticsEntry* GeneticsLab::entry(GeneticsList which, std::size_t index) const {
  const auto& entries = list(which);
  return index < entries.size() ? &entries[index] : nullptr;
}

// Read from the session at each call, so a model change takes effect at the next breeding step.
GeneticsContext GeneticsLab::context() const {
  return GeneticsContext{.tables = session_.models(), .qsModel = session_.state().QsModel};
}

// The user bank's cache is opened before any slot is read from it.
void GeneticsLab::Fill_ParentsFromUserBank() {
  session_.Open_BankCache(UserBank);
  std::vector<GeneticsEntry> bank;
  bank.reserve(ProgramSlots);
  for (int slot = 0; slot < static_cast<int>(ProgramSlots); ++slot) {
    const Bytes& program = session_.banks().BankPrograms(slot, UserBank);
    bank.push_back({.program = program, .text = Parent_EntryText(slot, program)});
  }
  // Mommy gets a copy and Daddy then takes the original by move; swapping these two lines would
  // leave Mommy with a moved-from vector.
  Set_Parents(GeneticsList::Mommy, bank);
  Set_Parents(GeneticsList::Daddy, std::move(bank));
}

// The old selection is cleared because it would point into the replaced list.
void GeneticsLab::Set_Parents(GeneticsList which, std::vector<GeneticsEntry> entries) {
  listRef(which) = std::move(entries);
  selected_[indexOf(which)].reset();
}

// Returns false on a cancel, which is silent, or on a read failure, which shows the path and
// reason.
bool GeneticsLab::Load_ParentsFile(GeneticsList which) {
  FileDialogRequest dialog{
      .verb = FileDialogRequest::Verb::Open,
      .title = "Load Program(s) File",
      .filters = {{"All Program Files (*.qlp;*.qbp;*.syx)", "*.qlp;*.qbp;*.syx"},
                  {"Programs Library (*.qlp)", "*.qlp"},
                  {"Program Bank (*.qbp)", "*.qbp"},
                  {"QS All Data (*._qs)", "*._qs"},
                  {"Sysex (*.syx)", "*.syx"},
                  {"All files (*.*)", "*.*"}},
      .fileName = {},
      .folder = folders_.libraryFiles,
  };
  const std::optional<std::filesystem::path> path = session_.ui().Choose_File(dialog);
  if (!path) return false;
  // The folder is remembered as soon as a file is chosen, even if the read then fails.
  folders_.libraryFiles = path->parent_path();
  FileRead<LibraryContents> read = Load_ProgramLibraryFile(*path);
  if (!read) {
    session_.ui().Show_Message(path->string() + " : " + read.reason);
    return false;
  }
  std::vector<GeneticsEntry> entries;
  entries.reserve(read->items.size());
  // Entry text is numbered by position in the file, starting at zero.
  for (std::size_t i = 0; i < read->items.size(); ++i)
    entries.push_back({.program = read->items[i], .text = Parent_EntryText(static_cast<int>(i), read->items[i])});
  Set_Parents(which, std::move(entries));
  return true;
}

bool GeneticsLab::Pick(GeneticsList which, std::size_t index) {
  const GeneticsEntry* picked = entry(which, index);
  if (!picked) return false;
  // The selection is recorded even when the program is incomplete and false is returned.
  selected_[indexOf(which)] = index;
  if (!completeProgram(picked->program)) return false;
  const Bytes program = picked->program;  // the entry may go while the program is shown
  session_.ui().Set_Busy(true);
  // Every complete pick is played through the edit buffer.
  session_.Load_IntoEditBuffer(program);
  switch (which) {
    case GeneticsList::Mommy: Load_Parent(pool_, GeneSlot::Mommy, program, decoded_); break;
    case GeneticsList::Daddy: Load_Parent(pool_, GeneSlot::Daddy, program, decoded_); break;
    case GeneticsList::TopOffspring: Load_Parent(pool_, GeneSlot::Kid, program, decoded_); break;
    // A kid is played but not loaded into the gene pool.
    case GeneticsList::Kids: break;
  }
  session_.ui().Set_Busy(false);
  return true;
}

// The programs are copied out only so that Breeding_Refusal can judge both lists and their
// selections. A refusal is shown, and the kids list is left as it was.
bool GeneticsLab::Breed(BreedMethod method, std::uint64_t seed) {
  const auto& mommies = list(GeneticsList::Mommy);
  const auto& daddies = list(GeneticsList::Daddy);
  std::vector<Bytes> mommyPrograms, daddyPrograms;
  for (const auto& e : mommies) mommyPrograms.push_back(e.program);
  for (const auto& e : daddies) daddyPrograms.push_back(e.program);
  const std::string_view refusal =
      Breeding_Refusal({.programs = mommyPrograms, .selected = selected(GeneticsList::Mommy)},
                       {.programs = daddyPrograms, .selected = selected(GeneticsList::Daddy)});
  if (!refusal.empty()) {
    session_.ui().Show_Message(std::string(refusal));
    return false;
  }
  session_.ui().Set_Busy(true);
  SeededRandom random(seed);
  // The kids list is replaced wholesale, and its selection is cleared because the old index no
  // longer matches.
  listRef(GeneticsList::Kids) = entriesOf(Breed_Kids(pool_, method, switches_, random, context(), decoded_));
  selected_[indexOf(GeneticsList::Kids)].reset();
  // The seed is recorded only when breeding actually ran.
  lastSeed_ = seed;
  session_.ui().Set_Busy(false);
  return true;
}

std::uint64_t GeneticsLab::Fresh_Seed() {
  // Two draws are combined and reduced modulo one billion, giving 0 to 999,999,999.
  std::random_device device;
  // Nine digits at most: short enough to read out and type back.
  return (static_cast<std::uint64_t>(device()) << 16 ^ device()) % 1'000'000'000;
}

std::string GeneticsLab::seedText(std::uint64_t seed) { return std::to_string(seed); }

// Only spaces are trimmed. For example, " 42 " gives 42, while "", "12a", "-5" and a number too
// big for 64 bits all give nullopt through the error or end check.
std::optional<std::uint64_t> GeneticsLab::parseSeed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// Uses every mommy program, not the selected one. A refusal is shown, and the kids list is left as
// it was.
bool GeneticsLab::Change_MomParameter(int field, int value) {
  std::vector<Bytes> mommies;
  for (const auto& e : list(GeneticsList::Mommy)) mommies.push_back(e.program);
  if (const std::string_view refusal = ParameterChange_Refusal(mommies); !refusal.empty()) {
    session_.ui().Show_Message(std::string(refusal));
    return false;
  }
  session_.ui().Set_Busy(true);
  // The pw:: qualifier reaches the free function; unqualified, the name would find this member and
  // recurse.
  listRef(GeneticsList::Kids) =
      entriesOf(pw::Change_MomParameter(pool_, mommies, field, value, switches_, context(), decoded_));
  selected_[indexOf(GeneticsList::Kids)].reset();
  session_.ui().Set_Busy(false);
  return true;
}

// Appends a copy, so keeping the same kid twice adds two entries. The kids list is unchanged.
bool GeneticsLab::Keep(std::size_t kid) {
  const GeneticsEntry* picked = entry(GeneticsList::Kids, kid);
  if (!picked) return false;
  listRef(GeneticsList::TopOffspring).push_back(*picked);
  return true;
}

void GeneticsLab::Replace(GeneticsList target, GeneticsList source) {
  // Copying a list onto itself does nothing, and its selection survives.
  if (target == source) return;
  listRef(target) = list(source);
  selected_[indexOf(target)].reset();
}

void GeneticsLab::Clear_TopOffspring() {
  listRef(GeneticsList::TopOffspring).clear();
  selected_[indexOf(GeneticsList::TopOffspring)].reset();
}

// The const entry lookup does the bounds check before the non-const reference is taken.
bool GeneticsLab::Rename_TopOffspring(std::size_t index, const std::string& name) {
  if (!entry(GeneticsList::TopOffspring, index)) return false;
  GeneticsEntry& target = listRef(GeneticsList::TopOffspring)[index];
  const std::optional<Offspring> renamed =
      Rename_Offspring(pool_, target.program, name, switches_, context(), decoded_);
  // A refused rename leaves the entry as it was.
  if (!renamed) return false;
  target = {.program = renamed->program, .text = renamed->name};
  return true;
}

bool GeneticsLab::Copy_TopOffspring(std::size_t index) {
  const GeneticsEntry* picked = entry(GeneticsList::TopOffspring, index);
  // An out-of-range index or an incomplete program puts nothing on the clipboard.
  if (!picked || !completeProgram(picked->program)) return false;
  return session_.Copy_ToClipboard(DumpKind::Program, picked->program, Program_Name(picked->program), true);
}

// Exactly ProgramSlots programs put the bank filter first; any other count puts the library first.
FirstFilter GeneticsLab::saveFilterFor(std::size_t count) {
  return count == ProgramSlots ? FirstFilter::Bank : FirstFilter::Library;
}

SaveOutcome GeneticsLab::Save_Programs(GeneticsList which) {
  const auto& entries = list(which);
  // An empty list returns Cancelled without a dialog.
  if (entries.empty()) return {};
  // The saver numbers them by their place as user programs.
  std::vector<Bytes> programs;
  programs.reserve(entries.size());
  for (const GeneticsEntry& e : entries) programs.push_back(e.program);
  // No default name is given. On success the file joins the programs library list, and the result
  // of that addition is ignored.
  SaveOutcome outcome = Save_ProgramsFile(session_.ui(), folders_, {}, saveFilterFor(programs.size()), programs);
  if (outcome.saved()) (void)Add_ToLibraryList(session_, LibraryKind::Programs, outcome.path);
  return outcome;
}

SaveOutcome GeneticsLab::Save_Single(GeneticsList which, std::size_t index) {
  const GeneticsEntry* picked = entry(which, index);
  // An out-of-range or incomplete entry returns Cancelled with no message.
  if (!picked || !completeProgram(picked->program)) return {};
  return Save_ItemFile(session_.ui(), ItemKind::Program, picked->program);
}

void GeneticsLab::Remember_LastProgram() {
  const Bytes& played = session_.currentProgramBuffer();
  // An incomplete edit-buffer program leaves the previous LastProgram in place.
  if (completeProgram(played)) session_.state().LastProgram = played;
}

}  // namespace pw
