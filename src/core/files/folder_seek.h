#pragma once
// The file search of the seek window: a folder and every folder below it searched for the files whose names match
// a pattern ("*.qlp"). A folder's subfolders are searched from the last in the list to the first, each before the
// folder's own files, so a folder's files come after those of every folder below it. The search goes one folder
// read at a time, so a window can run it between events, show the folder being read and stop it at any step.
// A folder that cannot be read is skipped (and listed with its reason); the search goes on.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/file_status.h"

namespace pw {

// One folder as listed: the names of its subfolders and of its files, each in list order.
struct FolderListing {
  std::vector<std::string> folders;
  std::vector<std::string> files;
};

// Lists a folder, or refuses with the reason it cannot be read. The search reads folders only through this.
using ListFolder = std::function<FileRead<FolderListing>(const std::filesystem::path& folder)>;

// The disk's folders: names sorted as a folder list shows them (case-insensitive), hidden names (a leading dot)
// left out, and links to folders not followed, so a link that points back up cannot make the search go round.
FileRead<FolderListing> listDiskFolder(const std::filesystem::path& folder);

// The kinds of search, by the window that opens it.
enum class SeekKind { Programs, Mixes, Effects, Sounds, DumpAll };

// The tag of a kind: "PRG", "MIX", "FX", "SND", "DUMPALL".
std::string_view seekTag(SeekKind kind);
// The criteria entries of a kind, first entry first: the pattern is an entry's first five characters, the rest
// a label for the user.
std::vector<std::string> seekCriteria(SeekKind kind);
// The pattern of a criteria entry: its first five characters ("*.qbp Program Bank " searches "*.qbp").
std::string seekPattern(std::string_view criteria);
// Whether a file name matches a pattern of "*" (any run of characters) and "?" (any one), whatever the case.
bool matchesSeekPattern(std::string_view pattern, std::string_view name);

// The most paths a search lists; at the limit the search ends with what it has found.
inline constexpr std::size_t SeekFoundLimit = 100000;
inline constexpr std::string_view SeekFullText = "You've filled the listbox. Search being abandoned...";

struct SkippedFolder {
  std::filesystem::path folder;
  std::string reason;
};

class FolderSeek {
 public:
  FolderSeek(std::filesystem::path root, std::string pattern, ListFolder list = listDiskFolder,
             std::size_t limit = SeekFoundLimit);

  // One step: reads one folder, enters one subfolder, or lists the matching files of a folder whose subfolders are
  // done. False once the search has ended (every folder searched, cancelled or the found list full).
  bool Step();
  // Steps until the search ends.
  void Run();
  // No further step is taken; what was found so far stays.
  void Cancel() { cancelled_ = true; }

  bool finished() const { return stack_.empty() || cancelled_ || full_; }
  bool cancelled() const { return cancelled_; }
  bool full() const { return full_; }
  // The folder the last step read or entered.
  const std::filesystem::path& reading() const { return reading_; }
  // Full paths of the matching files in the order found.
  const std::vector<std::filesystem::path>& found() const { return found_; }
  const std::vector<SkippedFolder>& skipped() const { return skipped_; }

 private:
  struct Frame {
    std::filesystem::path folder;
    FolderListing listing{};
    std::size_t subfoldersLeft = 0;  // counts down: the last subfolder is searched first
    bool listed = false;
  };

  std::string pattern_;
  ListFolder list_;
  std::size_t limit_;
  std::vector<Frame> stack_;
  std::filesystem::path reading_;
  std::vector<std::filesystem::path> found_;
  std::vector<SkippedFolder> skipped_;
  bool cancelled_ = false;
  bool full_ = false;
};

}  // namespace pw
