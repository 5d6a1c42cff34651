#pragma once
// The widget kit on one page, `WidgetKit`: each control of the editors bound to a sample field, and a bank grid,
// so the screenshots show what the editor windows are built from.

#include <QWidget>

#include "core/util/scheduler.h"
#include "session/fill_guard.h"

namespace pw::gui {

class KitGallery final : public QWidget {
  Q_OBJECT
 public:
  explicit KitGallery(QWidget* parent = nullptr);

 private:
  FillState fill_;
  ManualClock clock_;
};

}  // namespace pw::gui
