#pragma once
// `md`, the MIDI setup: which devices carry the instrument's SysEx in and out and which one is the external
// controller keyboard, whether each is enabled, and whether the keyboard keeps its own channel. "Stop" closes the
// ports, "Start" reopens them as chosen and writes the settings; both ask the instrument who it is, and its answer
// becomes the caption. The window has no close box: "Exit" keeps the enable boxes (without writing them) and hides.

#include <QDialog>
#include <array>

#include "gui/shell/shell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace pw::gui {

class MidiSetupWindow final : public QDialog {
  Q_OBJECT
 public:
  static inline const QString DefaultCaption = QStringLiteral("  Midi Setup - QuadraSynth Patchwright");

  MidiSetupWindow(Shell shell, QWidget* parent = nullptr);

  // The three buttons of the ports, as the user presses them.
  void Stop();
  void Start();
  void Exit();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void build();
  void fill();
  void fillEnableBoxes();
  void refillLists();
  void onActivated();
  void storeListChoices();
  void storeEnableStates();
  void refreshCaption();

  Shell shell_;
  QComboBox* qsIn_;             // cbi(1)
  QComboBox* qsOut_;            // cbo(0)
  QComboBox* externalIn_;       // cbi(0)
  QCheckBox* qsInEnabled_;      // che(1)
  QCheckBox* qsOutEnabled_;     // chea(0)
  QCheckBox* externalEnabled_;  // che(0)
  QCheckBox* keepChannel_;      // Check1
  QPushButton* stop_;
  QPushButton* start_;
  QLabel* help_;                                // Label5
  std::array<int, 3> shownChoice_{-1, -1, -1};  // the entries fill() chose in the three lists
};

}  // namespace pw::gui
