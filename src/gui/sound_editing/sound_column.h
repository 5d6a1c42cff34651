#pragma once
// One Sound's column of the program panel: edit button, wave and group, mode, enable, level, effect send, pan,
// output, effect bus, overlap, keyboard range, keyboard mode, portamento curve and rate. A drum kit shows only the
// edit, wave, group, mode and enable controls. Every change addresses this column's Sound.

#include <QFrame>
#include <functional>

#include "gui/shell/shell.h"

class QLabel;
class QPushButton;

namespace pw::gui {

class FieldForm;
class FieldControl;

class SoundColumn final : public QFrame {
  Q_OBJECT
 public:
  SoundColumn(const Shell& shell, int sound, QWidget* parent);

  int sound() const { return sound_; }
  // Shows the Sound as the program record holds it; nothing is sent.
  void Show_Sound();

  QPushButton* editButton() const { return edit_; }
  QPushButton* waveButton() const { return wave_; }
  QLabel* groupLabel() const { return group_; }
  QPushButton* modeButton() const { return mode_; }
  QPushButton* rangeButton() const { return range_; }
  FieldForm& form() const { return *form_; }

 Q_SIGNALS:
  // The Sound menu was asked for at this global place (a right click in the column).
  void soundMenuRequested(int sound, const QPoint& globalPos);
  // The mode changed: the panel refreshes.
  void modeChanged();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeCurrent() const;
  void openEditor() const;
  void openWaveSelect() const;
  void toggleMode();
  QString name(const char* part) const;
  QString withSound(const char* text) const;

  Shell shell_;
  int sound_;
  FieldForm* form_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* wave_ = nullptr;
  QLabel* group_ = nullptr;
  QPushButton* mode_ = nullptr;
  QPushButton* range_ = nullptr;
  QLabel* rangeCaption_ = nullptr;
  QWidget* level_ = nullptr;
  std::vector<QWidget*> normalOnly_;  // hidden for a drum kit
};

}  // namespace pw::gui
