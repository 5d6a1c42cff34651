#pragma once
// Where the five handles of an envelope graph sit and what dragging one does, in graph units: the graph is 1000
// units high (the base line at y = 1000, the top at 0) and every value step is 10 units wide.
//
//   handle 0 (end of the delay) on the base line at 10 * delay;
//   handle 1 (end of the attack) at the top, 10 * attack right of handle 0;
//   handle 2 (end of the decay) at the sustain level, 10 * decay right of handle 1;
//   handle 3 (end of the sustain decay) at the same level, 10 * sustain decay right of handle 2;
//   handle 4 (end of the release) on the base line, 10 * release right of handle 3.
//
// A dragged handle takes its stage from its distance to the handle before it (handle 2 also the sustain level
// from its height), to the nearest step and held within the stage's range.

#include <QPointF>
#include <array>

#include "gui/envelopes/envelope_kinds.h"

namespace pw::gui::envelope_geometry {

inline constexpr double Height = 1000.0;
inline constexpr double StepWidth = 10.0;
inline constexpr int HandleCount = 5;
inline constexpr int StageMaximum = 99;
// The widest envelope: every time stage at its maximum.
inline constexpr double Width = StepWidth * StageMaximum * 5;

std::array<QPointF, HandleCount> handles(const EnvelopeValues& values);

// The values after handle `handle` has been dragged to `to`.
EnvelopeValues dragged(const EnvelopeValues& values, int handle, QPointF to);

}  // namespace pw::gui::envelope_geometry
