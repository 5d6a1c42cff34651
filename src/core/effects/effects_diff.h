#pragma once
// Which fields of two effects settings differ, for the compare list: the configuration, and when both have the
// same one, every block of the effects editor's pages ("Send 1 Pitch", "Send 2 Reverb", ...) with its type and the
// rows it shows, each value as the editor shows it; then the two modulation routings and any stored field no page
// shows, by the record table's names. Also what a library or bank grid's selection of effects compares.

#include <optional>
#include <vector>

#include "core/effects/effects_record.h"
#include "core/sysex/field_change.h"

namespace pw {

// Settings of different configurations number their parameters each their own way: only the configuration is
// listed then.
std::vector<FieldChange> Diff_Effects(const EffectsRecord& a, const EffectsRecord& b);

// Two selected effects dumps with each other, in order, or one with the effects being edited; nothing for another
// count or a message that is not a whole effects dump.
std::optional<std::vector<FieldChange>> Compare_EffectsSelection(const std::vector<ByteView>& selected,
                                                                 const EffectsRecord& edited);

}  // namespace pw
