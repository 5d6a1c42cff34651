/*
 * Builds patch-name scripts from generated name tables and checks them line by line: the fixed
 * head, the mode sections and group titles, the program lines in each group, the drum kit list,
 * which models get mixes and drums, card banks, empty names for missing banks, CRLF endings and
 * the cut shown for long scripts. linesOf splits the text at CRLF. skeletonOf then drops the
 * program lines ("[p2, ") and drum lines ("[p1, "). What is left is compared with lists assembled
 * from kHead and groups().
 */
#include "core/patchnames/patchname_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/models/model_tables.h"

namespace pw {
namespace {

// Every bank filled with names "b<bank>n<slot>" padded to ten characters, as the bank tables hold them.
BankNameLists filledBanks(int slots) {
  // There is one list per bank, so a name such as "b3n96" tells a test which bank and slot a
  // script line came from.
  BankNameLists banks(BankCount);
  for (int b = 0; b < BankCount; ++b)
    for (int n = 0; n < slots; ++n) {
      std::string name = "b" + std::to_string(b) + "n" + std::to_string(n);
      // Pads with blanks to exactly ten characters, the width at which names appear after each
      // line's prefix.
      name.resize(10, ' ');
      banks[static_cast<std::size_t>(b)].push_back(name);
    }
  return banks;
}

// Empty text gives no lines. A tail without a closing CRLF fails the test and is left out.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "the text must end with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    // Moves past the two-character CR LF so the next search starts on the following line.
    start = end + 2;
  }
  return lines;
}

// The lines that are neither program lines nor drum lines: the script's skeleton.
std::vector<std::string> skeletonOf(const std::string& text) {
  std::vector<std::string> skeleton;
  for (const std::string& line : linesOf(text))
    if (!line.starts_with("[p2, ") && !line.starts_with("[p1, ")) skeleton.push_back(line);
  return skeleton;
}

// Titles are numbered from 1 after "[g1]" and eight blanks. Callers add a trailing blank when the
// title ends in a digit, so "Programs PS1 " + 1 gives "Programs PS1 1".
std::vector<std::string> groups(const std::string& title, int count = 4) {
  std::vector<std::string> lines;
  for (int g = 1; g <= count; ++g) lines.push_back("[g1]        " + title + std::to_string(g));
  return lines;
}

void add(std::vector<std::string>& to, const std::vector<std::string>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

struct Script {
  BankNameLists programs = filledBanks(ProgramsPerBank);
  BankNameLists mixes = filledBanks(MixesPerBank);
  // Empty braces leave every card box false, so no card groups appear unless a test sets one.
  std::string build(int model, CardBoxes cards = {}) const {
    return Build_PatchnameScript({.model = model, .programNames = &programs, .mixNames = &mixes, .cards = cards});
  }
};

// These are the opening lines of a model 0 script. The device name line (index 6) and script name
// line (index 7) change with the model.
const std::vector<std::string> kHead{
    "[cubase parse file]",
    "[parser version 0001]",
    "",
    "[creators first name]Patchwright",
    "[creators last name]QS Editor",
    "[device manufacturer]Alesis",
    "[device name] QS",
    "[script name]Alesis QS",
    "[script version]version 1.00",
    "",
    "[define patchnames]",
    "",
    "[mode] Programs",
};

// Model 0 has five program banks of four groups each, then four mix banks. "[mode] Drums" follows
// the last mix group with no empty line between them.
TEST(PatchnameScript, SkeletonOfTheFullModel) {
  std::vector<std::string> expected = kHead;
  add(expected, groups("Programs UB"));
  for (int b = 1; b <= 3; ++b) add(expected, groups("Programs PS" + std::to_string(b) + " "));
  add(expected, groups("Programs GM4 "));
  add(expected, {"", "[mode] Mixes"});
  add(expected, groups("Mixes UB"));
  for (int b = 1; b <= 3; ++b) add(expected, groups("Mixes PS" + std::to_string(b) + " "));
  add(expected, {"[mode] Drums", "", "[end]"});
  EXPECT_EQ(skeletonOf(Script().build(0)), expected);
}

TEST(PatchnameScript, GroupsHoldTheirSlotsWithNamesAsHeld) {
  const std::vector<std::string> lines = linesOf(Script().build(0));
  auto after = [&](const std::string& title) {
    const auto it = std::find(lines.begin(), lines.end(), "[g1]        " + title);
    EXPECT_NE(it, lines.end()) << title;
    return it == lines.end() ? lines.end() : it + 1;
  };
  // Program groups hold 32 slots each, so group 2 of bank 0 runs from slot 32 to slot 63 before
  // the title of group 3.
  auto first = after("Programs UB2");
  EXPECT_EQ(*first, "[p2, 32, 0, 0]   b0n32     ");
  EXPECT_EQ(*(first + 31), "[p2, 63, 0, 0]   b0n63     ");
  EXPECT_EQ(*(first + 32), "[g1]        Programs UB3");
  // Group 4 starts at slot 3 * 32 = 96, and this line carries bank number 3.
  EXPECT_EQ(*after("Programs PS3 4"), "[p2, 96, 3, 0]   b3n96     ");
  EXPECT_EQ(*after("Programs GM4 1"), "[p2, 0, 4, 0]   b4n0      ");
  // Mix groups hold 25 slots each: group 4 runs from 75 to 99, 25 lines, and the next bank's first
  // title follows.
  auto mixes = after("Mixes UB4");
  EXPECT_EQ(*mixes, "[p2, 75, 0, 0]   b0n75     ");
  EXPECT_EQ(*(mixes + 24), "[p2, 99, 0, 0]   b0n99     ");
  EXPECT_EQ(*(mixes + 25), "[g1]        Mixes PS1 1");
  EXPECT_EQ(*after("Mixes PS2 1"), "[p2, 0, 2, 0]   b2n0      ");

  // 5 program banks of 128 and 4 mix banks of 100, and the 32 factory kits.
  const auto programLines =
      std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("[p2, "); });
  // Drum lines start "[p1, " and are not counted, so the total is 640 + 400 = 1040.
  EXPECT_EQ(programLines, 5 * 128 + 4 * 100);
}

