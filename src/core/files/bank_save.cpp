#include "core/files/bank_save.h"

#include <array>

namespace pw {

namespace {

constexpr std::string_view NEWLINE = "\r\n";

constexpr std::array<SaveTraits, 3> Traits{{
    {.kind = DumpKind::Program,
     .renumbered = 128,
     .bankLength = ProgramBankLength,
     .bankExtension = "qbp",
     .title = "Save QS Programs",
     .shortListText = "Initial programs will be added to complete Program Bank!",
     .longListText = "Only first 128 programs will be saved in this file!",
     .bankOptionShortText = "You selected Save as Bank or SYX option!",
     .bankOptionLongText = "You selected Save as Bank or SYX option!"},
    {.kind = DumpKind::Mix,
     .renumbered = 100,
     .bankLength = MixBankLength,
     .bankExtension = "qbm",
     .title = "Save QS Mixes",
     .shortListText = "Initial Mixes will be added to complete Program Bank!",
     .longListText = "Only first 100 Mixes will be saved in this file!",
     .bankOptionShortText = "You selected Save as Bank or  SYX option!",
     .bankOptionLongText = "You selected Save as Bank or  SYX option!"},
    {.kind = DumpKind::Effects,
     .renumbered = 128,
     .bankLength = EffectsBankLength,
     .bankExtension = "bfx",
     .title = "Save QS Effects",
     .shortListText = "Initial Effects will be added to complete Program Bank!",
     .longListText = "Only first 128 programs will be saved in this file!",
     .bankOptionShortText = "You selected Save as Bank or  SYX option!",
     .bankOptionLongText = "You selected Save as Bank or SYX option!"},
}};

using Filter = std::pair<std::string, std::string>;

struct KindFilters {
  Filter bank, library, sysex;
};

KindFilters filtersOf(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix:
      return {{"QS Mix Bank(*.qbm)", "*.qbm"}, {"QS Mix Library(*.qlm)", "*.qlm"}, {"Sysex bank(*.syx)", "*.syx"}};
    case DumpKind::Effects:
      return {{"Effect Bank (*.bfx)", "*.bfx"}, {"Effect Library (*.lfx)", "*.lfx"}, {"Sysex Bank(*.syx)", "*.syx"}};
    default:
      return {
          {"QS Program Bank(*.qbp)", "*.qbp"}, {"Programs Library (*.qlp)", "*.qlp"}, {"Sysex bank(*.syx)", "*.syx"}};
  }
}

std::string_view incompleteBankWord(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return "Mix Bank ";
    case DumpKind::Effects: return "Effect Bank ";
    default: return "Program Bank ";
  }
}

// The item's own message: the whole item, or the message behind an effects record's description.
ByteView messageOf(DumpKind kind, const Bytes& item) {
  const std::size_t length = dumpLength(kind);
  ByteView v(item);
  return v.size() > length ? v.last(length) : v;
}

// Why an item cannot be saved as the kind, if it cannot.
std::optional<std::string> whyNotItem(DumpKind kind, const Bytes& item) {
  if (kind == DumpKind::Effects && item.size() != EffectsDumpLength && item.size() != EffectsLibraryRecordLength)
    return "it has " + std::to_string(item.size()) + " bytes, neither an effects dump nor an effects library record";
  if (kind != DumpKind::Effects && item.size() != dumpLength(kind)) return whyNotDumpOfKind(kind, item);
  return whyNotDumpOfKind(kind, messageOf(kind, item));
}

FileDialogRequest saveDialog(std::string title, std::vector<Filter> filters, std::string fileName,
                             const FileFolders& folders) {
  FileDialogRequest r;
  r.verb = FileDialogRequest::Verb::Save;
  r.title = std::move(title);
  r.filters = std::move(filters);
  r.fileName = std::move(fileName);
  r.folder = folders.bankFiles;
  r.confirmOverwrite = true;
  return r;
}

SaveOutcome failed(UserInterface& ui, std::filesystem::path path, std::string reason) {
  ui.Show_Message(reason);
  return {SaveOutcome::Status::Failed, std::move(path), std::move(reason)};
}

