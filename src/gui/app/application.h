#pragma once
// The whole program put together, in start-up order: the instance check, the timers, the virtual instrument and
// the MIDI port services, the user interface, the session with its settings, the note input and the main window.
// Members are declared in that order, so they go away in the reverse one: windows first, the ports last.

#include <QObject>
#include <QString>
#include <memory>

namespace pw {
class CompositePortService;
class InProcessPortService;
class RtMidiPortService;
class Session;
class VirtualQs;
}  // namespace pw

namespace pw::gui {

class InstanceGuard;
class MainWindow;
class NoteInput;
class QtScheduler;
class QtUserInterface;
class WindowGeometryStore;

struct AppOptions {
  QString commandLine;  // the file to open, as given
  bool checkOtherInstance = true;
  bool realMidiPorts = true;      // the ALSA or JACK ports beside the virtual instrument
  bool keepVirtualMemory = true;  // the virtual instrument's user memory is kept between runs
};

class Application final : public QObject {
  Q_OBJECT
 public:
  explicit Application(AppOptions options);
  ~Application() override;

  // Runs the start-up: false when the user chose not to run a second instance (nothing has been opened then).
  bool Start();

  // Whether Start has built the program (false after a Cancel at the second-instance question).
  bool started() const { return main_ != nullptr; }
  MainWindow& mainWindow() { return *main_; }
  Session& session() { return *session_; }
  QtUserInterface& ui() { return *ui_; }
  NoteInput& noteInput() { return *noteInput_; }
  QtScheduler& scheduler() { return *scheduler_; }
  VirtualQs* virtualQs() { return virtualQs_.get(); }

 private:
  void buildPorts();
  void chooseVirtualInstrumentWhenUnconfigured();
  void saveVirtualMemory();

  AppOptions options_;
  std::unique_ptr<InstanceGuard> instance_;
  std::unique_ptr<QtScheduler> scheduler_;
  std::unique_ptr<VirtualQs> virtualQs_;
  std::unique_ptr<InProcessPortService> virtualPorts_;
  std::unique_ptr<RtMidiPortService> realPorts_;
  std::unique_ptr<CompositePortService> ports_;
  std::unique_ptr<QtUserInterface> ui_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<NoteInput> noteInput_;
  std::unique_ptr<WindowGeometryStore> geometry_;
  std::unique_ptr<MainWindow> main_;
  QString realPortsProblem_;
};

}  // namespace pw::gui
