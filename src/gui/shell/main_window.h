#pragma once
// The main window `QQQQQ`: toolbar, menus, the panel bar, the main area where the mix window and the program
// panel sit, the mouse piano's place, and the status bar. It switches Program and Mix mode, goes ON-LINE and
// OFF-LINE, and turns every menu command into a session operation or opens the window that does the work.
// Entries of windows that nobody has registered yet are shown disabled.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "session/session.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QMenu;
class QToolBar;
class QVBoxLayout;

namespace pw::gui {

class NoteInput;
class PanelBar;
class QtUserInterface;
class StatusFields;
class WindowGeometryStore;
class WindowRegistry;

class MainWindow final : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Session& session, QtUserInterface& ui, NoteInput& noteInput, WindowGeometryStore* geometry,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The main window's load, once the start-up has opened the ports and asked for the global data: the drum kit
  // file and the file named on the command line ("" for none).
  void Load(const QString& commandLine);

  // Menu and toolbar commands that other windows call too.
  void Switch_Mode(QsMode mode);
  void Toggle_OnLine();
  void Select_Channel(int channel);  // Mix mode: the channel tabs and the program list
  void Open_MidiSetup();
  void Toggle_MousePiano();
  void Choose_Model(int model);
  void Show_Help();
  void Open_Tutorial();
  void Show_About();
  // Hides every editor and library window (the mode switch, the Mix Loader, the mix select window).
  void Hide_Editors();

  WindowRegistry& registry() { return *registry_; }
  PanelBar& panelBar();
  StatusFields& statusFields() { return *status_; }
  // Where the mix window and the program panel are placed, and where the mouse piano lives.
  QWidget* mainArea() const { return mainArea_; }
  QWidget* pianoSlot() const { return pianoSlot_; }
  // A menu entry or toolbar key by its objectName.
  QAction* action(const QString& name) const;
  QMenu* menu(const QString& name) const;

  // Re-evaluates which entries are enabled and visible (also done when a menu opens).
  void Refresh_Actions();

 Q_SIGNALS:
  void activated();  // the piano sliders take PianoChannel and PianoVelocity again
  void channelSelected(int channel);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Gate {
    QAction* action;
    QString opens;                  // registry name; empty: always available
    std::function<bool()> allowed;  // further rule; empty: none
  };

  void buildToolbar();
  void buildMenus();
  void buildFileMenu();
  void buildModeMenu();
  void buildMixMenu();
  void buildProgramMenu();
  void buildEffectMenu();
  void buildMidiMenu();
  void buildOptionsMenu();
  void buildModelMenu();
  void buildHelpMenu();
  bool menuBarKey(QKeyEvent& key);
  void buildCentre();
  void wireSession();

  QMenu* addMenu(const QString& caption, const char* name);
  QAction* addEntry(QMenu* menu, const QString& caption, const char* name, const QKeySequence& shortcut,
                    std::function<void()> run, std::function<bool()> allowed = {});
  QAction* addOpener(QMenu* menu, const QString& caption, const char* name, const QKeySequence& shortcut,
                     const QString& opens, std::function<bool()> allowed = {});
  void gate(QAction* action, const QString& opens, std::function<bool()> allowed = {});
  void open(const QString& name);

  void onCoreEvent(CoreEvent event);
  void onModeChanged();
  void refreshProgramNames();
  void refreshCaption();
  void showModel();  // the model's menu entry ticked and the caption naming it
  void refreshOnLineEntry();
  void placeModeWindows();

  bool modeChosen() const;
  bool mixMode() const;

  Session& session_;
  QtUserInterface& ui_;
  NoteInput& noteInput_;
  WindowGeometryStore* geometry_;
  WindowRegistry* registry_;
  PanelBar* panel_ = nullptr;  // built on first use
  QVBoxLayout* centreLayout_ = nullptr;
  StatusFields* status_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QWidget* mainArea_ = nullptr;
  QWidget* pianoSlot_ = nullptr;
  QWidget* startHint_ = nullptr;
  QActionGroup* modeButtons_ = nullptr;
  QActionGroup* modelEntries_ = nullptr;
  std::vector<Gate> gates_;
  bool closing_ = false;
};

}  // namespace pw::gui
