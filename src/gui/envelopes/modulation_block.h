#pragma once
// `UserControl1`: the six modulation routings of one Sound, placed four times
// in the modulation window. Each row has a source and a destination label that
// pop their lists, a level bar -99..+99 with its value box and a switch
// ("Gate Mode" in rows 1-3, "Qantize Mode" in rows 4-6). Every change makes the
// block's Sound the current one and is sent at once. A block whose Sound is a
// drum kit is disabled. A right click on the block offers to paste the
// modulation of another Sound into it.

#include <QWidget>

#include "core/util/scheduler.h"
#include "gui/shell/shell.h"

namespace pw::gui {

class FieldControl;
class FieldForm;

class ModulationBlock final : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int IndexNo READ indexNo CONSTANT)
 public:
  static constexpr int RoutingCount = 6;

  ModulationBlock(Shell shell, int sound, Scheduler& scheduler, QWidget* parent = nullptr);

  int indexNo() const { return sound_; }
  // Modul_Change: shows the Sound's routings (nothing is sent); disabled for a
  // drum kit.
  void Modul_Change();

  // Routing 1..6: its source, destination, level and switch controls.
  FieldControl* source(int routing) const;
  FieldControl* destination(int routing) const;
  FieldControl* level(int routing) const;
  FieldControl* switchOf(int routing) const;

 Q_SIGNALS:
  // A source was chosen (status-line help).
  void sourceChosen(int source);

 private:
  QString partName(const char* part, int routing) const;
  void popPasteMenu(QPoint globalAt);

  Shell shell_;
  int sound_;
  FieldForm* form_;
};

// The first field of routing n (1..6): source 27 + 4n, destination 28 + 4n,
// level 29 + 4n, switch 30 + 4n.
constexpr int modulationSourceField(int routing) { return 27 + 4 * routing; }

}  // namespace pw::gui
