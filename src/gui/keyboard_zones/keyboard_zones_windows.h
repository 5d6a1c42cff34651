#pragma once
// Registers the two keyboard zone windows (`zon`, `mixzon`) and hands them the notes the MIDI intake passes on
// while one of them wants keys.

namespace pw::gui {

struct Shell;

void registerKeyboardZoneWindows(Shell& shell);

}  // namespace pw::gui
