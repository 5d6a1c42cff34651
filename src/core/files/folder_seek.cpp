/*
 * Lists folders on disk and searches a folder tree for file names that match a wildcard pattern,
 * one small step at a time. FolderSeek keeps a stack of frames. Each frame is first listed through
 * the supplied function. Its subfolders are then pushed one per Step, and once they are done its
 * matching files are collected and the frame popped. A folder that cannot be listed is recorded as
 * skipped and the search goes on. Run calls Step until it returns false.
 */
#include "core/files/folder_seek.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace pw {

namespace {

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Case-insensitive order, with the exact comparison as tie-break, so "A" and "a" still have a
// fixed order: "A" first.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  const auto byLower = [](char x, char y) { return lower(x) < lower(y); };
  if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byLower)) return true;
  if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), byLower)) return false;
  return a < b;
}

// Names starting with a dot are left out.
bool hidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

}  // namespace

FileRead<FolderListing> listDiskFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return FileRead<FolderListing>::refused(error.message());
  FolderListing listing;
  // increment(error) is used instead of ++, so a failure mid-listing becomes a refused read rather
  // than an exception.
  for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
    if (error) return FileRead<FolderListing>::refused(error.message());
    const std::string name = it->path().filename().string();
    if (hidden(name)) continue;
    std::error_code kindError;
    // symlink_status looks at the entry itself, so a link to a folder is not entered as a folder.
    // An entry whose type cannot be read is skipped.
    const std::filesystem::file_status own = it->symlink_status(kindError);
    if (kindError) continue;
    if (std::filesystem::is_directory(own)) {
      listing.folders.push_back(name);
    } else if (std::filesystem::is_regular_file(it->status(kindError)) && !kindError) {
      listing.files.push_back(name);
    }
  }
  std::ranges::sort(listing.folders, lessIgnoringCase);
  std::ranges::sort(listing.files, lessIgnoringCase);
  return FileRead<FolderListing>::accepted(std::move(listing));
}

std::string_view seekTag(SeekKind kind) {
  switch (kind) {
    case SeekKind::Programs: return "PRG";
    case SeekKind::Mixes: return "MIX";
    case SeekKind::Effects: return "FX";
    case SeekKind::Sounds: return "SND";
    case SeekKind::DumpAll: return "DUMPALL";
  }
  return {};
}

std::vector<std::string> seekCriteria(SeekKind kind) {
  switch (kind) {
    case SeekKind::Programs: return {"*.qlp Programs Library", "*.qbp Program Bank ", "*._qs QS File", "*.syx SYSEX"};
    case SeekKind::Mixes: return {"*.qlm Mix Library", "*.qbm Mix Bank", "*._qs QS File", "*.syx SYSEX"};
    case SeekKind::Effects: return {"*.lfx Programs Library", "*.bfx Program Bank ", "*._qs QS File", "*.syx SYSEX"};
    case SeekKind::Sounds: return {"*.qls QS Sound Library"};
    case SeekKind::DumpAll: return {"*._qs QS File", "*.syx SYSEX"};
  }
  return {};
}

// The first five characters of a criteria line: "*.qlp Programs Library" gives "*.qlp".
std::string seekPattern(std::string_view criteria) { return std::string(criteria.substr(0, 5)); }

bool matchesSeekPattern(std::string_view pattern, std::string_view name) {
  // Greedy match with one remembered star: enough for these patterns and linear in practice.
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    // '?' matches any one character, and letters compare without case.
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

FolderSeek::FolderSeek(std::filesystem::path root, std::string pattern, ListFolder list, std::size_t limit)
    : pattern_(std::move(pattern)), list_(std::move(list)), limit_(limit) {
  stack_.push_back({.folder = std::move(root)});
}

bool FolderSeek::Step() {
  if (finished()) return false;
  Frame& top = stack_.back();
  if (!top.listed) {
    reading_ = top.folder;
    FileRead<FolderListing> listing = list_(top.folder);
    if (!listing) {
      // An unreadable folder is recorded with its reason and dropped, and the search goes on with
      // the frame below it.
      skipped_.push_back({top.folder, listing.reason});
      stack_.pop_back();
      return !finished();
    }
    top.listing = std::move(*listing);
    // The count runs down, so subfolders are entered from the end of the sorted list: of A, B and
    // C, C is searched first.
    top.subfoldersLeft = top.listing.folders.size();
    top.listed = true;
    return true;
  }
  if (top.subfoldersLeft > 0) {
    --top.subfoldersLeft;
    Frame below{.folder = top.folder / top.listing.folders[top.subfoldersLeft]};
    stack_.push_back(std::move(below));
    return true;
  }
  // A frame's files are matched only after all its subfolders have been searched and popped.
  for (const std::string& file : top.listing.files) {
    if (!matchesSeekPattern(pattern_, file)) continue;
    // At the limit, the rest of this folder's files are ignored and full_ is set.
    if (found_.size() >= limit_) {
      full_ = true;
      break;
    }
    found_.push_back(top.folder / file);
  }
  stack_.pop_back();
  return !finished();
}

void FolderSeek::Run() {
  while (Step()) {
  }
}

}  // namespace pw
