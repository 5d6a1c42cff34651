#pragma once
// What a click on a slider's value label does in every editor that has one: from the minimum to the middle of the
// range (minimum + (maximum - minimum) / 2, integer division), from the middle to the maximum, from the maximum or
// any other value back to the minimum.

namespace pw::gui {

constexpr int Cycle_SliderValue(int value, int minimum, int maximum) {
  const int middle = minimum + (maximum - minimum) / 2;
  if (value == minimum) return middle;
  if (value == middle) return maximum;
  return minimum;
}

}  // namespace pw::gui
