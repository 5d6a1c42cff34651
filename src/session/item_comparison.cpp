/*
 * Routes a grid's Compare to the comparison for its item kind, passing the session's matching edit
 * buffer and device models; mixes also get a callback that names banks, and Sound items are handed
 * over as text.
 */
#include "session/item_comparison.h"

#include <string_view>

#include "core/effects/effects_diff.h"
#include "core/mix/mix_diff.h"
#include "core/program/program_comparison.h"
#include "core/program/sound_comparison.h"
#include "session/session.h"

namespace pw {

std::optional<std::vector<FieldChange>> Compare_SelectedItems(const Session& session, LibraryKind kind,
                                                              const std::vector<ByteView>& items) {
  switch (kind) {
    case LibraryKind::Programs: return Compare_ProgramSelection(items, session.program(), session.models());
    case LibraryKind::Mixes:
      return Compare_MixSelection(items, session.mix(),
                                  [&session](int bank) { return session.models().bankLabel(Bank(bank)); });
    case LibraryKind::Effects: return Compare_EffectsSelection(items, session.effects());
    case LibraryKind::Sounds: {
      std::vector<std::string_view> texts;
      texts.reserve(items.size());
      // Each item's bytes are viewed as characters without copying, so the views borrow from
      // `items` and are valid only during this call.
      for (ByteView item : items) texts.emplace_back(reinterpret_cast<const char*>(item.data()), item.size());
      return Compare_SoundSelection(texts, session.program(), session.state().CurrentSound, session.models());
    }
  }
  // Reached only for a kind outside the four cases above.
  return std::nullopt;
}

}  // namespace pw
