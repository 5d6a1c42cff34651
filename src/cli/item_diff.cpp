/*
 * Compares two files' items kind by kind. For each kind, in the order of Kinds, the i-th item of A
 * is paired with the i-th item of B. Each pair goes to the dump differ, or to the sound-text
 * differ for sounds. Only pairs that have changes are printed. Each kind ends with a note about
 * surplus items in the longer file, and the whole output ends with one count line.
 */
#include "cli/item_diff.h"

#include <algorithm>
#include <array>

#include "cli/cli_command.h"
#include "cli/cli_text.h"
#include "cli/record_diff.h"

namespace pw::cli {

namespace {

// This order sets the order of the output sections: programs, effects, mixes, global, sounds. It
// is not the enum's order.
constexpr std::array<ItemType, 5> Kinds{ItemType::Program, ItemType::Effects, ItemType::Mix, ItemType::Global,
                                        ItemType::Sound};

std::vector<ParameterChange> diffPair(const FileItems& a, const FileItem& itemA, const FileItems& b,
                                      const FileItem& itemB) {
  // Sound has no DumpKind, so sound items fall through to the sound-text comparison.
  if (const auto kind = dumpKindOf(itemA.type)) return Diff_Dumps(*kind, a.bytesOf(itemA), b.bytesOf(itemB));
  return Diff_SoundTexts(a.bytesOf(itemA), b.bytesOf(itemB));
}

std::string quotedName(const FileItem& item) {
  // Global data is written without a name.
  if (item.type == ItemType::Global) return {};
  return " \"" + printable(trimmedRight(item.name)) + "\"";
}

}  // namespace

std::size_t Write_ItemDiff(const FileItems& a, const std::string& nameA, const FileItems& b, const std::string& nameB,
                           std::ostream& out) {
  std::size_t compared = 0;
  std::size_t differing = 0;
  for (ItemType type : Kinds) {
    const auto listA = a.ofType(type);
    const auto listB = b.ofType(type);
    if (listA.empty() && listB.empty()) continue;
    const std::size_t pairs = std::min(listA.size(), listB.size());
    for (std::size_t i = 0; i < pairs; ++i) {
      ++compared;
      const std::vector<ParameterChange> changes = diffPair(a, *listA[i], b, *listB[i]);
      if (changes.empty()) continue;
      ++differing;
      out << itemLabel(*listA[i]) << quotedName(*listA[i]);
      // B's label is added only when its slot or name differs from A's, so a pair that matches in
      // both is named once.
      if (listB[i]->slot != listA[i]->slot || listB[i]->name != listA[i]->name)
        out << " / " << itemLabel(*listB[i]) << quotedName(*listB[i]);
      out << ": " << changes.size() << (changes.size() == 1 ? " difference\n" : " differences\n");
      for (const ParameterChange& change : changes)
        out << "  " << change.parameter << ": " << printable(change.before) << " -> " << printable(change.after)
            << '\n';
    }
    if (listA.size() != listB.size()) {
      const bool aLonger = listA.size() > listB.size();
      const std::string& longer = aLonger ? nameA : nameB;
      // For example, A holds 3 programs and B holds 5: 3 pairs are compared, and the note reads "B
      // holds 2 more program items than A: not compared".
      const std::size_t surplus = std::max(listA.size(), listB.size()) - pairs;
      out << longer << " holds " << surplus << " more " << itemTypeName(type) << (surplus == 1 ? " item" : " items")
          << " than " << (aLonger ? nameB : nameA) << ": not compared\n";
    }
  }
  // Raised only when no kind appears in both files. Surplus notes may already have been written by
  // then.
  if (compared == 0) throw Failure(nameA + " and " + nameB + " hold no items of the same kind: nothing to compare");
  if (differing == 0)
    out << "no differences in " << compared << (compared == 1 ? " item\n" : " items\n");
  else
    out << differing << " of " << compared << " compared items differ\n";
  return differing;
}

}  // namespace pw::cli