TEST(PatchnameScript, FactoryDrumKitsFollowTheMixes) {
  // Model 1 places the mode line and 32 kit lines after the last mix of bank 3, then an empty line
  // and "[end]". That makes 35 lines from "[mode] Drums" to the end.
  const std::vector<std::string> lines = linesOf(Script().build(1));
  const auto drums = std::find(lines.begin(), lines.end(), "[mode] Drums");
  ASSERT_NE(drums, lines.end());
  EXPECT_EQ(*(drums - 1), "[p2, 99, 3, 0]   b3n99     ");
  ASSERT_GE(lines.end() - drums, 35);
  EXPECT_EQ(*(drums + 1), "[p1, 120, 0, 0] Real Rock");
  // Each kit line gives program, bank and a zero, then one blank before the name, unlike the three
  // blanks of program lines.
  EXPECT_EQ(*(drums + 9), "[p1, 120, 1, 0] DM5 Drums");
  EXPECT_EQ(*(drums + 18), "[p1, 121, 2, 0] 9 Time");
  EXPECT_EQ(*(drums + 32), "[p1, 127, 3, 0] Film Hit");
  EXPECT_EQ(*(drums + 33), "");
  EXPECT_EQ(*(drums + 34), "[end]");
  EXPECT_EQ(drums + 35, lines.end());
}

TEST(PatchnameScript, ModelsDifferInTextMixesAndDrums) {
  struct Case {
    int model;
    std::string text;
    bool mixes;
    bool drums;
  };
  // Model 2 keeps mixes but drops drums, while models 3 and 4 drop both.
  for (const Case& c : {Case{0, "QS", true, true}, Case{1, "QS 6.1", true, true}, Case{2, "QS 6", true, false},
                        Case{3, "QS +", false, false}, Case{4, "QS 4", false, false}}) {
    SCOPED_TRACE(c.model);
    const std::string script = Script().build(c.model);
    const auto lines = linesOf(script);
    EXPECT_EQ(lines[6], "[device name] " + c.text);
    EXPECT_EQ(lines[7], "[script name]Alesis " + c.text);
    EXPECT_EQ(script.find("[mode] Mixes") != std::string::npos, c.mixes);
    EXPECT_EQ(script.find("Mixes UB1") != std::string::npos, c.mixes);
    EXPECT_EQ(script.find("[mode] Drums") != std::string::npos, c.drums);
    if (!c.mixes) {
      // Without mixes, the script closes right after bank 4 slot 127 with an empty line and
      // "[end]".
      EXPECT_TRUE(script.ends_with("[p2, 127, 4, 0]   b4n127    \r\n\r\n[end]\r\n"));
    }
  }
}

