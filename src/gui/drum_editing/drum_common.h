#pragma once
// What the four drum windows share: the drum's voice text, playing a drum, and leaving the drum windows when the
// current Sound is no drum kit.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

#include "gui/shell/shell.h"

namespace pw::gui {

// The drum windows, in the order the mode switch and a normal Sound close them.
QStringList drumWindowNames();

// " Kick / Floppy Kick 1": the drum's group and wave names, as the grid and the single-drum caption show them.
QString drumVoiceText(const Session& session, int sound, int drum);

// Plays the drum on the current channel: its trigger key at the mouse piano's velocity. No note-off follows; the
// instrument's own envelope ends the sound.
void playDrum(Session& session, int sound, int drum);

// True while CurrentSound is a drum kit. Otherwise the drum windows close and the Sound's editor opens in their
// place (normal editing), and the caller stops.
bool stayWithDrums(Shell& shell);

// A single-drum, gang or voice window follows the current drum kit: its undo keys, a refill after a received
// program or an undo while the Sound is still a drum kit, and hiding itself otherwise or at a mode switch.
void followCurrentDrumKit(QWidget& window, const Shell& shell, std::function<void()> refill);

// Sends the drum-select edit for CurrentSound, then the drum field (the instrument changes the drum it has
// selected, so every edit names it first).
void sendDrumField(Session& session, int drum, int field, int value);

}  // namespace pw::gui
