/*
 * Converts stage values into handle positions and a dragged handle back into values. handles()
 * adds the stage widths from left to right. dragged() uses a handle's distance from the handle
 * before it as the length of the stage it ends.
 */
#include "gui/envelopes/envelope_geometry.h"

#include <algorithm>
#include <cmath>

namespace pw::gui::envelope_geometry {

namespace {

using namespace envelope_stage;

// Rounds to whole steps and pins the result to 0..99: 347 units gives 35, and -20 gives 0.
int steps(double units) { return std::clamp(static_cast<int>(std::lround(units / StepWidth)), 0, StageMaximum); }

// The stage each handle ends, left to right.
constexpr std::array<int, HandleCount> StageOfHandle{Delay, Attack, Decay, SustainDecay, Release};

}  // namespace

std::array<QPointF, HandleCount> handles(const EnvelopeValues& v) {
  // A sustain of 60 gives y = 1000 - 600 = 400, so a higher sustain sits higher on screen.
  const double sustain = Height - StepWidth * v[Sustain];
  std::array<QPointF, HandleCount> at{};
  double x = StepWidth * v[Delay];
  at[0] = {x, Height};
  x += StepWidth * v[Attack];
  at[1] = {x, 0.0};
  x += StepWidth * v[Decay];
  at[2] = {x, sustain};
  x += StepWidth * v[SustainDecay];
  at[3] = {x, sustain};
  x += StepWidth * v[Release];
  at[4] = {x, Height};
  return at;
}

EnvelopeValues dragged(const EnvelopeValues& values, int handle, QPointF to) {
  if (handle < 0 || handle >= HandleCount) return values;
  EnvelopeValues result = values;
  // Handle 0 measures from the origin, and every other handle from the x of the handle before it.
  const double from = handle == 0 ? 0.0 : handles(values)[static_cast<std::size_t>(handle - 1)].x();
  result[static_cast<std::size_t>(StageOfHandle[static_cast<std::size_t>(handle)])] = steps(to.x() - from);
  // Only handle 2 carries the sustain level, from its height above the base line.
  if (handle == 2) result[Sustain] = steps(Height - to.y());
  return result;
}

}  // namespace pw::gui::envelope_geometry
