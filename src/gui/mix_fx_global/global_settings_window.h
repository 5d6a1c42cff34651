#pragma once
// `Globals` ("QuadraSynth Global Settings"): the instrument's global settings, one row per field, each change sent
// at once as a global edit. Every activation asks the instrument for its global data again (the answer fills the
// window); leaving the window puts the instrument back into the editor's mode. The window also chooses the
// editor's transmit channel, whether the editor handles MIDI Program Select, and saves and loads the global data.

#include <QDialog>

#include "gui/shell/shell.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QStatusBar;

namespace pw::gui {

class FieldForm;

class GlobalSettingsWindow final : public QDialog {
  Q_OBJECT
 public:
  GlobalSettingsWindow(Shell shell, QWidget* parent = nullptr);

  // Shows GlobalRecord in the controls; nothing is sent. A value outside a slider's range leaves that slider.
  void Labels();
  QStatusBar* statusBar() const { return status_; }
  FieldForm* form() const { return form_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate();
  void deactivate();
  void done();
  void save();
  void showHelpOver(QWidget* widget, const QString& help);

  Shell shell_;
  FieldForm* form_;
  QComboBox* channel_;
  QCheckBox* handlesProgramSelect_;
  QLabel* clock_;
  QStatusBar* status_;
  bool active_ = false;
};

}  // namespace pw::gui