SaveOutcome writeChosen(UserInterface& ui, FileFolders& folders, const std::filesystem::path& path, ByteView content) {
  folders.bankFiles = path.parent_path();
  if (FileStatus s = Write_WholeFile(path, content); !s) return failed(ui, path, s.reason);
  return {SaveOutcome::Status::Saved, path, {}};
}

}  // namespace

const SaveTraits& saveTraits(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return Traits[1];
    case DumpKind::Effects: return Traits[2];
    default: return Traits[0];
  }
}

std::vector<std::pair<std::string, std::string>> saveFilters(DumpKind kind, FirstFilter first) {
  const KindFilters f = filtersOf(kind);
  const Filter all{"All files (*.*)", "*.*"};
  switch (first) {
    case FirstFilter::Library: return {f.library, f.bank, f.sysex, all};
    case FirstFilter::SysEx: return {f.sysex, f.library, f.bank, all};
    case FirstFilter::Bank: break;
  }
  return {f.bank, f.library, f.sysex, all};
}

FileRead<BankSaveList> Build_BankSaveList(UserInterface& ui, BankKind kind, const BankSlots& source,
                                          std::optional<int> bank) {
  BankSaveList list;
  std::vector<DumpKind> kinds;
  if (kind == BankKind::All)
    kinds = {DumpKind::Program, DumpKind::Mix, DumpKind::Effects};
  else
    kinds = {dumpKindOfBank(kind)};
  for (DumpKind k : kinds) {
    const auto slots = source.of(k);
    std::vector<Bytes>& out = k == DumpKind::Program ? list.programs : k == DumpKind::Mix ? list.mixes : list.effects;
    bool whole = slots.size() == bankSlotCount(k);
    for (std::size_t s = 0; whole && s < slots.size(); ++s) {
      if (slots[s].size() != dumpLength(k)) {
        whole = false;
        break;
      }
      out.push_back(readdress(slots[s], userOpcodeOf(k), static_cast<Byte>(s)));
    }
    if (!whole) {
      std::string text(incompleteBankWord(k));
      text += bank ? std::to_string(*bank) + " data incomplete!" : "data incomplete!";
      ui.Show_Message(text);
      return FileRead<BankSaveList>::refused(text);
    }
  }
  return FileRead<BankSaveList>::accepted(std::move(list));
}

Bytes renumberedMessages(DumpKind kind, const std::vector<Bytes>& list) {
  const SaveTraits& t = saveTraits(kind);
  Bytes out;
  out.reserve(list.size() * dumpLength(kind));
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ByteView message = messageOf(kind, list[i]);
    if (i < t.renumbered && message.size() >= FrameLength)
      append(out, readdress(message, userOpcodeOf(kind), static_cast<Byte>(i)));
    else
      append(out, message);
  }
  return out;
}

Bytes effectsRecords(const std::vector<Bytes>& list, FirstFilter first) {
  Bytes out;
  for (const Bytes& item : list) {
    if (item.size() == EffectsDumpLength && first == FirstFilter::Library)
      out.insert(out.end(), EffectsDescriptionLength, Byte{' '});
    append(out, item);
  }
  return out;
}

bool isBankFileName(DumpKind kind, const std::filesystem::path& path) {
  return nameEndsWith(path, saveTraits(kind).bankExtension) || nameEndsWith(path, "syx");
}

BankFit bankFitOf(DumpKind kind, std::size_t length) {
  const std::size_t bank = saveTraits(kind).bankLength;
  return length < bank ? BankFit::Short : length > bank ? BankFit::Long : BankFit::Exact;
}

Bytes fitToBank(DumpKind kind, Bytes messages) {
  const std::size_t bank = saveTraits(kind).bankLength;
  const Bytes& filler = defaultDump(kind);
  while (messages.size() < bank) append(messages, filler);
  messages.resize(bank);
  return messages;
}

std::string bankFitQuestion(DumpKind kind, BankFit fit) {
  const SaveTraits& t = saveTraits(kind);
  if (fit == BankFit::Short)
    return std::string(t.shortListText) + std::string(NEWLINE) + std::string(t.bankOptionShortText);
  if (fit == BankFit::Long)
    return std::string(t.longListText) + std::string(NEWLINE) + std::string(t.bankOptionLongText);
  return {};
}

