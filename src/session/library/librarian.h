#pragma once
// What a library window (programs, mixes, effects, sounds) does with its files and items: the list of files kept
// in its list file, the one file whose items are shown, the items themselves with the edits the window makes on
// them (paste, add, cut, delete, rename, sort, swap, a received user bank), auditioning and writing an item, the
// clipboards, and the modified flag with its questions before unsaved work would be dropped. One Librarian per
// window; the window shows and forwards, the rules live here.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/files/library_file.h"
#include "core/sysex/catalogue.h"
#include "core/util/bytes.h"
#include "session/file_flows/file_dialogs.h"

namespace pw {

class Session;

// The keys a library can be sorted by: the name, a Sound's wave (programs, 1..4), the effects configuration.
enum class LibrarySort { Name, Sound1, Sound2, Sound3, Sound4, Effect };

// The rows an edit leaves selected: `count` rows from `first`.
struct LibraryRange {
  int first = 0;
  int count = 0;
};

class Librarian {
 public:
  Librarian(Session& session, LibraryKind kind);
  Librarian(const Librarian&) = delete;
  Librarian& operator=(const Librarian&) = delete;

  LibraryKind kind() const { return kind_; }
  // The dump kind of the clipboard and the transfers; Program for sounds (their Sounds go into the program).
  DumpKind dumpKind() const;

  // ---- The files.
  // The window loads: no file selected, the list read from the list file.
  void Open();
  // The window closes: the list is written back to the list file.
  void Close();
  const std::vector<std::string>& files() const { return files_; }
  int selectedFile() const { return selected_; }
  const std::filesystem::path& shownPath() const { return shownPath_; }
  // An entry as the list box shows it: the full path, or the file name without folder and without its last four
  // characters.
  std::string entryText(int index, bool fullPath) const;
  // Adds a file the kind takes (by name or length) that is not listed yet; true when it was added.
  bool LoadTOLib(const std::filesystem::path& path);
  // The Add dialog; true when a file was chosen and is now listed (its entry is the last when it was new).
  std::optional<int> Add_File();
  // Shows the items of entry `index`. A file that no longer exists leaves the list after "Not Found!"; a file the
  // reader refuses is told with its reason and changes nothing; unsaved edits are asked about first. True when
  // the items shown are now the file's.
  bool Select_File(int index);
  // Asks before unsaved edits would be dropped: true when they were saved or the user let them go, false when a
  // save was asked for and did not happen (the caller then keeps everything as it is).
  bool Keep_UnsavedWork();
  // Empties the items and selects no file (after the question about unsaved edits).
  bool New();
  // Takes the selected file out of the list (the file stays on disk).
  bool Remove_File();
  // Saves the items through the kind's save dialog; the saved file is listed and becomes the shown one.
  bool Save_As();

  // ---- The items.
  const std::vector<Bytes>& items() const { return items_; }
  int itemCount() const { return static_cast<int>(items_.size()); }
  bool modified() const { return modified_; }
  // Column texts: the name cell (a blank, then the name for programs and mixes; the description otherwise), and
  // the cells after the pictures (the Sounds' waves; each mix channel's bank and program).
  std::string nameCell(int row) const;
  std::vector<std::string> detailCells(int row) const;

  // The item becomes the edit item of the instrument and the editor (programs, mixes, effects); false when the
  // row holds none of the right length.
  bool Audition(int row);
  // Sounds: Sound `sound` (0..3) of the current program takes the row's sound.
  bool Dump_ToSound(int row, int sound);

  bool canCopy() const { return !items_.empty(); }
  bool canPaste() const;
  bool Copy(const std::vector<int>& rows);
  std::optional<LibraryRange> Paste(int at);
  bool Cut(const std::vector<int>& rows);
  bool Delete(const std::vector<int>& rows);
  // Inserts a block of items at `at` in its own order.
  std::optional<LibraryRange> Paste_Block(int at, const std::vector<Bytes>& block);

  // Add Current: the caption and whether it can run now; programs and mixes insert the last loaded item at row 0,
  // effects ask the instrument for its edit effects (Add_ReceivedEffects does the rest).
  std::string addCurrentCaption() const;
  bool canAddCurrent() const;
  std::optional<LibraryRange> Add_Current();
  std::optional<LibraryRange> Add_ReceivedEffects(const Bytes& effects);

  // For each row: whether another row holds the same content, name and number aside (as `patchwright-cli dupes`
  // compares items).
  std::vector<bool> duplicateRows() const;

  void Sort(LibrarySort key);
  bool Swap(int first, int second);
  std::string renameText(int row) const;
  bool Rename(int row, const std::string& name);

  // ---- Undo and redo of the edits made on the items since the file was loaded, made anew or saved.
  static constexpr std::size_t UndoDepth = 30;
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  bool Undo();
  bool Redo();

  // ---- Receive User Bank: started here, taken in when the bank receive has completed.
  bool canReceiveBank() const { return kind_ != LibraryKind::Sounds; }
  void Receive_UserBank();
  bool receivingBank() const { return receiving_; }
  // The bank receive window closed: a completed receive puts the bank's items in a new list.
  std::optional<LibraryRange> Bank_Received();

 private:
  struct Snapshot {
    std::vector<Bytes> items;
    bool modified = false;
  };
  // Keeps the items as they are before an edit, for Undo.
  void remember();
  void forgetHistory();
  LibraryRange insertBlock(int at, const std::vector<Bytes>& block);
  std::string shownName() const;
  std::string sortText(int row, LibrarySort key) const;

  Session& session_;
  LibraryKind kind_;
  std::vector<std::string> files_;
  int selected_ = -1;
  std::filesystem::path shownPath_;
  std::vector<Bytes> items_;
  bool modified_ = false;
  bool receiving_ = false;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
  FileFolders folders_;
};

}  // namespace pw
