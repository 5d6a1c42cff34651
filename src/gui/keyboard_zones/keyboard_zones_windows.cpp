/*
 * Registers the program and mix keyboard zone windows, each created with its own ZoneSet, and
 * installs the MIDI intake's zoneKey hook. The hook maps window number 1 to the program zones
 * window and any other number to the mix one. It passes the note on only if that window already
 * exists, and never creates it.
 */
#include "gui/keyboard_zones/keyboard_zones_windows.h"

#include "gui/keyboard_zones/keyboard_zones_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

void registerKeyboardZoneWindows(Shell& shell) {
  for (const ZoneSet set : {ZoneSet::ProgramSounds, ZoneSet::MixChannels}) {
    shell.windows.addWindow(
        {.name = set == ZoneSet::ProgramSounds ? windows::ProgramZones : windows::MixZones,
         .create = [shell, set](QWidget* parent) -> QWidget* { return new KeyboardZonesWindow(shell, set, parent); }});
  }
  WindowRegistry* registry = &shell.windows;
  shell.session.link().Intake.zoneKey = [registry](int zoneWindow, int note, int velocity) {
    const QString name = zoneWindow == 1 ? windows::ProgramZones : windows::MixZones;
    if (auto* window = qobject_cast<KeyboardZonesWindow*>(registry->existing(name))) {
      window->set_Kval(note, velocity);
    }
  };
}

}  // namespace pw::gui
