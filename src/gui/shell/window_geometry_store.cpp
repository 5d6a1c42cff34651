/*
 * Stores each window's saveGeometry blob in an INI file under the window's objectName, and
 * restores it only when the result lands on a screen. The file is synced by sync() and when the
 * store is destroyed.
 */
#include "gui/shell/window_geometry_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "core/settings/user_paths.h"

namespace pw::gui {

namespace {

QString defaultFile() { return QString::fromStdString((userConfigDir(CreateFolder::Yes) / "windows.ini").string()); }

QString keyOf(const QWidget& window) { return window.objectName() + QStringLiteral("/geometry"); }

// A window restored where no screen is any more could not be reached.
bool onSomeScreen(const QWidget& window) {
  // Any overlap with a screen's available area counts, so a window partly off screen is still
  // restored.
  const QRect frame = window.frameGeometry();
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(frame)) {
      return true;
    }
  }
  return false;
}

}  // namespace

WindowGeometryStore::WindowGeometryStore(const QString& file)
    : settings_(std::make_unique<QSettings>(file.isEmpty() ? defaultFile() : file, QSettings::IniFormat)) {}

WindowGeometryStore::~WindowGeometryStore() { settings_->sync(); }

bool WindowGeometryStore::restore(QWidget& window) const {
  const QByteArray geometry = settings_->value(keyOf(window)).toByteArray();
  if (geometry.isEmpty()) {
    return false;
  }
  // Kept so that a failed restore, or an off-screen result, puts the window back as it was.
  const QRect before = window.geometry();
  if (!window.restoreGeometry(geometry) || !onSomeScreen(window)) {
    window.setGeometry(before);
    return false;
  }
  return true;
}

void WindowGeometryStore::save(const QWidget& window) {
  // An unnamed window is not saved, since its key would be just '/geometry', shared by every
  // unnamed window.
  if (!window.objectName().isEmpty()) {
    settings_->setValue(keyOf(window), window.saveGeometry());
  }
}

void WindowGeometryStore::sync() { settings_->sync(); }

QString WindowGeometryStore::fileName() const { return settings_->fileName(); }

}  // namespace pw::gui
