#pragma once
// `QSTran`: sends whole banks into the instrument's user memory. Each kind's box is ticked when its list is
// complete and disabled otherwise; "Start" sends the ticked banks back to back while the bar and the status line
// follow. Modal while open.

#include <QDialog>

#include "gui/shell/shell.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace pw::gui {

class BankTransmitWindow final : public QDialog {
  Q_OBJECT
 public:
  BankTransmitWindow(Shell shell, QWidget* parent = nullptr);

  // Takes the lists the session has just built (when it asks for the window).
  void Prepare();
  void Start();

  QCheckBox* programsBox() const { return programs_; }
  QCheckBox* effectsBox() const { return effects_; }
  QCheckBox* mixesBox() const { return mixes_; }

 private:
  void showProgress();

  Shell shell_;
  QCheckBox* programs_;
  QCheckBox* effects_;
  QCheckBox* mixes_;
  QProgressBar* progress_;
  QLabel* status_;
  QPushButton* start_;
};

}  // namespace pw::gui
