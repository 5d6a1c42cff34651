/*
 * Makes the Copy and Paste menu captions from the session's current item and clipboards, falling
 * back to the bare "&Copy" or "&Paste" when there is nothing to name.
 */
#include "gui/shell/item_menu_captions.h"

#include <utility>

#include "core/util/text.h"

namespace pw::gui {

namespace {

QString trimmedName(std::string name) { return QString::fromStdString(withoutTrailingSpaces(std::move(name))); }

}  // namespace

QString copyCaption(const Session& session, DumpKind kind) {
  if (!session.Has_CurrentItem(kind)) {
    return QStringLiteral("&Copy");
  }
  const AppState& s = session.state();
  // Any kind but the mix names the current channel's program.
  const std::string& name =
      kind == DumpKind::Mix ? s.MixName : s.ProgramNames[static_cast<std::size_t>(s.CurrentChannel)];
  return QStringLiteral("&Copy:  ") + trimmedName(name);
}

QString pasteCaption(Session& session, DumpKind kind) {
  const ItemClipboard& clipboard = session.clipboards().of(kind);
  if (!clipboard.hasEntry) {
    return QStringLiteral("&Paste");
  }
  return QStringLiteral("&Paste ") + trimmedName(clipboard.newestName);
}

}  // namespace pw::gui
