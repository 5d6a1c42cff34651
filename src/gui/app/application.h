#pragma once
// The whole program put together and started through the start-up sequence of the session: the instance check,
// the timers, the user interface, the session with its settings, the main window, and once that window is on the
// screen the virtual instrument and the MIDI port services. Members are declared so that they go away in the
// reverse order: windows first, then the session, the ports last.

#include <QObject>
#include <QString>
#include <functional>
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

  // Runs the start-up up to the first window: false when the user chose not to run a second instance (nothing
  // has been opened then). The rest (ports, model names, the global data request, the command line's file) runs
  // once the main window has been painted; `startupFinished` says when.
  bool Start();

  // Whether Start has built the program (false after a Cancel at the second-instance question).
  bool started() const { return main_ != nullptr; }
  // Whether the whole start-up has run, the ports included.
  bool startupFinished() const { return finished_; }
  MainWindow& mainWindow() { return *main_; }
  Session& session() { return *session_; }
  QtUserInterface& ui() { return *ui_; }
  NoteInput& noteInput() { return *noteInput_; }
  QtScheduler& scheduler() { return *scheduler_; }
  VirtualQs* virtualQs() { return virtualQs_.get(); }
  // The MIDI system the real ports use ("ALSA", "JACK"), empty when there is none.
  QString midiSystem() const;

 Q_SIGNALS:
  void firstWindowShown();  // just painted; the rest of the start-up runs next
  void finishedStartup();

 private:
  void showMainWindow(std::function<void()> rest);
  void finishStartup(const std::function<void()>& rest);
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
  bool finished_ = false;
};

}  // namespace pw::gui
