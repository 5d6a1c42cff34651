#pragma once
// The program panel `A_Prg`: the four Sound columns of the current program in the main window, refilled whenever
// the program or any of its values changes, with the Sound menu (copy, paste, initialise a Sound, the sound
// library, the modulation window) on a right click in a column.

#include <QFrame>
#include <array>

#include "gui/shell/shell.h"
#include "session/user_interface.h"

class QMenu;

namespace pw::gui {

class SoundColumn;

class ProgramPanel final : public QFrame {
  Q_OBJECT
 public:
  ProgramPanel(const Shell& shell, QWidget* parent);

  // Fills the four columns from the program record; nothing is sent.
  void Show_Program();
  SoundColumn* column(int sound) const { return columns_[static_cast<std::size_t>(sound)]; }
  // The Sound menu of a column, filled for it (also what a right click opens).
  QMenu* soundMenu(int sound);

 private:
  void onCoreEvent(CoreEvent event);
  void pasteSound(int sound);

  Shell shell_;
  std::array<SoundColumn*, 4> columns_{};
  QMenu* menu_ = nullptr;
};

}  // namespace pw::gui
