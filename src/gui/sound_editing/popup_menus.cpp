/*
 * Builds the three shared popup menus as named QMenu children of one hidden top-level widget, so
 * that any window can fetch a menu through the registry by its object name. Each action carries
 * its behaviour in a lambda that calls into the session or the window registry. Enabled states are
 * not fixed when the menus are built. Each menu refreshes them in its aboutToShow handler from the
 * program's drum-kit flags, the current Sound and whether the registry can open the target window.
 */
#include "gui/sound_editing/popup_menus.h"

#include <QApplication>
#include <QMenu>

#include "gui/app/qt_user_interface.h"
#include "gui/shell/main_window.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// Adds one numbered Sound entry and stores the zero-based index as the action's data, which
// enableSounds reads back later. For sound 0 and prefix "mnuS", the text is "Sound &1" and the
// object name is "mnuSSound1".
QAction* soundEntry(QMenu* menu, int sound, const char* prefix) {
  QAction* entry = menu->addAction(QStringLiteral("Sound &%1").arg(sound + 1));
  entry->setObjectName(QStringLiteral("%1Sound%2").arg(QString::fromLatin1(prefix)).arg(sound + 1));
  entry->setData(sound);
  return entry;
}

}  // namespace

// Searches the children of the window registered as the popup-menu owner for a menu with that
// object name; a missing owner or a missing menu both give nullptr.
QMenu* popupMenu(WindowRegistry& registry, const QString& name) {
  QWidget* owner = registry.window(windows::PopupMenus);
  return owner == nullptr ? nullptr : owner->findChild<QMenu*>(name);
}

// Qt::Window makes this a top-level widget of its own. The menus are parented to it, which is what
// lets popupMenu find them with findChild.
PopupMenus::PopupMenus(const Shell& shell, QWidget* parent) : QWidget(parent, Qt::Window), shell_(shell) {
  setObjectName(windows::PopupMenus);
  setWindowTitle(QStringLiteral("menu1"));
  buildSoundMenu();
  buildMainMenu();
  buildPasteFromMenu();
}

void PopupMenus::enableSounds(QMenu* menu, bool skipCurrent) const {
  const Session& session = shell_.session;
  for (QAction* entry : menu->actions()) {
    bool isSound = false;
    // toInt reports failure for the separators and the named entries, whose data was never set, so
    // only Sound entries reach the enable rule below.
    const int sound = entry->data().toInt(&isSound);
    if (!isSound || !entry->data().isValid()) continue;
    entry->setEnabled(!session.program().isDrumKit(sound) && !(skipCurrent && sound == session.state().CurrentSound));
  }
}

void PopupMenus::buildSoundMenu() {
  sound_ = new QMenu(QStringLiteral("Sound"), this);
  sound_->setObjectName(QStringLiteral("Sound"));
  for (int sound = 0; sound < SoundCount; ++sound) {
    // Choosing an entry only changes CurrentSound. Each lambda captures its own copy of the loop
    // index.
    connect(soundEntry(sound_, sound, "mnuS"), &QAction::triggered, this,
            [this, sound] { shell_.session.state().CurrentSound = sound; });
  }
  sound_->addSeparator();
  QAction* modulation =
      sound_->addAction(QStringLiteral("&Modulation"), this, [this] { shell_.windows.open(windows::Modulation); });
  modulation->setObjectName(QStringLiteral("mnuSModulation"));
  // Runs on every opening, so the states follow the current drum-kit flags and active window. The
  // modulation entry is turned off while the modulation window itself is the active window.
  connect(sound_, &QMenu::aboutToShow, this, [this, modulation] {
    enableSounds(sound_, false);
    const QWidget* active = QApplication::activeWindow();
    const bool insideModulation = active != nullptr && active->objectName() == windows::Modulation;
    modulation->setEnabled(shell_.windows.canOpen(windows::Modulation) && !insideModulation);
  });
}

void PopupMenus::buildMainMenu() {
  main_ = new QMenu(QStringLiteral("Main"), this);
  main_->setObjectName(QStringLiteral("Main"));
  Session& session = shell_.session;
  // Each lambda reads CurrentSound when it is triggered, not when the menu is built, so it acts on
  // whichever Sound is current at that moment.
  main_
      ->addAction(QStringLiteral("&Copy Sound"), this, [&session] { session.Copy_Sound(session.state().CurrentSound); })
      ->setObjectName(QStringLiteral("mnuMCopy"));
  main_
      ->addAction(QStringLiteral("&Paste Sound"), this,
                  [&session] { session.Paste_SoundClipboard(session.state().CurrentSound); })
      ->setObjectName(QStringLiteral("mnuMPaste"));
  main_
      ->addAction(QStringLiteral("&Initilize Sound"), this,
                  [&session] { session.Init_Sound(session.state().CurrentSound); })
      ->setObjectName(QStringLiteral("mnuMInit"));
  main_->addSeparator();
  QAction* library = main_->addAction(QStringLiteral("&Open Sound Library"), this,
                                      [this] { shell_.windows.open(windows::SoundLibrary); });
  library->setObjectName(QStringLiteral("mnuMLibrary"));
  QAction* modulation =
      main_->addAction(QStringLiteral("&Modulation"), this, [this] { shell_.windows.open(windows::Modulation); });
  modulation->setObjectName(QStringLiteral("mnuMModulation"));
  // The library and modulation entries follow canOpen again each time the menu opens.
  connect(main_, &QMenu::aboutToShow, this, [this, library, modulation] {
    library->setEnabled(shell_.windows.canOpen(windows::SoundLibrary));
    modulation->setEnabled(shell_.windows.canOpen(windows::Modulation));
  });
}

void PopupMenus::buildPasteFromMenu() {
  sndx_ = new QMenu(QStringLiteral("sndx"), this);
  sndx_->setObjectName(QStringLiteral("sndx"));
  QMenu* from = sndx_->addMenu(QStringLiteral("&Paste From..."));
  from->setObjectName(QStringLiteral("mnuXPasteFrom"));
  for (int sound = 0; sound < SoundCount; ++sound) {
    connect(soundEntry(from, sound, "mnuXFrom"), &QAction::triggered, this,
            [this, sound] { shell_.session.Paste_SoundFrom(sound); });
  }
  // Passing true also disables the current Sound's entry, so a Sound is never offered as the
  // source for a paste onto itself.
  connect(from, &QMenu::aboutToShow, this, [this, from] { enableSounds(from, true); });
  sndx_->addSeparator();
  QAction* modulation =
      sndx_->addAction(QStringLiteral("&Modulation"), this, [this] { shell_.windows.open(windows::Modulation); });
  modulation->setObjectName(QStringLiteral("mnuXModulation"));
  // Show Piano toggles the main window's mouse piano directly and gets no enabled check.
  sndx_->addAction(QStringLiteral("S&how Piano"), this, [this] { shell_.mainWindow.Toggle_MousePiano(); })
      ->setObjectName(QStringLiteral("mnuXPiano"));
  QAction* joystick =
      sndx_->addAction(QStringLiteral("&Joystick"), this, [this] { shell_.windows.open(windows::Joystick); });
  joystick->setObjectName(QStringLiteral("mnuXJoystick"));
  connect(sndx_, &QMenu::aboutToShow, this, [this, modulation, joystick] {
    modulation->setEnabled(shell_.windows.canOpen(windows::Modulation));
    joystick->setEnabled(shell_.windows.canOpen(windows::Joystick));
  });
}

}  // namespace pw::gui
