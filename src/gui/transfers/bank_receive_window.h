#pragma once
// `RecPss`: fetches a whole bank (or all three, or the current mix with its programs and effects) item by item.
// The bar and the status line follow the receive pool; the slider sets the pacing between items for the kind of
// bank being fetched (1..40, shown in milliseconds), the small panel beside it puts back the default. Closing the
// window ends the receive. Modal while open.

#include <QDialog>

#include "gui/shell/shell.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;

namespace pw::gui {

class BankReceiveWindow final : public QDialog {
  Q_OBJECT
 public:
  BankReceiveWindow(Shell shell, QWidget* parent = nullptr);

  // Takes the caption, the pacing state and the Start button from the pool the session has just opened.
  void Prepare();
  void Start();
  void Default_Interval();

  QSlider* intervalSlider() const { return slider_; }
  QLabel* intervalLabel() const { return interval_; }

 protected:
  void reject() override;

 private:
  void showProgress();
  void showInterval();

  Shell shell_;
  QProgressBar* progress_;
  QLabel* status_;
  QPushButton* start_;
  QSlider* slider_;
  QLabel* interval_;
  QToolButton* defaultPanel_;
};

}  // namespace pw::gui
