/*
 * Tests FolderSeek, which walks a folder tree through a ListFolder callback, collecting files that
 * match a pattern and recording folders it cannot list. FakeTree lets the tests fix the listings,
 * make folders unreadable and see which folders were asked for; the last test uses the default
 * lister on a real temporary tree. Step advances the walk and returns false once it can go no
 * further. Run goes to the end, Cancel stops entry into further folders, and an optional limit
 * ends the walk once the found list is full.
 */
#include "core/files/folder_seek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "support/test_paths.h"

namespace pw {
namespace {

// A tree of folders held in memory; a folder named in `unreadable` cannot be listed.
struct FakeTree {
  // Listings keyed by the folder's path string; at() throws for a folder with no entry.
  std::map<std::string, FolderListing> folders;
  std::vector<std::string> unreadable;
  // Every folder the seek asked to list, in order, whether readable or not.
  std::vector<std::string> read;

  // The lambda captures this, so the FakeTree must outlive any FolderSeek holding the lister.
  ListFolder lister() {
    return [this](const std::filesystem::path& folder) {
      read.push_back(folder.string());
      if (std::ranges::find(unreadable, folder.string()) != unreadable.end())
        return FileRead<FolderListing>::refused("Permission denied");
      return FileRead<FolderListing>::accepted(folders.at(folder.string()));
    };
  }
};

std::vector<std::string> strings(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::string> out;
  for (const auto& p : paths) out.push_back(p.string());
  return out;
}

FakeTree abcTree() {
  FakeTree tree;
  tree.folders["/A"] = {.folders = {"B", "C", "D"}, .files = {"a1.qlp", "a2.QLP", "notes.txt"}};
  tree.folders["/A/B"] = {.folders = {}, .files = {"b1.qlp"}};
  tree.folders["/A/C"] = {.folders = {"E"}, .files = {"c1.qlp", "c2.qbp"}};
  tree.folders["/A/C/E"] = {.folders = {}, .files = {"e1.qlp"}};
  tree.folders["/A/D"] = {};
  return tree;
}

// Subfolders are taken from the last listed to the first (D, then C, then B), each fully before
// the next, and a folder's own files come after everything found below it. Matching ignores case,
// as a2.QLP shows, and skips c2.qbp and notes.txt.
TEST(FolderSeek, LastSubfolderFirstAndEachFoldersFilesAfterThoseBelowIt) {
  FakeTree tree = abcTree();
  FolderSeek seek("/A", "*.qlp", tree.lister());
  seek.Run();
  EXPECT_EQ(strings(seek.found()),
            (std::vector<std::string>{"/A/C/E/e1.qlp", "/A/C/c1.qlp", "/A/B/b1.qlp", "/A/a1.qlp", "/A/a2.QLP"}));
  EXPECT_TRUE(seek.skipped().empty());
  EXPECT_TRUE(seek.finished());
}

// The refused folder is reported with the lister's reason, and its subfolder E is never asked for.
TEST(FolderSeek, AnUnreadableFolderIsSkippedAndTheSearchGoesOn) {
  FakeTree tree = abcTree();
  tree.unreadable = {"/A/C"};
  FolderSeek seek("/A", "*.qlp", tree.lister());
  seek.Run();
  EXPECT_EQ(strings(seek.found()), (std::vector<std::string>{"/A/B/b1.qlp", "/A/a1.qlp", "/A/a2.QLP"}));
  ASSERT_EQ(seek.skipped().size(), 1u);
  EXPECT_EQ(seek.skipped()[0].folder, "/A/C");
  EXPECT_EQ(seek.skipped()[0].reason, "Permission denied");
  EXPECT_EQ(std::ranges::count(tree.read, "/A/C/E"), 0);
}

TEST(FolderSeek, CancelEntersNoFurtherFolderAndKeepsWhatWasFound) {
  FakeTree tree = abcTree();
  FolderSeek seek("/A", "*.qlp", tree.lister());
  // Steps until the first match, e1.qlp in /A/C/E, then cancels; /A/B has not been listed by then.
  while (seek.Step() && seek.found().empty()) {
  }
  seek.Cancel();
  EXPECT_FALSE(seek.Step());
  EXPECT_EQ(strings(seek.found()), (std::vector<std::string>{"/A/C/E/e1.qlp"}));
  EXPECT_EQ(std::ranges::count(tree.read, "/A/B"), 0);
}

TEST(FolderSeek, StopsWhenTheFoundListIsFull) {
  FakeTree tree = abcTree();
  FolderSeek seek("/A", "*.qlp", tree.lister(), 2);
  seek.Run();
  EXPECT_TRUE(seek.full());
  EXPECT_EQ(seek.found().size(), 2u);
}

// seekPattern keeps the first five characters of a criterion string. Matching covers the whole
// name and ignores case, and * matches any run of characters, including none.
TEST(FolderSeek, PatternIsTheFirstFiveCharactersMatchedWhateverTheCase) {
  EXPECT_EQ(seekPattern("*.qbp Program Bank "), "*.qbp");
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {{"*.qlp", "x.qlp", true},   {"*.qlp", "X.QLP", true},   {"*.qlp", "x.qlpx", false},
               {"*._qs", "all._qs", true}, {"*.syx", "a.b.syx", true}, {"*.qls", ".qls", true},
               {"*.qbm", "qbm", false},    {"?.qlp", "ab.qlp", false}, {"*", "", true}};
  for (const auto& c : cases) EXPECT_EQ(matchesSeekPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  EXPECT_EQ(seekCriteria(SeekKind::Mixes)[1], "*.qbm Mix Bank");
  EXPECT_EQ(seekCriteria(SeekKind::DumpAll).size(), 2u);
}

// .hidden is skipped and loop, a folder link back to root, is not followed, so c.qlp appears once.
// A missing root gives one skipped entry rather than a failure of the whole seek.
TEST(FolderSeek, ReadsTheDiskSortedWithoutHiddenNamesOrFolderLinks) {
  const std::filesystem::path root = test::freshTempDir("folder-seek");
  std::filesystem::create_directories(root / "sub");
  std::filesystem::create_directories(root / ".hidden");
  for (const char* name : {"b.qlp", "A.qlp", "sub/c.qlp", ".hidden/d.qlp"}) std::ofstream(root / name) << "x";
  std::filesystem::create_directory_symlink(root, root / "loop");
  FolderSeek seek(root, "*.qlp");
  seek.Run();
  EXPECT_EQ(strings(seek.found()), (std::vector<std::string>{(root / "sub/c.qlp").string(), (root / "A.qlp").string(),
                                                             (root / "b.qlp").string()}));
  FolderSeek missing(root / "nowhere", "*.qlp");
  missing.Run();
  EXPECT_EQ(missing.skipped().size(), 1u);
}

}  // namespace
}  // namespace pw
