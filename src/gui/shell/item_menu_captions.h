#pragma once
// The Program and Mix menus' Copy and Paste entries name what they work on: "&Copy:  " + the current item's name
// while a complete one is loaded, "&Paste " + the newest clipboard entry's name while the clipboard holds one.

#include <QString>

#include "session/session.h"

namespace pw::gui {

QString copyCaption(const Session& session, DumpKind kind);
QString pasteCaption(Session& session, DumpKind kind);

}  // namespace pw::gui
