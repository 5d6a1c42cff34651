#pragma once
// What the genetics window does with its lists: two parent lists filled from the user bank, picking a parent
// (played on the instrument and taken as that parent's genes), breeding 128 kids from a seed that repeats them,
// auditioning any entry with one click, keeping kids in the Top Offspring list, renaming, copying, and saving a
// list as a program library or bank (added to the program library's list of files). The window shows the lists
// and forwards; the rules live here and in core/genetics.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/library_file.h"
#include "core/genetics/breeding.h"
#include "core/genetics/gene_pool.h"
#include "session/file_flows/file_dialogs.h"
#include "session/file_flows/save_flows.h"

namespace pw {

class Session;

enum class GeneticsList { Mommy = 0, Daddy = 1, Kids = 2, TopOffspring = 3 };

// One entry of a list: the program and the text the list shows.
struct GeneticsEntry {
  Bytes program;
  std::string text;
};

class GeneticsLab {
 public:
  explicit GeneticsLab(Session& session);
  GeneticsLab(const GeneticsLab&) = delete;
  GeneticsLab& operator=(const GeneticsLab&) = delete;

  const std::vector<GeneticsEntry>& list(GeneticsList which) const;
  std::optional<std::size_t> selected(GeneticsList which) const;
  GeneSwitches& switches() { return switches_; }
  const GenePool& pool() const { return pool_; }

  // Both parent lists := the 128 slots of the user bank ("00 name" .. "127 name"; an empty slot stays listed).
  void Fill_ParentsFromUserBank();
  // A parent list replaced by programs from elsewhere (a library's items), nothing selected.
  void Set_Parents(GeneticsList which, std::vector<GeneticsEntry> entries);

  // A parent list := the programs of a program library, bank or dump-all file the user chooses ("Load Program(s)
  // File"); a refused file is told with its reason and the list stays. True when the list was replaced.
  bool Load_ParentsFile(GeneticsList which);

  // A click on an entry selects it; a complete program is then sent as the edit program and shown, and becomes
  // Mommy's or Daddy's genes (a parent list) or the kid genes (Top Offspring). False, and nothing is sent, for an
  // entry that is not a complete program.
  bool Pick(GeneticsList which, std::size_t index);

  // 128 kids by `method` from the selected parents, drawn from `seed`: the same seed, parents and boxes give the
  // same kids. A refusal is shown as a message and nothing changes. The current program is left as it is.
  bool Breed(BreedMethod method, std::uint64_t seed);
  std::optional<std::uint64_t> lastSeed() const { return lastSeed_; }
  // A seed nobody chose: different from run to run.
  static std::uint64_t Fresh_Seed();
  // The seed as the window shows it and as it is typed back: decimal digits. Nothing for other text.
  static std::string seedText(std::uint64_t seed);
  static std::optional<std::uint64_t> parseSeed(std::string_view text);

  // "Change Mom's Parameter": one kid per Mommy program with `field` set to `value` in every Sound that is not
  // excluded. A refusal is shown.
  bool Change_MomParameter(int field, int value);

  // Kid `index` appended to Top Offspring (the first kid too: a button, not a drag, keeps it).
  bool Keep(std::size_t kid);
  // The target list := a copy of the source list (Replace Mommy with Kids, Copy Mommy to Daddy, ...).
  void Replace(GeneticsList target, GeneticsList source);
  void Clear_TopOffspring();
  // The top offspring under a new name (padded or cut to ten characters), clamped and packed anew.
  bool Rename_TopOffspring(std::size_t index, const std::string& name);
  // The program clipboard, emptied first, takes the top offspring.
  bool Copy_TopOffspring(std::size_t index);
  // The whole list as a program bank (exactly 128 programs: the bank filter first) or a program library (the
  // library filter first), each program a user program numbered by its place; the saved file joins the program
  // library.
  SaveOutcome Save_Programs(GeneticsList which);
  SaveOutcome Save_Single(GeneticsList which, std::size_t index);
  // The first filter a save of this many programs offers.
  static FirstFilter saveFilterFor(std::size_t count);

  // Focus leaves the window: the program played last is what the program library's Add Current offers.
  void Remember_LastProgram();

 private:
  std::vector<GeneticsEntry>& listRef(GeneticsList which);
  const GeneticsEntry* entry(GeneticsList which, std::size_t index) const;
  GeneticsContext context() const;

  Session& session_;
  GenePool pool_;
  ProgramRecord decoded_;  // the window's own decoded program: breeding never overwrites the editor's
  GeneSwitches switches_;
  std::array<std::vector<GeneticsEntry>, 4> lists_;
  std::array<std::optional<std::size_t>, 4> selected_;
  std::optional<std::uint64_t> lastSeed_;
  FileFolders folders_;
};

}  // namespace pw
