#pragma once
// The main window's status bar `statusB`: the level meter `Progress` (velocity of notes from the external
// keyboard), the device-state field stat(1) and the last-action field stat(2).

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

 private:
  QProgressBar* progress_;
  QLabel* stat1_;
  QLabel* stat2_;
  QTimer* decay_;
};

}  // namespace pw::gui
