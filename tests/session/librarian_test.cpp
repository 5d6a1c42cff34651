// The library windows' rules without a window: pasting a copied block, the sort keys, swaps, renames, the
// questions that keep unsaved edits, refused and cut-off files, auditioning on the virtual instrument and a user
// bank received into a new list.
#include <algorithm>

#include "core/files/file_kinds.h"
#include "core/files/library_items.h"
#include "core/program/program_name.h"
#include "core/program/program_record.h"
#include "core/util/atomic_file.h"
#include "session/library/librarian.h"
#include "session_fixture.h"

namespace pw::test {
namespace {

// Sixty seconds, long enough here for an audition or a whole user-bank receive to finish on the
// virtual instrument.
constexpr Milliseconds Plenty{60000};

// The default program dump is readdressed as a user program numbered `number`, then renamed. The
// number stays in the item, and the sort test reads it back.
Bytes namedProgram(const std::string& name, int number = 0) {
  Bytes program = readdress(DefaultProgramDump(), static_cast<Byte>(Opcode::UserProgramDump), Byte(number));
  Rename_Program(name, program);
  return program;
}

// One name per row, in row order, taken from each row's rename text.
std::vector<std::string> namesOf(const Librarian& library) {
  std::vector<std::string> names;
  for (int row = 0; row < library.itemCount(); ++row) names.push_back(library.renameText(row));
  return names;
}

class LibrarianTest : public VirtualQsSessionTest {
 protected:
  Librarian programs{session, LibraryKind::Programs};

  // A program library file of these names in the test's folder.
  std::filesystem::path programFile(const std::string& file, const std::vector<std::string>& names) {
    Bytes content;
    // Each name becomes a program numbered by its position, so "R3" carries number 3; the dumps
    // are written back to back.
    for (std::size_t i = 0; i < names.size(); ++i) append(content, namedProgram(names[i], int(i)));
    const std::filesystem::path path = world.folder / file;
    EXPECT_TRUE(writeFileAtomically(path, content).ok());
    return path;
  }
  // Lists the file and shows it.
  void show(Librarian& library, const std::filesystem::path& path) {
    // LoadTOLib only lists the file; selecting the last entry, the one just added, shows its
    // items.
    ASSERT_TRUE(library.LoadTOLib(path));
    ASSERT_TRUE(library.Select_File(static_cast<int>(library.files().size()) - 1));
  }
};

TEST_F(LibrarianTest, RowsThreeToFiveCopiedAndPastedAtRowZeroComeLastCopiedFirst) {
  show(programs, programFile("six.qlp", {"R0", "R1", "R2", "R3", "R4", "R5"}));
  // The block is pasted in reverse, last copied row first, so rows 0..2 read R5, R4, R3 and the
  // six old rows move down by three. The range reports where the block went.
  ASSERT_TRUE(programs.Copy({3, 4, 5}));
  const std::optional<LibraryRange> pasted = programs.Paste(0);
  ASSERT_TRUE(pasted);
  EXPECT_EQ(pasted->first, 0);
  EXPECT_EQ(pasted->count, 3);
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"R5", "R4", "R3", "R0", "R1", "R2", "R3", "R4", "R5"}));
  EXPECT_TRUE(programs.modified());
  // The clipboard still holds the block: a second paste at row 4 puts it there in the same order.
  ASSERT_TRUE(programs.Paste(4));
  EXPECT_EQ(namesOf(programs)[4], "R5");
  EXPECT_EQ(namesOf(programs)[6], "R3");
}

TEST_F(LibrarianTest, CutTakesTheRowsOutAndPasteWithAnEmptyClipboardDoesNothing) {
  // Before anything is copied there is nothing to paste, and Paste returns an empty result.
  EXPECT_FALSE(programs.canPaste());
  EXPECT_FALSE(programs.Paste(0));
  show(programs, programFile("cut.qlp", {"A", "B", "C"}));
  ASSERT_TRUE(programs.Cut({1}));
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(programs.canPaste());
  // Delete takes rows in any order, so {1, 0} removes both remaining rows; a further delete on the
  // empty list fails.
  ASSERT_TRUE(programs.Delete({1, 0}));
  EXPECT_EQ(programs.itemCount(), 0);
  EXPECT_FALSE(programs.Delete({0}));
}

