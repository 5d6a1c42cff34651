#pragma once
// The single-drum window `oxDrum`: one drum of the current drum kit on seven sliders, four lists and two stepping
// buttons. Every change sends the drum-select edit and then the field. The values a drum held when it was first
// shown can be put back with "Restore Drum Settings".

#include <QWidget>
#include <array>
#include <map>
#include <utility>

#include "core/program/program_record.h"
#include "gui/shell/shell.h"

class QComboBox;
class QPushButton;

namespace pw::gui {

class FieldForm;

class SingleDrumWindow final : public QWidget {
  Q_OBJECT
 public:
  SingleDrumWindow(const Shell& shell, QWidget* parent);

  FieldForm* form() const { return form_; }
  QComboBox* drumList() const { return drums_; }
  // Fills every control from the record without sending.
  void refill();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void activate();
  void restore();
  QPushButton* button(const QString& name, const QString& text);

  Shell shell_;
  FieldForm* form_ = nullptr;
  QComboBox* drums_ = nullptr;
  // The values each drum (by Sound and drum) held when this window first showed it.
  std::map<std::pair<int, int>, DrumValues> firstShown_;
};

}  // namespace pw::gui
