#pragma once
// `menu1`: the hidden window that carries the editors' shared popup menus, each a QMenu child by its name:
//  - "Sound": "Sound &1".."Sound &4" make that Sound current (the window that popped the menu then shows it), drum
//    kits disabled; "&Modulation" opens the modulation window (disabled inside it);
//  - "Main": copy, paste and initialise the current Sound, the sound library, the modulation window;
//  - "sndx": "&Paste From..." a Sound into the current Sound (a queue of edits), the modulation window, the mouse
//    piano and the joystick window.
// Windows reach the menus through the registry by name (popupMenu below), so they need not include this class.

#include <QWidget>

#include "gui/shell/shell.h"

class QMenu;

namespace pw::gui {

class PopupMenus final : public QWidget {
  Q_OBJECT
 public:
  PopupMenus(const Shell& shell, QWidget* parent);

  QMenu* soundMenu() const { return sound_; }
  QMenu* mainMenu() const { return main_; }
  QMenu* pasteFromMenu() const { return sndx_; }

 private:
  void buildSoundMenu();
  void buildMainMenu();
  void buildPasteFromMenu();
  // Disables the entries of Sounds that are drum kits (and of the current Sound in "Paste From").
  void enableSounds(QMenu* menu, bool skipCurrent) const;

  Shell shell_;
  QMenu* sound_ = nullptr;
  QMenu* main_ = nullptr;
  QMenu* sndx_ = nullptr;
};

class WindowRegistry;
// The shared popup menu "Sound", "Main" or "sndx"; nullptr when no owner is registered.
QMenu* popupMenu(WindowRegistry& registry, const QString& name);

}  // namespace pw::gui
