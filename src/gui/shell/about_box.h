#pragma once
// "Help &About": the program's name, version and what it is for.

#include <QDialog>

namespace pw::gui {

// "PATCHWRIGHT Ver. " + major.minor.revision: the Help menu's version line and the about box's heading.
QString versionLine();

class AboutBox final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace pw::gui
