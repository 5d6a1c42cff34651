/*
 * Builds the program in stages. Start makes the instance guard, the timers, an empty composite
 * port service and the session, then hands Run_Startup two hooks. The showFirstWindow hook builds
 * the note input, the main window and every registered window and shows them; only after the first
 * paint does finishStartup run what Run_Startup passed as the rest, load the command line's file
 * and emit finishedStartup. The preparePorts hook adds the virtual instrument and, when a MIDI
 * system is found, the real ports to the composite. The destructor saves the instrument's memory
 * between tearing down the windows and the session.
 */
#include "gui/app/application.h"

#include <QAction>
#include <QDir>
#include <algorithm>

#include "core/global/global_fields.h"
#include "core/settings/user_paths.h"
#include "core/util/atomic_file.h"
#include "gui/app/after_first_paint.h"
#include "gui/app/data_paths.h"
#include "gui/app/instance_guard.h"
#include "gui/app/qt_scheduler.h"
#include "gui/app/qt_user_interface.h"
#include "gui/app/window_catalogue.h"
#include "gui/performance/note_input.h"
#include "gui/shell/main_window.h"
#include "gui/shell/shell.h"
#include "gui/shell/toolbar_style.h"
#include "gui/shell/window_geometry_store.h"
#include "midi/composite_port_service.h"
#include "midi/in_process_port_service.h"
#include "session/session.h"
#include "session/startup.h"
#include "virtualqs/virtual_qs.h"
#ifdef PW_HAVE_RTMIDI
#include "midi/rtmidi/rtmidi_port_service.h"
#endif

