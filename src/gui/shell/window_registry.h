#pragma once
// Every window other than the main window, by its name. A window registers once (name, how to build it, the
// is-open flag it keeps in AppState); it is built on first use, hidden rather than destroyed when closed, and its
// position and size are remembered between runs. Menu entries and toolbar keys name the window or command they
// open: an entry whose name nobody registered stays visible and disabled.
//
// Commands are named actions for entries that do more than show a window (the MIDI setup goes ON-LINE first, a
// write window takes the current item): register a command under the window's name and the entry runs it.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;

namespace pw::gui {

class WindowGeometryStore;

class WindowRegistry final : public QObject {
  Q_OBJECT
 public:
  using Factory = std::function<QWidget*(QWidget* parent)>;
  using OpenFlag = std::function<void(bool open)>;

  struct WindowSpec {
    QString name;           // the window's objectName
    Factory create;         // builds the window (parented to the given main window)
    OpenFlag setOpen = {};  // mirrors "shown" into its AppState flag
    bool rememberGeometry = true;
  };

  WindowRegistry(QWidget* mainWindow, WindowGeometryStore* geometry, QObject* parent = nullptr);
  ~WindowRegistry() override;

  void addWindow(WindowSpec spec);
  void addCommand(const QString& name, std::function<void()> command);
  // A window that can be handed a file at start-up (the Mix Loader's and the dump-all manager's PRE_LOAD_ALL).
  void addFileHandler(const QString& name, std::function<void(const QString& path)> handler);
  bool canOpenFile(const QString& name) const { return fileHandlers_.count(name) != 0; }
  // Hands the file to the window's handler and shows the window; false when it has none.
  bool openFile(const QString& name, const QString& path);

  // A window or command of this name exists.
  bool canOpen(const QString& name) const;
  bool hasWindow(const QString& name) const { return windows_.count(name) != 0; }
  // Runs the command of this name, else shows the window; false when neither exists.
  bool open(const QString& name);

  // The window, built now if it was not yet; nullptr for an unknown name.
  QWidget* window(const QString& name);
  // The window if it has been built, else nullptr.
  QWidget* existing(const QString& name) const;
  template <typename W>
  W* windowAs(const QString& name) {
    return qobject_cast<W*>(window(name));
  }

  QWidget* show(const QString& name);
  // Shows the window with its top-left corner at `globalTopLeft` (the mode switch's placements).
  QWidget* showAt(const QString& name, QPoint globalTopLeft);
  void hide(const QString& name);
  void hideAll(const QStringList& names);
  bool isShown(const QString& name) const;

  // Hides every built window (closing the main window), remembering where each was.
  void hideEverything();
  void saveGeometries();
  QStringList windowNames() const;

 Q_SIGNALS:
  // A window, command or file handler was registered: entries that name it may become enabled.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    WindowSpec spec;
    QWidget* widget = nullptr;
    bool geometryRestored = false;
  };
  Entry* entryOf(QObject* widget);

  QWidget* mainWindow_;
  WindowGeometryStore* geometry_;
  std::map<QString, Entry> windows_;
  std::map<QString, std::function<void()>> commands_;
  std::map<QString, std::function<void(const QString&)>> fileHandlers_;
};

}  // namespace pw::gui