TEST_F(LibrarianTest, SortByNameKeepsRowsOfEqualNamesInTheirOrder) {
  // Eleven equal names: row 10 stays after row 2 (a row number sorted as text would not).
  std::vector<std::string> names(11, "Same");
  // Replacing row 4 leaves ten "Same" rows numbered 0..3 and 5..10, so a stable sort keeps those
  // numbers ascending and the last is 10.
  names[4] = "Alpha";
  names.push_back("Zulu");
  names.push_back("alpha");  // lower case sorts after upper case
  show(programs, programFile("sort.qlp", names));
  // Names sort by character code: "Alpha", then the ten "Same" rows, then "Zulu", and only then
  // "alpha".
  programs.Sort(LibrarySort::Name);
  EXPECT_EQ(namesOf(programs)[0], "Alpha");
  EXPECT_EQ(namesOf(programs)[11], "Zulu");
  EXPECT_EQ(namesOf(programs)[12], "alpha");
  // The ten "Same" rows in their former order: their slot numbers (message byte 6 counting from 0) still ascend.
  std::vector<int> numbers;
  for (int row = 1; row <= 10; ++row) numbers.push_back(programs.items()[static_cast<std::size_t>(row)][6]);
  EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
  EXPECT_EQ(numbers.back(), 10);
  EXPECT_TRUE(programs.modified());
}

TEST_F(LibrarianTest, SortKeysAreTheNameCellOrASoundsWave) {
  const std::vector<std::string> texts{" B", " A", " B", " C"};
  // The order comes back as row indices: " A" (row 1) first, then the two " B" rows in their old
  // order 0 and 2, then row 3.
  EXPECT_EQ(librarySortOrder(texts, 11), (std::vector<std::size_t>{1, 0, 2, 3}));
  // Cut to the key length: the texts differ only beyond it, so they keep their order.
  EXPECT_EQ(librarySortOrder({"same-key-abZ", "same-key-abA"}, 11), (std::vector<std::size_t>{0, 1}));
  show(programs, programFile("waves.qlp", {"P1", "P2"}));
  // Sorting on Sound 1's wave keeps both items, and each row still shows four detail cells.
  programs.Sort(LibrarySort::Sound1);
  EXPECT_EQ(programs.itemCount(), 2);
  EXPECT_EQ(programs.detailCells(0).size(), 4U);
}

TEST_F(LibrarianTest, SwapRules) {
  struct Case {
    int rows;
    int first;
    int second;
    bool swapped;
  };
  // Only two distinct rows inside the list swap. The same row twice, row 3 of three rows and row
  // -1 are all refused, and a refused swap leaves the list unmodified.
  for (const Case c : {Case{2, 0, 1, true}, Case{1, 0, 0, false}, Case{3, 1, 1, false}, Case{3, 0, 3, false},
                       Case{3, -1, 1, false}, Case{3, 2, 0, true}}) {
    std::vector<std::string> names;
    for (int i = 0; i < c.rows; ++i) names.push_back("S" + std::to_string(i));
    Librarian library(session, LibraryKind::Programs);
    // Each case gets its own librarian and its own file, named from the row count and the first
    // row.
    show(library, programFile("swap" + std::to_string(c.rows) + std::to_string(c.first) + ".qlp", names));
    EXPECT_EQ(library.Swap(c.first, c.second), c.swapped) << c.rows << " " << c.first << " " << c.second;
    EXPECT_EQ(library.modified(), c.swapped);
    if (c.swapped) {
      EXPECT_EQ(library.renameText(c.first), "S" + std::to_string(c.second));
      EXPECT_EQ(library.renameText(c.second), "S" + std::to_string(c.first));
    }
  }
}

TEST_F(LibrarianTest, EditsAreUndoneAndRedoneUntilSaved) {
  show(programs, programFile("undo.qlp", {"U0", "U1", "U2"}));
  EXPECT_FALSE(programs.canUndo());
  ASSERT_TRUE(programs.Rename(0, "Named"));
  ASSERT_TRUE(programs.Swap(1, 2));
  programs.Sort(LibrarySort::Name);
  ASSERT_TRUE(programs.Delete({0}));
  // The first two undos take back the delete and the sort, leaving the rename and the swap.
  ASSERT_TRUE(programs.Undo());
  ASSERT_TRUE(programs.Undo());
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"Named", "U2", "U1"}));
  // The next two undos take back the swap and the rename, which returns the list to the state it
  // had when loaded.
  ASSERT_TRUE(programs.Undo());
  ASSERT_TRUE(programs.Undo());
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"U0", "U1", "U2"}));
  EXPECT_FALSE(programs.modified());  // back as loaded
  EXPECT_FALSE(programs.Undo());
  // Redo reapplies the first step, the rename, and the list counts as edited again.
  ASSERT_TRUE(programs.Redo());
  EXPECT_EQ(namesOf(programs)[0], "Named");
  EXPECT_TRUE(programs.modified());
  // A save ends the history.
  ui.answers.clear();
  // Save_As writes to the file chosen in the dialog, and the save clears both undo and redo.
  ui.chosenFile = world.folder / "undone.qlp";
  ASSERT_TRUE(programs.Save_As());
  EXPECT_FALSE(programs.canUndo());
  EXPECT_FALSE(programs.canRedo());
}