namespace pw::gui {

namespace {

// The virtual instrument's user memory is kept between runs in this file inside the user data
// folder.
constexpr const char* VirtualMemoryFile = "virtual-qs-memory._qs";

std::filesystem::path virtualMemoryPath() { return userDataDir(CreateFolder::Yes) / VirtualMemoryFile; }

}  // namespace

Application::Application(AppOptions options) : options_(std::move(options)), ui_(std::make_unique<QtUserInterface>()) {}

Application::~Application() {
  // Windows first, then the session (which closes the ports it opened), then the port services themselves.
  main_.reset();
  // A start-up that never reached buildPorts has no virtual instrument, so nothing is written
  // then.
  if (virtualQs_ && session_) {
    saveVirtualMemory();
  }
  session_.reset();
#ifdef PW_HAVE_RTMIDI
  if (realPorts_) {
    // Clears the wake-up callback that captures this, so a driver thread no longer calls into an
    // Application being torn down.
    realPorts_->setWakeUp({});
  }
#endif
}

bool Application::Start() {
  bool anotherInstanceRunning = false;
  if (options_.checkOtherInstance) {
    instance_ = std::make_unique<InstanceGuard>();
    // Without the check, anotherInstanceRunning stays false and start-up goes on as a first
    // instance.
    anotherInstanceRunning = !instance_->isFirstInstance();
  }
  scheduler_ = std::make_unique<QtScheduler>();
  // The port services join once the settings say which instrument to be, after the first window.
  ports_ = std::make_unique<CompositePortService>();
  SessionPaths paths{.settingsFile = settingsFilePath(CreateFolder::Yes),
                     .dataFolder = userDataDir(CreateFolder::Yes),
                     .factoryData = factoryDataDir()};
  session_ = std::make_unique<Session>(*ports_, *scheduler_, *ui_, paths);
  Session& session = *session_;

  const StartupOutcome outcome = Run_Startup(
      session,
      StartupOptions{.anotherInstanceRunning = anotherInstanceRunning,
                     .startDirectory = QDir::currentPath().toStdString(),
                     .preparePorts =
                         [this] {
                           buildPorts();
                           // Runs after buildPorts has added the virtual ports as the composite's
                           // first service, so device 0 in the link settings is the virtual
                           // instrument.
                           chooseVirtualInstrumentWhenUnconfigured();
                           // Real devices come and go; the virtual instrument is there for as long as the program.
                           if (realPorts_) session_->link().Watch_Devices();
                         },
                     .showFirstWindow = [this](std::function<void()> rest) { showMainWindow(std::move(rest)); }});
  // Declined is the only outcome that returns false; every other outcome lets main run the event
  // loop.
  return outcome != StartupOutcome::Declined;
}

void Application::showMainWindow(std::function<void()> rest) {
  Session& session = *session_;
  noteInput_ = std::make_unique<NoteInput>(
      session.state(),
      NoteInput::Outlets{.play =
                             [&session](int channel, int note, int velocity) {
                               session.Play_Note(NoteSource::ComputerKeyboard, channel, note, velocity);
                             },
                         .allNotesOff = [&session] { session.All_NotesOff(); },
                         .status = [&session](const std::string& text) { session.status(text); },
                         .groupChannel = [&session] { return int(session.global()[GlobalParam::MixGroupChannel]); },
                         // F2..F4 do what the main menu's keys do, from whichever window handed them over.
                         .functionKey =
                             [this](int key) {
                               const char* entries[] = {"mnuMousePiano", "mnuJoystick", "mnuControllers"};
                               // F2 maps to entries[0], F3 to entries[1], F4 to entries[2], so key
                               // 3 triggers mnuJoystick. Other keys, a missing main window, or a
                               // missing or disabled action do nothing.
                               if (key >= 2 && key <= 4 && main_) {
                                 if (QAction* entry = main_->action(QString::fromLatin1(entries[key - 2]));
                                     entry && entry->isEnabled()) {
                                   entry->trigger();
                                 }
                               }
                             }});
  // Made before the main window, which keeps a pointer to it.
  geometry_ = std::make_unique<WindowGeometryStore>();
  useToolbarStyle();
  main_ = std::make_unique<MainWindow>(session, *ui_, *noteInput_, geometry_.get());
  MainWindow& window = *main_;
  // From here on the user interface's dialogs use the main window as their parent.
  ui_->setParentWindow(&window);

  Shell shell{session, *ui_, *noteInput_, window, window.registry()};
  // Every window is registered before the main window is shown.
  registerAllWindows(shell);

  window.show();
  // The lambda owns rest, and runAfterFirstPaint runs it only once.
  runAfterFirstPaint(&window, [this, rest = std::move(rest)] {
    Q_EMIT firstWindowShown();
    finishStartup(rest);
  });
}

void Application::finishStartup(const std::function<void()>& rest) {
  rest();
  // The command line's file is loaded only after rest has run.
  main_->Load(options_.commandLine);
  if (!realPortsProblem_.isEmpty()) {
    // The problem recorded by buildPorts reaches the status line only now, when the window is
    // there to show it.
    ui_->Set_Status((QLatin1Char(' ') + realPortsProblem_).toStdString());
  }
  // Set before the signal, so a handler that asks startupFinished already sees true.
  finished_ = true;
  Q_EMIT finishedStartup();
}

QString Application::midiSystem() const {
#ifdef PW_HAVE_RTMIDI
  if (realPorts_) {
    switch (realPorts_->activeApi()) {
      case RtMidiPortService::Api::Alsa: return QStringLiteral("ALSA");
      case RtMidiPortService::Api::Jack: return QStringLiteral("JACK");
      // Any other answer from activeApi gives an empty string, as does a build without RtMidi.
      default: break;
    }
  }
#endif
  return {};
}

void Application::buildPorts() {
  const AppState& state = session_->state();
  VirtualQsOptions vqs;
  vqs.factoryDataDir = factoryDataDir();
  // The instrument's preset names match the editor's model.
  vqs.model = std::clamp(state.QsModel, 0, ModelCount - 1);
  vqs.globalChannel = std::clamp(state.GlobalChannel, 0, 15);
  virtualQs_ = std::make_unique<VirtualQs>(*scheduler_, vqs);
  if (options_.keepVirtualMemory) {
    // A missing or unreadable memory file is skipped, and the instrument starts without loading an
    // image.
    if (const FileRead<Bytes> image = readWholeFile(virtualMemoryPath())) {
      virtualQs_->loadState(*image);
    }
  }
  virtualPorts_ = std::make_unique<InProcessPortService>(*virtualQs_, *scheduler_);
  // The virtual ports are added before any real ones, so they come first in the composite.
  ports_->add(*virtualPorts_);
#ifdef PW_HAVE_RTMIDI
  if (options_.realMidiPorts) {
    realPorts_ = std::make_unique<RtMidiPortService>();
    if (realPorts_->activeApi() == RtMidiPortService::Api::None) {
      // Without a MIDI system the virtual instrument still works: say why once, in the status line.
      realPortsProblem_ = QString::fromStdString(realPorts_->problem());
      // Dropping the service leaves realPorts_ null, so midiSystem reports none and the destructor
      // skips it.
      realPorts_.reset();
    } else {
      RtMidiPortService* real = realPorts_.get();
      // Driver threads only wake the user-interface thread; the messages are taken there.
      real->setWakeUp([this, real] {
        // The wake-up runs on a driver thread; the queued call makes drainPending run later on the
        // thread this Application lives in.
        QMetaObject::invokeMethod(
            this, [real] { real->drainPending(); }, Qt::QueuedConnection);
      });
      ports_->add(*real);
    }
  }
#endif
}

void Application::chooseVirtualInstrumentWhenUnconfigured() {
  MidiLinkState& link = session_->state().Link;
  // Any one of the three enabled flags counts as configured and leaves the settings untouched.
  if (link.MidiInQsEnabled || link.MidiOutQsEnabled || link.ExternalInEnabled) {
    return;
  }
  // Nothing was ever set up: talk to the virtual instrument, the first device of every list.
  link.MidiInQsDevice = 0;
  link.MidiOutQsDevice = 0;
  link.MidiInQsEnabled = true;
  link.MidiOutQsEnabled = true;
}

void Application::saveVirtualMemory() {
  // The write's status is dropped, so a failed save goes unreported.
  if (options_.keepVirtualMemory) {
    (void)writeFileAtomically(virtualMemoryPath(), virtualQs_->saveState());
  }
}

}  // namespace pw::gui
