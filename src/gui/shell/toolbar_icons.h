#pragma once
// The pictures of the main window's toolbar keys, drawn in code so they stay sharp at any size.

#include <QIcon>
#include <QString>

namespace pw::gui {

// The icon of a toolbar key ("prgmode", "mixmode", "openfile", ...); a blank icon for an unknown key.
QIcon toolbarIcon(const QString& key);
// The chevron of a toolbar too short for its keys (pointing along the toolbar).
QIcon toolbarExtensionIcon(Qt::Orientation orientation);
// The program's own icon (window captions, the desktop entry's fallback).
QIcon applicationIcon();

}  // namespace pw::gui
