/*
 * Compares Sounds from the sound library's compare list by placing each one in the clipboard slot
 * of a record and diffing only that slot.
 */
#include "core/program/sound_comparison.h"

#include "core/program/program_change_text.h"
#include "core/program/program_diff.h"
#include "core/program/sound_clipboard.h"
#include "core/program/sound_text.h"
#include "core/sysex/selection_comparison.h"

namespace pw {

std::optional<std::vector<FieldChange>> Compare_SoundSelection(const std::vector<std::string_view>& selected,
                                                               const ProgramRecord& edited, int currentSound,
                                                               const ModelTables& tables) {
  if (currentSound < 0 || currentSound >= SoundCount) return std::nullopt;
  // Both sides hold their Sound in the clipboard slot, where a decoded sound text lands.
  ProgramRecord current = edited;
  // Working on a copy leaves the caller's record and its clipboard slot as they were.
  Copy_SoundToClipboardSlot(current, currentSound);
  const auto decode = [](std::string_view text) -> std::optional<ProgramRecord> {
    ProgramRecord record;
    // Each text decodes into a fresh default record; a text that is refused yields no record.
    if (!Decode_SoundText(text, record)) return std::nullopt;
    return record;
  };
  const auto diff = [&tables](const ProgramRecord& a, const ProgramRecord& b) {
    // Both records are compared at slot 4 only.
    return Program_ChangeTexts(a, b, Diff_Sound(a, b, ClipboardSlot), tables);
  };
  return Compare_Selected(selected, current, decode, diff);
}

}  // namespace pw
