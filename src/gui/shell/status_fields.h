#pragma once
// The main window's status bar `statusB`: the level meter `Progress` (velocity of notes from the external
// keyboard), the device-state field stat(1) and the last-action field stat(2). A last action too long for its
// field ends at a whole word with an ellipsis and is shown whole in the field's tooltip.

#include <QObject>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTimer;

namespace pw::gui {

class StatusFields final : public QObject {
  Q_OBJECT
 public:
  explicit StatusFields(QStatusBar* bar);

  void setDeviceState(const QString& text);
  void setStatus(const QString& text);
  // A note's velocity 0..127; the meter falls back by itself.
  void setLevel(int velocity);

  QLabel* deviceState() const { return stat1_; }
  QLabel* status() const { return stat2_; }
  QProgressBar* level() const { return progress_; }
  // The last action as it was given, whether or not it fits.
  const QString& statusText() const { return statusText_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showStatus();

  QProgressBar* progress_;
  QLabel* stat1_;
  QLabel* stat2_;
  QTimer* decay_;
  QString statusText_;
};

}  // namespace pw::gui
