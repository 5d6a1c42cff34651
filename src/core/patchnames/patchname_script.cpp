/*
 * Builds the sequencer's patch-name script as CR LF text. It writes a fixed header, then a
 * Programs section, a Mixes section for models 0..2 and a fixed drum-kit list for models 0 and 1,
 * and ends with an end mark. ScriptWriter holds the output: kind lists the user bank, preset banks
 * 1..3, optionally bank 4 and both banks of each ticked card box. bank splits each of these into
 * four titled groups. Names come through bankName, so a missing list or slot prints an empty name.
 */
#include "core/patchnames/patchname_script.h"

#include "core/models/model_tables.h"
#include "core/patchnames/text_lines.h"

namespace pw {

namespace {

constexpr std::string_view kGroupTitle = "[g1]        ";
constexpr int kGroupsPerBank = 4;
constexpr int kLastPresetBank = 3;
constexpr int kGeneralMidiBank = 4;

// The instrument's factory drum kits, the last eight programs of the user bank and the first three presets.
struct DrumKitLine {
  int program;
  int bank;
  std::string_view name;
};
constexpr std::array<DrumKitLine, 32> kDrumKits{{
    {120, 0, "Real Rock"},  {121, 0, "Asylum Kit"}, {122, 0, "Harlem Tek"}, {123, 0, "15ips Kit"},
    {124, 0, "GuessDrums"}, {125, 0, "VocoderKit"}, {126, 0, "Rainstick"},  {127, 0, "Deja Hitz"},
    {120, 1, "DM5 Drums"},  {121, 1, "Straight 8"}, {122, 1, "Industro"},   {123, 1, "StreetBeat"},
    {124, 1, "Outer Kit"},  {125, 1, "AfricaPerc"}, {126, 1, "Marktree"},   {127, 1, "Orch Hits"},
    {120, 2, "Pop Up Kit"}, {121, 2, "9 Time"},     {122, 2, "HardcorKit"}, {123, 2, "UrbanBliss"},
    {124, 2, "GuessTrips"}, {125, 2, "India Perc"}, {126, 2, "TimpaniHit"}, {127, 2, "Danz Hitz"},
    {120, 3, "CountryKit"}, {121, 3, "See Our 78"}, {122, 3, "Gruvy Lube"}, {123, 3, "Disco Kit"},
    {124, 3, "UFO Drums"},  {125, 3, "Asia Perc"},  {126, 3, "Doom Toms"},  {127, 3, "Film Hit"},
}};

bool hasMixes(int model) { return model >= 0 && model <= 2; }
bool hasFactoryDrumKits(int model) { return model == 0 || model == 1; }

class ScriptWriter {
 public:
  // One bank in four groups of equal size, titled `titleOf(g)` for g = 1..4.
  template <typename TitleOf>
  void bank(const BankNameLists& names, Bank bank, int slots, TitleOf titleOf) {
    // 128 programs give 32 per group and 100 mixes give 25, so both counts divide evenly by four.
    const int perGroup = slots / kGroupsPerBank;
    for (int g = 1; g <= kGroupsPerBank; ++g) {
      lines_.line(kGroupTitle, titleOf(g));
      // Group g covers slots (g-1)*perGroup up to g*perGroup-1; for programs, group 2 is slots
      // 32..63.
      for (int n = (g - 1) * perGroup; n < g * perGroup; ++n)
        lines_.line("[p2, ", std::to_string(n), ", ", to_string(bank), ", 0]   ", bankName(names, bank, n));
    }
  }

  // The user, preset, General MIDI (programs only) and ticked card banks of one kind.
  void kind(std::string_view kind, const BankNameLists& names, int slots, bool withGeneralMidi,
            const CardBoxes& cards) {
    const std::string prefix = std::string(kind) + " ";
    // Titles start with the kind, so the user bank's first group of programs is titled "Programs
    // UB1".
    bank(names, UserBank, slots, [&](int g) { return prefix + "UB" + std::to_string(g); });
    for (int b = 1; b <= kLastPresetBank; ++b)
      bank(names, Bank(b), slots, [&](int g) { return prefix + "PS" + std::to_string(b) + " " + std::to_string(g); });
    // Only the Programs call passes true, so bank 4 appears in the program listing and never among
    // the mixes.
    if (withGeneralMidi)
      bank(names, Bank(kGeneralMidiBank), slots,
           [&](int g) { return prefix + "GM" + std::to_string(kGeneralMidiBank) + " " + std::to_string(g); });
    for (int box = 0; box < CardBoxCount; ++box) {
      if (!cards[static_cast<std::size_t>(box)]) continue;
      // Box k adds bank 2k+FirstCardBank and the bank after it, each titled with its card number
      // from cardNumberOf.
      for (Bank b : cardBoxBanks(box))
        bank(names, b, slots,
             [&](int g) { return prefix + "Card " + std::to_string(cardNumberOf(b)) + " " + std::to_string(g); });
    }
  }

  TextLines& lines() { return lines_; }

 private:
  TextLines lines_;
};

}  // namespace

std::string_view scriptModelText(int model) {
  static constexpr std::array<std::string_view, ModelCount> kTexts{"QS", "QS 6.1", "QS 6", "QS +", "QS 4"};
  if (model < 0 || model >= ModelCount) return {};
  return kTexts[static_cast<std::size_t>(model)];
}

std::string Build_PatchnameScript(const PatchnameScriptInput& input) {
  // An absent list reads as an empty BankNameLists, so every bankName call falls out of range and
  // the full layout is still written, with empty names.
  static const BankNameLists kNoNames;
  const BankNameLists& programs = input.programNames ? *input.programNames : kNoNames;
  const BankNameLists& mixes = input.mixNames ? *input.mixNames : kNoNames;
  // An unknown model gives an empty text here, leaving the device and script name lines without a
  // model part.
  const std::string_view model = scriptModelText(input.model);

  ScriptWriter script;
  TextLines& out = script.lines();
  out.line("[cubase parse file]");
  out.line("[parser version 0001]");
  out.line();
  out.line("[creators first name]", input.creatorFirstName);
  out.line("[creators last name]", input.creatorLastName);
  out.line("[device manufacturer]Alesis");
  out.line("[device name] ", model);
  out.line("[script name]Alesis ", model);
  out.line("[script version]version 1.00");
  out.line();
  out.line("[define patchnames]");
  out.line();
  out.line("[mode] Programs");
  script.kind("Programs", programs, ProgramsPerBank, true, input.cards);
  if (hasMixes(input.model)) {
    out.line();
    out.line("[mode] Mixes");
    script.kind("Mixes", mixes, MixesPerBank, false, input.cards);
  }
  if (hasFactoryDrumKits(input.model)) {
    out.line("[mode] Drums");
    for (const DrumKitLine& kit : kDrumKits)
      out.line("[p1, ", std::to_string(kit.program), ", ", std::to_string(kit.bank), ", 0] ", kit.name);
  }
  out.line();
  out.line("[end]");
  return out.take();
}

std::string Cut_ForDisplay(const std::string& text) {
  // A text of exactly PatchViewLimit characters is returned whole; a longer one is cut at that
  // count, which may fall inside a line or a CR LF pair.
  if (text.size() <= PatchViewLimit) return text;
  return text.substr(0, PatchViewLimit) + std::string(CrLf) + "--------------Cut--------------";
}

}  // namespace pw
