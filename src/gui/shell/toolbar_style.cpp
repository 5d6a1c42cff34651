/*
 * Replaces only the two toolbar extension icons with drawn chevrons and passes every other
 * standard icon to the proxied style.
 */
#include "gui/shell/toolbar_style.h"

#include <QApplication>

#include "gui/shell/toolbar_icons.h"

namespace pw::gui {

QIcon ToolbarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton: return toolbarExtensionIcon(Qt::Horizontal);
    case SP_ToolBarVerticalExtensionButton: return toolbarExtensionIcon(Qt::Vertical);
    default: return QProxyStyle::standardIcon(icon, option, widget);
  }
}

void useToolbarStyle() {
  // A style that is already a ToolbarStyle is left alone, so repeated calls do not stack proxies.
  if (qobject_cast<ToolbarStyle*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new ToolbarStyle);
  }
}

}  // namespace pw::gui
