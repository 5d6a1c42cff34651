/*
 * Prepares the content of bank files, effects libraries and dump-all files. makeBankSaveList
 * copies a bank's slots into a BankSaveList, re-addressed as user dumps numbered by slot.
 * renumberedMessages and effectsRecords turn a list into the bytes of a file. bankFitOf,
 * bankFitQuestion and fitToBank decide whether a message string must be padded or cut, word the
 * question, and do it. dumpAllContent joins three whole banks and a global dump. All per-kind
 * constants come from the Traits table through saveTraits.
 */
#include "core/files/bank_save.h"

#include <array>

namespace pw {

namespace {

// Separates the list text from the bank option text in bankFitQuestion.
constexpr std::string_view NEWLINE = "\r\n";

// The order Program, Mix, Effects must match the indexes saveTraits returns. The texts are kept
// exactly as shown, blanks included, since bankFitQuestion returns them as they are.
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

// The default branch covers Program and Global.
std::string_view incompleteBankWord(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return "Mix Bank ";
    case DumpKind::Effects: return "Effect Bank ";
    default: return "Program Bank ";
  }
}

// The item's own message: the whole item, or the message behind an effects record's description.
ByteView messageOf(DumpKind kind, const Bytes& item) {
  // Only a library record is longer than a dump. A 168-byte effects record with an 83-byte dump
  // length keeps its last 83 bytes, the message after the description.
  const std::size_t length = dumpLength(kind);
  ByteView v(item);
  return v.size() > length ? v.last(length) : v;
}

}  // namespace

// Effects take two sizes, a bare dump or a library record. Other kinds must have exactly the dump
// length, and a wrong length is explained by whyNotDumpOfKind on the whole item. The last line
// checks just the message part.
std::optional<std::string> whyNotSavableItem(DumpKind kind, const Bytes& item) {
  if (kind == DumpKind::Effects && item.size() != EffectsDumpLength && item.size() != EffectsLibraryRecordLength)
    return "it has " + std::to_string(item.size()) + " bytes, neither an effects dump nor an effects library record";
  if (kind != DumpKind::Effects && item.size() != dumpLength(kind)) return whyNotDumpOfKind(kind, item);
  return whyNotDumpOfKind(kind, messageOf(kind, item));
}

const SaveTraits& saveTraits(DumpKind kind) {
  switch (kind) {
    case DumpKind::Mix: return Traits[1];
    case DumpKind::Effects: return Traits[2];
    default: return Traits[0];
  }
}

FileRead<BankSaveList> makeBankSaveList(BankKind kind, const BankSlots& source, std::optional<Bank> bank) {
  BankSaveList list;
  std::vector<DumpKind> kinds;
  if (kind == BankKind::All)
    kinds = {DumpKind::Program, DumpKind::Mix, DumpKind::Effects};
  else
    kinds = {dumpKindOfBank(kind)};
  for (DumpKind k : kinds) {
    const auto slots = source.of(k);
    std::vector<Bytes>& out = k == DumpKind::Program ? list.programs : k == DumpKind::Mix ? list.mixes : list.effects;
    // A bank is whole only with exactly bankSlotCount slots, each of its kind's dump length. The
    // loop stops at the first bad slot.
    bool whole = slots.size() == bankSlotCount(k);
    for (std::size_t s = 0; whole && s < slots.size(); ++s) {
      if (slots[s].size() != dumpLength(k)) {
        whole = false;
        break;
      }
      out.push_back(readdress(slots[s], userOpcodeOf(k), static_cast<Byte>(s)));
    }
    // The refusal drops whatever was already copied. For kind All, an incomplete mix bank refuses
    // the save even after the programs were copied.
    if (!whole) {
      std::string text(incompleteBankWord(k));
      text += bank ? to_string(*bank) + " data incomplete!" : "data incomplete!";
      return FileRead<BankSaveList>::refused(text);
    }
  }
  return FileRead<BankSaveList>::accepted(std::move(list));
}

// Positions below renumbered get their number rewritten: programs 0..127, mixes 0..99. Later
// items, and messages shorter than a frame, are appended unchanged.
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

// With the library filter first, a bare 83-byte effects dump gets the description's length of
// blanks in front. Library records and every item under other filters are copied as they are.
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

// Example: 130 program messages of 408 bytes make 53040 bytes, more than 52224, so the fit is
// Long.
BankFit bankFitOf(DumpKind kind, std::size_t length) {
  const std::size_t bank = saveTraits(kind).bankLength;
  return length < bank ? BankFit::Short : length > bank ? BankFit::Long : BankFit::Exact;
}

// Whole default dumps are appended until the length reaches the bank. The resize then cuts any
// overshoot or a longer input. With 100 program messages, 28 default programs are added.
Bytes fitToBank(DumpKind kind, Bytes messages) {
  const std::size_t bank = saveTraits(kind).bankLength;
  const Bytes& filler = defaultDump(kind);
  while (messages.size() < bank) append(messages, filler);
  messages.resize(bank);
  return messages;
}

// An exact fit needs no question and gets an empty string.
std::string bankFitQuestion(DumpKind kind, BankFit fit) {
  const SaveTraits& t = saveTraits(kind);
  if (fit == BankFit::Short)
    return std::string(t.shortListText) + std::string(NEWLINE) + std::string(t.bankOptionShortText);
  if (fit == BankFit::Long)
    return std::string(t.longListText) + std::string(NEWLINE) + std::string(t.bankOptionLongText);
  return {};
}

// Byte totals are compared, not item counts, so the check also fails on items of wrong lengths
// whose total is off.
bool isWholeBankList(const BankSaveList& list) {
  auto total = [](const std::vector<Bytes>& items) {
    std::size_t n = 0;
    for (const Bytes& m : items) n += m.size();
    return n;
  };
  return total(list.programs) == ProgramBankLength && total(list.effects) == EffectsBankLength &&
         total(list.mixes) == MixBankLength;
}

// The order is programs, effects, mixes, then the global dump. This matches the cache offsets 0,
// 52224 and 62848.
std::optional<Bytes> dumpAllContent(const BankSaveList& list, ByteView global) {
  if (!isWholeBankList(list) || global.size() != GlobalDumpLength) return std::nullopt;
  Bytes out;
  out.reserve(DumpAllLength);
  for (const auto* items : {&list.programs, &list.effects, &list.mixes})
    for (const Bytes& m : *items) append(out, m);
  append(out, global);
  return out;
}

}  // namespace pw
