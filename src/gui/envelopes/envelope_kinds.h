#pragma once
// The three envelopes of a Sound as their windows show them: the window's name and title, and the Sound
// field of each of the six stages in the order of the window's rows (delay, attack, decay, sustain level, sustain
// decay, release).

#include <QString>
#include <array>
#include <string_view>

#include "core/sysex/field_row.h"

namespace pw::gui {

inline constexpr int EnvelopeStageCount = 6;
using EnvelopeValues = std::array<int, EnvelopeStageCount>;

namespace envelope_stage {
enum : int { Delay = 0, Attack = 1, Decay = 2, Sustain = 3, SustainDecay = 4, Release = 5 };
}

struct EnvelopeKind {
  QString window;  // objectName and registry key: "envelp", "envelf", "envela"
  QString title;   // "PITCH ENVELOPE"; the caption adds " (Sound n)"
  std::array<int, EnvelopeStageCount> fields{};
};

// Pitch, filter and amp, in that order.
const std::array<EnvelopeKind, 3>& envelopeKinds();

// The stage's caption beside its bar ("Delay", "Attack", ...).
QString envelopeStageName(int stage);
// What the stage means, the tooltip of its row.
std::string_view envelopeStageHelp(int stage);
// The row the stage's bar edits: the field's row as the editors use it (delays stop at 99), with the stage's help.
FieldRow envelopeStageRow(const EnvelopeKind& kind, int stage);

}  // namespace pw::gui
