#pragma once
// The platform's style, but for the toolbar's overflow chevron, which is drawn in code like the toolbar's other
// pictures. The platform style reads the chevron from an image file when a toolbar is built, and the first image
// read loads every image-format plugin: milliseconds spent before the first window can show.

#include <QProxyStyle>

namespace pw::gui {

class ToolbarStyle final : public QProxyStyle {
  Q_OBJECT
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Makes it the application's style (once; the platform's or the one asked for with -style stays underneath).
void useToolbarStyle();

}  // namespace pw::gui
