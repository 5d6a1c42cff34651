/*
 * Builds the bytes of one target file form from item lists gathered from input files. itemListsOf
 * and takeItems collect items per type from FileItems. outputKindFor picks the form from the
 * output extension, or for .syx from the item types present. Convert_Items first refuses items the
 * form cannot hold unless cut is chosen, then hands off to one builder per form. Each builder
 * checks counts against the pad and cut choices and throws Failure naming the source.
 */
#include "cli/conversion.h"

#include <algorithm>

#include "cli/cli_command.h"
#include "cli/cli_files.h"
#include "core/files/bank_save.h"
#include "core/files/dump_all.h"
#include "core/files/mix_with_programs.h"

namespace pw::cli {

namespace {

// A mix with programs holds one program per channel.
constexpr std::size_t MixWithProgramsChannels = 16;

std::string plural(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// "a program bank", "an effects bank".
std::string withArticle(std::string_view noun) {
  // The article depends only on the first letter: "effects bank" gives "an effects bank", and "mix
  // bank" gives "a mix bank".
  const bool vowel = !noun.empty() && std::string_view("aeiou").find(noun.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(noun);
}

std::string countText(ItemType type, std::size_t n) {
  switch (type) {
    case ItemType::Program: return plural(n, "program", "programs");
    case ItemType::Mix: return plural(n, "mix", "mixes");
    // Effects use the same word for one and many: "1 effects", "3 effects".
    case ItemType::Effects: return plural(n, "effects", "effects");
    case ItemType::Global: return plural(n, "global dump", "global dumps");
    case ItemType::Sound: return plural(n, "sound", "sounds");
  }
  return {};
}

std::vector<ItemType> typesTakenBy(FileKind kind) {
  switch (kind) {
    case FileKind::SingleProgram:
    case FileKind::ProgramBank:
    case FileKind::ProgramLibrary: return {ItemType::Program};
    case FileKind::SingleMix:
    case FileKind::MixBank:
    case FileKind::MixLibrary: return {ItemType::Mix};
    case FileKind::SingleEffects:
    case FileKind::EffectsBank:
    case FileKind::EffectsLibrary: return {ItemType::Effects};
    case FileKind::SoundLibrary: return {ItemType::Sound};
    case FileKind::GlobalData: return {ItemType::Global};
    case FileKind::MixWithPrograms: return {ItemType::Mix, ItemType::Program, ItemType::Effects};
    case FileKind::DumpAll: return {ItemType::Program, ItemType::Effects, ItemType::Mix, ItemType::Global};
  }
  return {};
}

// The list of a type, const or not as the lists are.
template <class Lists>
auto& listOf(Lists& items, ItemType type) {
  switch (type) {
    case ItemType::Program: return items.programs;
    case ItemType::Mix: return items.mixes;
    case ItemType::Effects: return items.effects;
    case ItemType::Global: return items.globals;
    case ItemType::Sound: return items.sounds;
  }
  // Reached only for a value outside the enumeration; it keeps a reference return on every path.
  return items.programs;
}

// Sets the order in which items are collected and dropped types are listed.
constexpr std::array<ItemType, 5> AllTypes{ItemType::Program, ItemType::Effects, ItemType::Mix, ItemType::Global,
                                           ItemType::Sound};

// Items the form has no place for are dropped only with --cut.
void checkDropped(const ItemLists& items, FileKind target, FitChoice fit, const std::string& source) {
  const std::vector<ItemType> taken = typesTakenBy(target);
  std::vector<std::string> dropped;
  for (ItemType type : AllTypes)
    if (items.count(type) > 0 && std::find(taken.begin(), taken.end(), type) == taken.end())
      dropped.push_back(countText(type, items.count(type)));
  // Without dropped items nothing is checked further; with --cut the dropped ones are silently
  // left out.
  if (dropped.empty() || fit.cut) return;
  std::string list;
  for (std::size_t i = 0; i < dropped.size(); ++i)
    list += (i == 0 ? "" : i + 1 == dropped.size() ? " and " : ", ") + dropped[i];
  throw Failure(source + ": holds " + list + " that " + withArticle(fileKindInfo(target).name) +
                " has no place for: use --cut to leave them out");
}

// Exactly `wanted` items of a type: the first ones with --cut, default items added with --pad. A form that takes
// one item is never made up from a default item alone.
std::vector<Bytes> fitCount(const ItemLists& items, ItemType type, std::size_t wanted, FitChoice fit,
                            const std::string& source, std::string_view form) {
  // A copy, so resizing never changes the caller's lists.
  std::vector<Bytes> list = listOf(items, type);
  // A form that takes one item is refused even with --pad when no item of that type exists.
  if (list.empty() && wanted == 1)
    throw Failure(source + ": holds no " + std::string(itemTypeName(type)) + " for the " + std::string(form));
  const std::string mismatch = source + ": holds " + countText(type, list.size()) + ", " + withArticle(form) +
                               " takes " + std::to_string(wanted);
  // Example with wanted 16: 20 programs with --cut keep the first 16, and 10 programs with --pad
  // get 6 default programs added at the end.
  if (list.size() > wanted) {
    if (!fit.cut) throw Failure(mismatch + ": use --cut to keep the first");
    list.resize(wanted);
  }
  if (list.size() < wanted) {
    if (!fit.pad) throw Failure(mismatch + ": use --pad to add default ones");
    list.resize(wanted, defaultDump(*dumpKindOf(type)));
  }
  return list;
}

Bytes concatenated(const std::vector<Bytes>& list) {
  Bytes out;
  for (const Bytes& item : list) append(out, item);
  return out;
}

Bytes bankContent(const ItemLists& items, DumpKind kind, FitChoice fit, const std::string& source) {
  const ItemType type = itemTypeOf(kind);
  const std::vector<Bytes>& list = listOf(items, type);
  if (list.empty()) throw Failure(source + ": holds no " + std::string(itemTypeName(type)));
  // Renumbering comes first, and bankFitOf judges fit from the renumbered messages' total size.
  // The Short and Long cases reach fitToBank only when --pad or --cut allows it.
  Bytes messages = renumberedMessages(kind, list);
  const std::size_t slots = bankSlotCount(kind);
  switch (bankFitOf(kind, messages.size())) {
    case BankFit::Exact: return messages;
    case BankFit::Short:
      if (!fit.pad)
        throw Failure(source + ": holds " + countText(type, list.size()) + ", " +
                      withArticle(std::string(dumpKindName(kind)) + " bank") + " takes " + std::to_string(slots) +
                      ": use --pad to add default ones");
      break;
    case BankFit::Long:
      if (!fit.cut)
        throw Failure(source + ": holds " + countText(type, list.size()) + ", " +
                      withArticle(std::string(dumpKindName(kind)) + " bank") + " takes " + std::to_string(slots) +
                      ": use --cut to keep the first " + std::to_string(slots));
      break;
  }
  return fitToBank(kind, std::move(messages));
}

Bytes libraryContent(const ItemLists& items, DumpKind kind, const std::string& source) {
  const ItemType type = itemTypeOf(kind);
  if (listOf(items, type).empty()) throw Failure(source + ": holds no " + std::string(itemTypeName(type)));
  // A library takes every item with no count limit, renumbered by position.
  return renumberedMessages(kind, listOf(items, type));
}

Bytes effectsLibraryContent(const ItemLists& items, const std::string& source) {
  if (items.effects.empty()) throw Failure(source + ": holds no effects");
  std::vector<Bytes> list;
  for (std::size_t i = 0; i < items.effects.size(); ++i)
    list.push_back(items.effectsRecords[i].empty() ? items.effects[i] : items.effectsRecords[i]);
  return effectsRecords(list, FirstFilter::Library);
}

Bytes dumpAllContent(const ItemLists& items, FitChoice fit, const std::string& source) {
  // Programs, effects, mixes, then global: the order buildDumpAllImage takes them in.
  const std::vector<Bytes> programs = fitCount(items, ItemType::Program, ProgramSlots, fit, source, "program bank");
  const std::vector<Bytes> effects = fitCount(items, ItemType::Effects, EffectsSlots, fit, source, "effects bank");
  const std::vector<Bytes> mixes = fitCount(items, ItemType::Mix, MixSlots, fit, source, "mix bank");
  Bytes global;
  if (items.globals.empty()) {
    if (!fit.pad) throw Failure(source + ": holds no global data: use --pad to add the default global data");
    global = DefaultGlobalDump();
  } else {
    // More than one global dump needs --cut, and then only the first is kept.
    if (items.globals.size() > 1 && !fit.cut)
      throw Failure(source + ": holds " + countText(ItemType::Global, items.globals.size()) +
                    ", a dump-all file takes one: use --cut to keep the first");
    global = items.globals.front();
  }
  const std::optional<Bytes> image = buildDumpAllImage(BankSlots{programs, effects, mixes}, global);
  if (!image) throw Failure(source + ": its items do not make a dump-all image");
  return *image;
}

Bytes mixWithProgramsContent(const ItemLists& items, FitChoice fit, const std::string& source) {
  MixWithPrograms unit;
  // Needs exactly one mix, 16 programs and one effects. Having none of the single items fails even
  // with --pad.
  unit.mix = fitCount(items, ItemType::Mix, 1, fit, source, "mix with programs").front();
  const std::vector<Bytes> programs =
      fitCount(items, ItemType::Program, MixWithProgramsChannels, fit, source, "mix with programs");
  std::copy(programs.begin(), programs.end(), unit.programs.begin());
  unit.effects = fitCount(items, ItemType::Effects, 1, fit, source, "mix with programs").front();
  return Build_MixWithPrograms(unit);
}

}  // namespace

// effectsRecords is not a type of its own and is never counted.
std::size_t ItemLists::count(ItemType type) const { return listOf(*this, type).size(); }

// Sounds keep their whole record rather than the item bytes. Each effects item also pushes a
// record, empty when it has no description, so effectsRecords stays parallel to effects.
void takeItems(ItemLists& into, const FileItems& file, ItemType type) {
  for (const FileItem* item : file.ofType(type)) {
    const ByteView bytes = file.bytesOf(*item);
    if (type == ItemType::Sound) {
      into.sounds.emplace_back(file.recordOf(*item).begin(), file.recordOf(*item).end());
      continue;
    }
    listOf(into, type).emplace_back(bytes.begin(), bytes.end());
    if (type == ItemType::Effects) {
      const ByteView record = file.recordOf(*item);
      into.effectsRecords.push_back(item->description.empty() ? Bytes{} : Bytes(record.begin(), record.end()));
    }
  }
}

ItemLists itemListsOf(const FileItems& file) {
  ItemLists lists;
  for (ItemType type : AllTypes) takeItems(lists, file, type);
  return lists;
}

// For .syx the choice follows the types present. One mix, 16 programs and one effects give a mix
// with programs. Several types without sounds give a dump-all. Sounds alone, sounds mixed with
// others, or no items at all throw Failure.
FileKind outputKindFor(const std::filesystem::path& out, const ItemLists& items) {
  const std::string ext = lowerExtension(out);
  if (ext != "syx") {
    for (const FileKindInfo& info : allFileKinds())
      if (info.extension == ext) return info.kind;
    throw Failure(shown(out) +
                  ": the extension tells no QS file form (.qsp .qsm .qfx .qmp .qbp .qbm .bfx ._qs "
                  ".qlp .qlm .lfx .qls .syx)");
  }
  std::vector<ItemType> present;
  for (ItemType type : AllTypes)
    if (items.count(type) > 0) present.push_back(type);
  const auto only = [&](ItemType type) { return present.size() == 1 && present.front() == type; };
  if (only(ItemType::Global)) return FileKind::GlobalData;
  // One program gives a single-program file; two or more give a program bank.
  if (only(ItemType::Program)) return items.programs.size() == 1 ? FileKind::SingleProgram : FileKind::ProgramBank;
  if (only(ItemType::Mix)) return items.mixes.size() == 1 ? FileKind::SingleMix : FileKind::MixBank;
  if (only(ItemType::Effects)) return items.effects.size() == 1 ? FileKind::SingleEffects : FileKind::EffectsBank;
  // Tested before dump-all, since these three types together would otherwise count as one.
  if (items.mixes.size() == 1 && items.programs.size() == MixWithProgramsChannels && items.effects.size() == 1 &&
      items.globals.empty() && items.sounds.empty())
    return FileKind::MixWithPrograms;
  if (items.sounds.empty() && present.size() > 1) return FileKind::DumpAll;
  throw Failure(shown(out) + ": a .syx name does not tell the form for these items; name it .qls, .qbp, ._qs, ...");
}

Bytes Convert_Items(const ItemLists& items, FileKind target, FitChoice fit, const std::string& source) {
  // Dropped items are checked before any content is built, so a refusal happens before anything is
  // made.
  checkDropped(items, target, fit, source);
  const std::string form(fileKindInfo(target).name);
  switch (target) {
    case FileKind::SingleProgram: return fitCount(items, ItemType::Program, 1, fit, source, form).front();
    case FileKind::SingleMix: return fitCount(items, ItemType::Mix, 1, fit, source, form).front();
    case FileKind::SingleEffects: return fitCount(items, ItemType::Effects, 1, fit, source, form).front();
    case FileKind::GlobalData: return fitCount(items, ItemType::Global, 1, fit, source, form).front();
    case FileKind::ProgramBank: return bankContent(items, DumpKind::Program, fit, source);
    case FileKind::MixBank: return bankContent(items, DumpKind::Mix, fit, source);
    case FileKind::EffectsBank: return bankContent(items, DumpKind::Effects, fit, source);
    case FileKind::ProgramLibrary: return libraryContent(items, DumpKind::Program, source);
    case FileKind::MixLibrary: return libraryContent(items, DumpKind::Mix, source);
    case FileKind::EffectsLibrary: return effectsLibraryContent(items, source);
    case FileKind::SoundLibrary:
      if (items.sounds.empty()) throw Failure(source + ": holds no sound");
      return concatenated(items.sounds);
    case FileKind::DumpAll: return dumpAllContent(items, fit, source);
    case FileKind::MixWithPrograms: return mixWithProgramsContent(items, fit, source);
  }
  // Reached only for a target kind missing from the cases above.
  throw Failure(source + ": cannot be written in that form");
}

}  // namespace pw::cli
