/*
 * Keeps every registered secondary window by name, building each one on first use through its
 * spec's factory and keeping the built widget until Qt destroys it. `open()` runs a command
 * registered under a name before it tries a window of that name, and `openFile()` calls a file
 * handler and then opens. An event filter on each built widget saves its geometry when it hides
 * and passes show and hide to the spec's `setOpen`. The `geometryRestored` flag lets a window's
 * geometry be saved only after it has been shown once through `show()` or `showAt()`. Every
 * registration emits `changed()`.
 */
#include "gui/shell/window_registry.h"

#include <QEvent>
#include <QWidget>

#include "gui/shell/window_geometry_store.h"

namespace pw::gui {

// Built windows take `mainWindow` as their parent; `geometry` may be null, and then nothing is
// restored or saved.
WindowRegistry::WindowRegistry(QWidget* mainWindow, WindowGeometryStore* geometry, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), geometry_(geometry) {}

// Detaches the filter from each window that is still built.
WindowRegistry::~WindowRegistry() {
  for (auto& [name, entry] : windows_) {
    if (entry.widget != nullptr) {
      entry.widget->removeEventFilter(this);
    }
  }
}

// The name is copied before `spec` is moved into the entry; registering a name again replaces its
// entry with an unbuilt one.
void WindowRegistry::addWindow(WindowSpec spec) {
  const QString name = spec.name;
  windows_[name] = Entry{std::move(spec)};
  Q_EMIT changed();
}

// A later command under the same name replaces the earlier one.
void WindowRegistry::addCommand(const QString& name, std::function<void()> command) {
  commands_[name] = std::move(command);
  Q_EMIT changed();
}

void WindowRegistry::addFileHandler(const QString& name, std::function<void(const QString& path)> handler) {
  fileHandlers_[name] = std::move(handler);
  Q_EMIT changed();
}

// The handler runs before `open()`, so the window has the path before it is built or shown; true
// is returned even when `open()` fails.
bool WindowRegistry::openFile(const QString& name, const QString& path) {
  auto it = fileHandlers_.find(name);
  if (it == fileHandlers_.end()) {
    return false;
  }
  it->second(path);
  open(name);
  return true;
}

bool WindowRegistry::canOpen(const QString& name) const {
  return commands_.count(name) != 0 || windows_.count(name) != 0;
}

// A command wins over a window of the same name: for a name registered both ways, the command runs
// and `show()` is never called.
bool WindowRegistry::open(const QString& name) {
  if (auto it = commands_.find(name); it != commands_.end()) {
    it->second();
    return true;
  }
  return show(name) != nullptr;
}

QWidget* WindowRegistry::window(const QString& name) {
  auto it = windows_.find(name);
  if (it == windows_.end()) {
    return nullptr;
  }
  Entry& entry = it->second;
  if (entry.widget == nullptr) {
    entry.widget = entry.spec.create(mainWindow_);
    if (entry.widget == nullptr) {
      return nullptr;
    }
    // A name set by the factory is kept; only an empty objectName gets the registry name.
    if (entry.widget->objectName().isEmpty()) {
      entry.widget->setObjectName(name);
    }
    // Closing a window only hides it; the registry keeps it for the next use.
    entry.widget->setAttribute(Qt::WA_DeleteOnClose, false);
    entry.widget->installEventFilter(this);
    // When the widget is deleted, the entry found by name goes back to unbuilt. The next
    // `window()` builds a fresh widget, its geometry is restored again on the first show, and
    // `setOpen(false)` reports it closed.
    connect(entry.widget, &QObject::destroyed, this, [this, name] {
      if (auto found = windows_.find(name); found != windows_.end()) {
        found->second.widget = nullptr;
        found->second.geometryRestored = false;
        if (found->second.spec.setOpen) {
          found->second.spec.setOpen(false);
        }
      }
    });
  }
  return entry.widget;
}

// Never builds a window, unlike `window()`.
QWidget* WindowRegistry::existing(const QString& name) const {
  auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->second.widget;
}

QWidget* WindowRegistry::show(const QString& name) {
  QWidget* widget = window(name);
  if (widget == nullptr) {
    return nullptr;
  }
  // `window()` has already found this name, so `operator[]` finds the entry here rather than
  // inserting one.
  Entry& entry = windows_[name];
  // Geometry is restored only on the first show after each build, so a window the user moved and
  // then hid keeps its place when shown again. Child widgets that are not windows are skipped.
  if (!entry.geometryRestored && entry.spec.rememberGeometry && geometry_ != nullptr && widget->isWindow()) {
    geometry_->restore(*widget);
  }
  // This is set even when nothing was restored, so saving in `eventFilter` and `saveGeometries`
  // starts from this first show.
  entry.geometryRestored = true;
  widget->show();
  widget->raise();
  widget->activateWindow();
  return widget;
}

QWidget* WindowRegistry::showAt(const QString& name, QPoint globalTopLeft) {
  QWidget* widget = window(name);
  if (widget == nullptr) {
    return nullptr;
  }
  // Marks the entry restored so a later `show()` does not move the window back to its stored
  // place.
  windows_[name].geometryRestored = true;  // the caller places it
  // A top-level window takes global coordinates; an embedded widget is placed relative to its
  // parent, so the point is mapped into it.
  widget->move(widget->isWindow() ? globalTopLeft : widget->parentWidget()->mapFromGlobal(globalTopLeft));
  widget->show();
  widget->raise();
  return widget;
}

// Acts only on built windows; it never builds one just to hide it.
void WindowRegistry::hide(const QString& name) {
  if (QWidget* widget = existing(name)) {
    widget->hide();
  }
}

void WindowRegistry::hideAll(const QStringList& names) {
  for (const QString& name : names) {
    hide(name);
  }
}

bool WindowRegistry::isShown(const QString& name) const {
  const QWidget* widget = existing(name);
  return widget != nullptr && widget->isVisible();
}

// Hiding first lets each window's Hide event save its geometry in `eventFilter`; `saveGeometries`
// then saves again and syncs the store.
void WindowRegistry::hideEverything() {
  for (auto& [name, entry] : windows_) {
    if (entry.widget != nullptr) {
      entry.widget->hide();
    }
  }
  saveGeometries();
}

void WindowRegistry::saveGeometries() {
  if (geometry_ == nullptr) {
    return;
  }
  for (auto& [name, entry] : windows_) {
    // Same conditions as the save on Hide: built, remembering geometry, top-level and shown at
    // least once.
    if (entry.widget != nullptr && entry.spec.rememberGeometry && entry.widget->isWindow() && entry.geometryRestored) {
      geometry_->save(*entry.widget);
    }
  }
  geometry_->sync();
}

// Names come in the map's QString order, not in the order they were registered.
QStringList WindowRegistry::windowNames() const {
  QStringList names;
  for (const auto& [name, entry] : windows_) {
    names << name;
  }
  return names;
}

// Linear search; returns null for a widget this registry did not build.
WindowRegistry::Entry* WindowRegistry::entryOf(QObject* widget) {
  for (auto& [name, entry] : windows_) {
    if (entry.widget == widget) {
      return &entry;
    }
  }
  return nullptr;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Hide) {
    if (Entry* entry = entryOf(watched)) {
      if (type == QEvent::Hide && geometry_ != nullptr && entry->spec.rememberGeometry && entry->widget->isWindow() &&
          entry->geometryRestored) {
        geometry_->save(*entry->widget);
      }
      if (entry->spec.setOpen) {
        // Show sets the flag and Hide clears it, so the flag follows visibility however the window
        // was shown or hidden.
        entry->spec.setOpen(type == QEvent::Show);
      }
    }
  }
  // The event is never consumed; the widget still gets it.
  return QObject::eventFilter(watched, event);
}

}  // namespace pw::gui