// Card groups come after the last regular bank in each mode: after the GM4 groups for programs and
// after PS3 for mixes.
TEST(PatchnameScript, OneCardBoxAddsItsTwoCardsOnly) {
  CardBoxes cards{};
  cards[1] = true;  // "Card Bank A 3-4"
  const std::string script = Script().build(0, cards);
  std::vector<std::string> expected = kHead;
  add(expected, groups("Programs UB"));
  for (int b = 1; b <= 3; ++b) add(expected, groups("Programs PS" + std::to_string(b) + " "));
  add(expected, groups("Programs GM4 "));
  add(expected, groups("Programs Card 3 "));
  add(expected, groups("Programs Card 4 "));
  add(expected, {"", "[mode] Mixes"});
  add(expected, groups("Mixes UB"));
  for (int b = 1; b <= 3; ++b) add(expected, groups("Mixes PS" + std::to_string(b) + " "));
  add(expected, groups("Mixes Card 3 "));
  add(expected, groups("Mixes Card 4 "));
  add(expected, {"[mode] Drums", "", "[end]"});
  EXPECT_EQ(skeletonOf(script), expected);

  // Cards 3 and 4 are banks 7 and 8 for programs and mixes alike: a card's mixes come from its own bank.
  EXPECT_NE(script.find("[g1]        Programs Card 3 1\r\n[p2, 0, 7, 0]   b7n0      \r\n"), std::string::npos);
  EXPECT_NE(script.find("[g1]        Programs Card 4 4\r\n[p2, 96, 8, 0]   b8n96     \r\n"), std::string::npos);
  EXPECT_NE(script.find("[g1]        Mixes Card 3 1\r\n[p2, 0, 7, 0]   b7n0      \r\n"), std::string::npos);
  EXPECT_NE(script.find("[g1]        Mixes Card 4 2\r\n[p2, 25, 8, 0]   b8n25     \r\n"), std::string::npos);
}

TEST(PatchnameScript, EveryCardBoxCoversTheLastCardBanks) {
  CardBoxes all;
  all.fill(true);
  const std::string script = Script().build(0, all);
  EXPECT_NE(script.find("[g1]        Programs Card 1 1\r\n[p2, 0, 5, 0]   "), std::string::npos);
  // With every box set, the cards run from card 1 in bank 5 to card 16 in bank 20. Program group 4
  // starts at 96 and mix group 4 at 75.
  EXPECT_NE(script.find("[g1]        Programs Card 16 4\r\n[p2, 96, 20, 0]   b20n96    \r\n"), std::string::npos);
  EXPECT_NE(script.find("[g1]        Mixes Card 16 4\r\n[p2, 75, 20, 0]   b20n75    \r\n"), std::string::npos);
  // No box adds a card beyond 16.
  EXPECT_EQ(script.find("Card 17"), std::string::npos);
}

TEST(PatchnameScript, BanksNotLoadedGiveEmptyNames) {
  BankNameLists programs(1, std::vector<std::string>{"Only One  "});
  // Only one program name is given and mixNames is left unset. Model 4 writes no mixes, as the
  // model table test shows.
  const std::string script = Build_PatchnameScript({.model = 4, .programNames = &programs});
  // Slots and banks without a name still get their line, ending in the three blanks with nothing
  // after them.
  EXPECT_NE(script.find("[p2, 0, 0, 0]   Only One  \r\n[p2, 1, 0, 0]   \r\n"), std::string::npos);
  EXPECT_NE(script.find("[g1]        Programs PS1 1\r\n[p2, 0, 1, 0]   \r\n"), std::string::npos);
}

TEST(PatchnameScript, LinesEndWithCrLfOnly) {
  CardBoxes all;
  all.fill(true);
  const std::string script = Script().build(0, all);
  // Every LF must follow a CR and every CR must precede an LF, so a bare CR or bare LF anywhere
  // fails.
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\n') {
      ASSERT_TRUE(i > 0 && script[i - 1] == '\r') << "at " << i;
    }
    if (script[i] == '\r') {
      ASSERT_TRUE(i + 1 < script.size() && script[i + 1] == '\n') << "at " << i;
    }
  }
}

TEST(PatchnameScript, LongScriptIsWholeButShownCut) {
  CardBoxes all;
  all.fill(true);
  const std::string script = Script().build(0, all);
  ASSERT_GT(script.size(), PatchViewLimit);
  EXPECT_TRUE(script.ends_with("\r\n[end]\r\n"));
  const std::string shown = Cut_ForDisplay(script);
  // The shown text keeps the first 50000 characters, then adds a CRLF and the cut marker. The full
  // script itself stays whole.
  EXPECT_EQ(shown, script.substr(0, 50000) + "\r\n--------------Cut--------------");

  const std::string shortScript = Script().build(4);
  ASSERT_LE(shortScript.size(), PatchViewLimit);
  EXPECT_EQ(Cut_ForDisplay(shortScript), shortScript);
  const std::string exactly(PatchViewLimit, 'x');
  // A text exactly PatchViewLimit long is not cut, so only longer texts are shortened.
  EXPECT_EQ(Cut_ForDisplay(exactly), exactly);
}

}  // namespace
}  // namespace pw