SaveOutcome Save_ItemsFile(UserInterface& ui, FileFolders& folders, DumpKind kind, const std::string& defaultName,
                           FirstFilter first, const std::vector<Bytes>& list) {
  if (list.empty()) return {};
  for (std::size_t i = 0; i < list.size(); ++i)
    if (auto why = whyNotItem(kind, list[i]))
      return failed(
          ui, {}, "Item " + std::to_string(i) + " is not saved as a " + std::string(dumpKindName(kind)) + ": " + *why);
  const SaveTraits& t = saveTraits(kind);
  auto path = ui.Choose_File(saveDialog(std::string(t.title), saveFilters(kind, first), defaultName, folders));
  if (!path) return {};

  Bytes content;
  if (isBankFileName(kind, *path)) {
    content = renumberedMessages(kind, list);
    const BankFit fit = bankFitOf(kind, content.size());
    if (fit != BankFit::Exact) {
      if (!ui.A_MESSBOX(bankFitQuestion(kind, fit))) return {};
      content = fitToBank(kind, std::move(content));
    }
  } else {
    // A library of effects is always records with descriptions, or its reader would misread it.
    content = kind == DumpKind::Effects ? effectsRecords(list, FirstFilter::Library) : renumberedMessages(kind, list);
  }
  return writeChosen(ui, folders, *path, content);
}

SaveOutcome Save_ProgramsFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName,
                              FirstFilter first, const std::vector<Bytes>& list) {
  return Save_ItemsFile(ui, folders, DumpKind::Program, defaultName, first, list);
}
SaveOutcome Save_MixesFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName, FirstFilter first,
                           const std::vector<Bytes>& list) {
  return Save_ItemsFile(ui, folders, DumpKind::Mix, defaultName, first, list);
}
SaveOutcome Save_EffectsFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName, FirstFilter first,
                             const std::vector<Bytes>& list) {
  return Save_ItemsFile(ui, folders, DumpKind::Effects, defaultName, first, list);
}

SaveOutcome Save_SoundLibraryFile(UserInterface& ui, FileFolders& folders, const std::string& defaultName,
                                  const std::vector<Bytes>& records) {
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].size() != SoundLibraryRecordLength)
      return failed(ui, {},
                    "Sound " + std::to_string(i) + " is not saved: it has " + std::to_string(records[i].size()) +
                        " characters, a sound library record has " + std::to_string(SoundLibraryRecordLength));
  auto path = ui.Choose_File(
      saveDialog("Save QS Sound Library", {{"QS Sound Library Files (*.qls)", "*.qls"}}, defaultName, folders));
  if (!path) return {};
  Bytes content;
  for (const Bytes& r : records) append(content, r);
  return writeChosen(ui, folders, *path, content);
}

SaveOutcome Save_DumpAllFile(UserInterface& ui, FileFolders& folders, const BankSaveList& list,
                             const std::function<Bytes()>& obtainGlobal) {
  ui.Set_Busy(true);
  Bytes programs, effects, mixes;
  for (const Bytes& m : list.programs) append(programs, m);
  for (const Bytes& m : list.effects) append(effects, m);
  for (const Bytes& m : list.mixes) append(mixes, m);
  ui.Set_Busy(false);
  if (programs.size() != ProgramBankLength || effects.size() != EffectsBankLength || mixes.size() != MixBankLength)
    return {SaveOutcome::Status::Failed, {}, "the lists are not three whole banks"};
  auto path = ui.Choose_File(
      saveDialog("Save QS Dump All Sysex",
                 {{"QuadraSynth (*._qs)", "*._qs"}, {"QS Dump All Sysex (*.syx)", "*.syx"}, {"All files (*.*)", "*.*"}},
                 {}, folders));
  if (!path) return {};
  const Bytes global = obtainGlobal ? obtainGlobal() : Bytes{};
  if (global.size() != GlobalDumpLength) {
    const std::string text = "Can't save file  - missing Global Data";
    ui.Show_Message(text);
    return {SaveOutcome::Status::Failed, *path, text};
  }
  if (FileStatus s = Write_WholeFile(*path, concat({programs, effects, mixes, global})); !s)
    return failed(ui, *path, s.reason);
  ui.Show_Message("All QS data Saved - " + path->string());
  return {SaveOutcome::Status::Saved, *path, {}};
}

}  // namespace pw