TEST_F(LibrarianTest, ItemsOfEqualContentAreMarkedWhateverTheirNamesAndNumbers) {
  show(programs, programFile("dupes.qlp", {"One", "Two", "Three"}));
  // Row 2 differs in a Sound's field; rows 0 and 1 differ only in name and number.
  Bytes changed = programs.items()[2];
  ProgramRecord record;
  ASSERT_TRUE(Unpack_Program(changed, record));
  // The field is flipped between 0 and 1 so it differs whatever it held. The row is then repacked
  // with number 0 and pasted back at row 2.
  record.SoundParams[0][18] = static_cast<std::int16_t>(record.SoundParams[0][18] == 0 ? 1 : 0);
  ASSERT_TRUE(programs.Delete({2}));
  ASSERT_TRUE(programs.Paste_Block(2, {Pack_Program(record, 0)}));
  // Rows 0 and 1 differ only in name and number, so both are marked; the changed row 2 is not.
  EXPECT_EQ(programs.duplicateRows(), (std::vector<bool>{true, true, false}));
}

TEST_F(LibrarianTest, RenameWritesTheNameIntoTheItem) {
  show(programs, programFile("name.qlp", {"Old"}));
  // The item keeps only the first ten characters, and the name cell shows them after a leading
  // space.
  ASSERT_TRUE(programs.Rename(0, "A much longer name"));
  EXPECT_EQ(Program_Name(programs.items()[0]), "A much lon");
  EXPECT_EQ(programs.nameCell(0), " A much lon");
  EXPECT_TRUE(programs.modified());
}

TEST_F(LibrarianTest, SwitchingFilesAsksAboutUnsavedEdits) {
  const auto first = programFile("first.qlp", {"F1", "F2"});
  const auto second = programFile("second.qlp", {"S1"});
  // The first file is shown and the second only listed, so the rename at row 0 edits F1 of
  // first.qlp.
  show(programs, first);
  ASSERT_TRUE(programs.LoadTOLib(second));
  ASSERT_TRUE(programs.Rename(0, "Edited"));

  // OK, then the save dialog cancelled: nothing changes.
  ui.answers = {true};
  ui.chosenFile.reset();
  EXPECT_FALSE(programs.Select_File(1));
  EXPECT_EQ(ui.questions.back(), "Save changes in first.qlp");
  EXPECT_EQ(programs.selectedFile(), 0);
  EXPECT_EQ(namesOf(programs)[0], "Edited");
  EXPECT_TRUE(programs.modified());

  // Cancel: the edits are let go and the other file is shown.
  ui.answers = {false};
  EXPECT_TRUE(programs.Select_File(1));
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"S1"}));
  EXPECT_FALSE(programs.modified());

  // OK with a file chosen: saved there, then the other file is shown.
  ASSERT_TRUE(programs.Rename(0, "Kept"));
  ui.answers = {true};
  // The save goes to the file chosen in the dialog, and the name is stored padded to ten
  // characters.
  ui.chosenFile = world.folder / "kept.qlp";
  EXPECT_TRUE(programs.Select_File(0));
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"F1", "F2"}));
  const auto kept = Load_ProgramLibraryFile(world.folder / "kept.qlp");
  ASSERT_TRUE(kept);
  EXPECT_EQ(Program_Name(kept->items[0]), "Kept      ");
}

