#pragma once
// What the program panel, program mixer and compare tests share: the program started in Program mode on the
// virtual instrument with its edit program received, and the instrument's edit buffer read back field by field.

#include <QAbstractButton>
#include <QMenu>

#include "core/program/program_record.h"
#include "gui/shell/window_names.h"
#include "gui/sound_editing/program_panel.h"
#include "gui/sound_editing/sound_column.h"
#include "transfers_harness.h"

namespace pw::gui::test {

struct ProgramModeApp : StartedApp {
  // Starts the program and switches to Program mode; true once the edit program has arrived and the panel shows.
  bool startInProgramMode() {
    return start() && enterMode(QsMode::Program) && windows().isShown(windows::ProgramPanel);
  }
  ProgramPanel* panel() { return windows().windowAs<ProgramPanel>(windows::ProgramPanel); }
  SoundColumn* column(int sound) { return panel()->column(sound); }
  // A part of the program panel or another window by objectName ("Out_2_button").
  template <typename W = QWidget>
  W* part(const QString& window, const QString& name) {
    QWidget* owner = windows().window(window);
    return owner == nullptr ? nullptr : owner->findChild<W*>(name);
  }
  // The instrument's Program-mode edit buffer, decoded.
  ProgramRecord instrument() {
    ProgramRecord record;
    Unpack_Program(vqs().programEditBuffer(ProgramModeBuffer), record);
    return record;
  }
  int instrumentField(int sound, int field) { return instrument().sound(sound, field); }
  // An edit made through the session, as another window would make it (Sound `sound`, field, value).
  void edit(int sound, int field, int value) {
    state().CurrentSound = sound;
    session().Send_SoundField(field, value);
  }
};

// The entry of a menu by objectName (nullptr when there is none).
inline QAction* menuEntry(QMenu* menu, const QString& name) {
  for (QAction* action : menu->actions()) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

}  // namespace pw::gui::test
