#pragma once
// The sample names window `Voices` ("Sample Names"): the names of a wave group or drum group. The groups of
// expansion cards and user waves can be renamed entry by entry and saved to their name files.

#include <QWidget>

#include "gui/shell/shell.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace pw::gui {

class SampleNamesWindow final : public QWidget {
  Q_OBJECT
 public:
  SampleNamesWindow(const Shell& shell, QWidget* parent);

  QListWidget* waveGroups() const { return waveGroups_; }
  QListWidget* drumGroups() const { return drumGroups_; }
  QListWidget* names() const { return names_; }
  QLineEdit* nameText() const { return text_; }
  QPushButton* saveButton() const { return save_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void chooseGroup(bool drums, int group);
  void chooseName(int row);
  void typeName(const QString& text);
  void saveNames();

  Shell shell_;
  QListWidget* waveGroups_ = nullptr;
  QListWidget* drumGroups_ = nullptr;
  QListWidget* names_ = nullptr;
  QLineEdit* text_ = nullptr;
  QPushButton* save_ = nullptr;
  bool drums_ = false;
  int group_ = -1;
  bool choosing_ = false;  // the lists are being set by the window itself
};

}  // namespace pw::gui