TEST_F(LibrarianTest, TheShownFileAgainAsksToRevertNewAndRemoveAskToSave) {
  show(programs, programFile("revert.qlp", {"R"}));
  const std::size_t asked = ui.questions.size();
  EXPECT_FALSE(programs.Select_File(0));  // unchanged: nothing happens
  EXPECT_EQ(ui.questions.size(), asked);
  // Once the shown file is edited, selecting it again asks to revert and names its full path. No
  // keeps the edit; Yes reloads the file from disk.
  ASSERT_TRUE(programs.Rename(0, "Changed"));
  ui.answers = {false};
  EXPECT_FALSE(programs.Select_File(0));
  EXPECT_EQ(ui.questions.back(), "Revert to saved " + (world.folder / "revert.qlp").string() + "?");
  EXPECT_EQ(namesOf(programs)[0], "Changed");
  ui.answers = {true};
  EXPECT_TRUE(programs.Select_File(0));
  EXPECT_EQ(namesOf(programs)[0], "R");

  // New and Remove: OK with the dialog cancelled keeps everything.
  ASSERT_TRUE(programs.Rename(0, "Again"));
  // One OK answer serves New and one serves Remove; each then meets the cancelled save dialog and
  // refuses.
  ui.answers = {true, true};
  ui.chosenFile.reset();
  EXPECT_FALSE(programs.New());
  EXPECT_FALSE(programs.Remove_File());
  EXPECT_EQ(programs.itemCount(), 1);
  EXPECT_EQ(programs.files().size(), 1U);
  // Cancel at the question drops the entry without saving. The file stays on disk, and no file is
  // selected afterwards.
  ui.answers = {false};
  EXPECT_TRUE(programs.Remove_File());
  EXPECT_TRUE(programs.files().empty());
  EXPECT_EQ(programs.selectedFile(), -1);
  EXPECT_TRUE(std::filesystem::exists(world.folder / "revert.qlp"));
  EXPECT_FALSE(programs.Remove_File());  // no file selected
}

TEST_F(LibrarianTest, ARefusedFileChangesNothingAMissingOneLeavesTheList) {
  show(programs, programFile("good.qlp", {"G1", "G2"}));
  ASSERT_TRUE(programs.Rename(1, "Unsaved"));
  // A foreign file named as a library: refused with its name and reason, no question asked.
  const std::filesystem::path foreign = world.folder / "foreign.qlp";
  // Five hundred bytes that are no program dumps, under a library name. LoadTOLib still lists the
  // file; the refusal comes only when it is selected.
  ASSERT_TRUE(writeFileAtomically(foreign, bytesOf(std::string(500, 'x'))).ok());
  ASSERT_TRUE(programs.LoadTOLib(foreign));
  const std::size_t asked = ui.questions.size();
  // Selecting it fails with a message naming the file, and no save question is asked even though
  // row 1 is edited. The shown file, its edit and both entries all stay.
  EXPECT_FALSE(programs.Select_File(1));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().find(foreign.string()), std::string::npos);
  EXPECT_EQ(ui.questions.size(), asked);
  EXPECT_EQ(programs.selectedFile(), 0);
  EXPECT_EQ(programs.files().size(), 2U);
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"G1", "Unsaved"}));
  EXPECT_TRUE(programs.modified());

  // A file that has gone: "Not Found!" and its entry leaves the list.
  const auto gone = programFile("gone.qlp", {"X"});
  ASSERT_TRUE(programs.LoadTOLib(gone));
  // The file is removed after it is listed, so only the select finds it gone.
  std::filesystem::remove(gone);
  EXPECT_FALSE(programs.Select_File(2));
  EXPECT_EQ(ui.messages.back(), gone.string() + NEWLINE + "Not Found!");
  // The missing file's entry is dropped, leaving the two earlier entries, and the shown items are
  // untouched.
  EXPECT_EQ(programs.files().size(), 2U);
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"G1", "Unsaved"}));
}

TEST_F(LibrarianTest, ACutOffFileIsPartlyLoadedWithTheReason) {
  Bytes content;
  append(content, namedProgram("Whole"));
  // Only the first 100 bytes of the second program are kept, so the file ends inside that program.
  append(content, ByteView(namedProgram("Cut")).first(100));
  const std::filesystem::path path = world.folder / "cut.qlp";
  ASSERT_TRUE(writeFileAtomically(path, content).ok());
  show(programs, path);
  // The whole program is loaded and the cut one is dropped. A message names the file, and a
  // partial load does not count as an edit.
  EXPECT_EQ(namesOf(programs), (std::vector<std::string>{"Whole"}));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().find("cut.qlp"), std::string::npos);
  EXPECT_FALSE(programs.modified());
}

TEST_F(LibrarianTest, FilesOfOtherKindsAreNotTaken) {
  const std::filesystem::path text = world.folder / "notes.txt";
  ASSERT_TRUE(writeFileAtomically(text, bytesOf("hello")).ok());
  EXPECT_FALSE(programs.LoadTOLib(text));
  const auto path = programFile("twice.qlp", {"T"});
  EXPECT_TRUE(programs.LoadTOLib(path));
  // Listing the same path again is refused, so the list holds one entry.
  EXPECT_FALSE(programs.LoadTOLib(path));
  EXPECT_EQ(programs.files().size(), 1U);
  // The short entry text is the file's stem; the long one is the full path.
  EXPECT_EQ(programs.entryText(0, false), "twice");
  EXPECT_EQ(programs.entryText(0, true), path.string());
}

TEST_F(LibrarianTest, AuditionMakesTheInstrumentPlayTheItem) {
  show(programs, programFile("play.qlp", {"Heard", "Other"}));
  // Audition sends the item to the instrument. After the wait, both the instrument's program edit
  // buffer and the session's program carry the name, padded to ten characters.
  ASSERT_TRUE(programs.Audition(0));
  clock.advance(Plenty);
  EXPECT_EQ(Program_Name(vqs.programEditBuffer(0)), "Heard     ");
  EXPECT_EQ(session.program().ProgramName, "Heard     ");
  // There is no row 7, so the audition fails.
  EXPECT_FALSE(programs.Audition(7));
}

TEST_F(LibrarianTest, EffectsRecordsCopyAndPasteWithTheirDescriptions) {
  Librarian effects(session, LibraryKind::Effects);
  Bytes content;
  // Each record pairs a description with an effects dump; the description is what renameText shows
  // for the row.
  append(content, effectsLibraryRecord("Big hall", DefaultEffectsDump()));
  append(content, effectsLibraryRecord("Small room", DefaultEffectsDump()));
  const std::filesystem::path path = world.folder / "fx.lfx";
  ASSERT_TRUE(writeFileAtomically(path, content).ok());
  show(effects, path);
  EXPECT_FALSE(effects.canPaste());
  ASSERT_TRUE(effects.Copy({1}));
  ASSERT_TRUE(effects.Paste(0));
  EXPECT_EQ(effects.itemCount(), 3);
  EXPECT_EQ(effects.renameText(0), "Small room");
  // The pasted copy keeps the full record length, description included.
  EXPECT_EQ(effects.items()[0].size(), EffectsLibraryRecordLength);
  // Received effects go in at row 0, numbered by the library's size, and stay on the clipboard.
  const std::optional<LibraryRange> added = effects.Add_ReceivedEffects(DefaultEffectsDump());
  ASSERT_TRUE(added);
  EXPECT_EQ(added->count, 1);
  EXPECT_EQ(effects.renameText(0), "3");
  EXPECT_EQ(session.clipboards().EffectsClipboard.items.size(), 2U);
}

TEST_F(LibrarianTest, ASoundRecordKeepsItsLengthWhenRenamedAndSendsItsSound) {
  Librarian sounds(session, LibraryKind::Sounds);
  // A record taken from the sound clipboard serves as a one-record sound library file.
  session.Copy_Sound(0);
  ASSERT_TRUE(session.soundClipboard().entry);
  const Bytes record = bytesOf(*session.soundClipboard().entry);
  const std::filesystem::path path = world.folder / "one.qls";
  ASSERT_TRUE(writeFileAtomically(path, record).ok());
  show(sounds, path);
  ASSERT_TRUE(sounds.Rename(0, "My sound"));
  // Renaming must not change the record's length.
  EXPECT_EQ(sounds.items()[0].size(), SoundLibraryRecordLength);
  EXPECT_EQ(sounds.renameText(0), "My sound");
  // A sound item can be sent with Dump_ToSound, but a Sounds library refuses to audition it.
  EXPECT_TRUE(sounds.Dump_ToSound(0, 2));
  EXPECT_FALSE(sounds.Audition(0));
}

TEST_F(LibrarianTest, AReceivedUserBankListsProgramsZeroTo127InOrder) {
  show(programs, programFile("before.qlp", {"B"}));
  // Receive_UserBank asks for the bank, but the pool has to be started and given time before
  // Bank_Received can take the result.
  programs.Receive_UserBank();
  session.pool().Start();
  clock.advance(Plenty);
  ASSERT_TRUE(session.pool().PoolComplete);
  // All 128 programs arrive as new rows in slot order, each byte-equal to the instrument's user
  // memory. The list belongs to no file, counts as modified, and a second Bank_Received returns
  // nothing.
  const std::optional<LibraryRange> received = programs.Bank_Received();
  ASSERT_TRUE(received);
  EXPECT_EQ(received->count, 128);
  EXPECT_EQ(programs.itemCount(), 128);
  for (const int slot : {0, 1, 127})
    EXPECT_EQ(programs.items()[static_cast<std::size_t>(slot)], vqs.userMemory().programs[std::size_t(slot)]);
  EXPECT_EQ(programs.selectedFile(), -1);
  EXPECT_TRUE(programs.modified());
  EXPECT_FALSE(programs.Bank_Received());  // taken once
}

}  // namespace
}  // namespace pw::test
