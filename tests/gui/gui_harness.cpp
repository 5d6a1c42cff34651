/*
 * Builds the scaffolding every window test stands on. ScratchHome remembers the three XDG
 * variables, points them at folders inside a temporary directory and puts them back when it is
 * destroyed. StartedApp declares it before its RunningApp, so the variables are already changed
 * when the Application is built and are restored only after the Application is gone. RunningApp
 * replaces the interface's modal runner and file chooser so that no dialog blocks: boxes go to the
 * BoxRecorder, and file choices come from saveAs. StartedApp::start writes the settings, runs the
 * start-up and waits until no scheduler timer is left; StartedAppSuite repeats this for each test
 * function.
 */
#include "gui_harness.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "gui/app/qt_scheduler.h"
#include "gui/app/qt_user_interface.h"
#include "gui/shell/main_window.h"
#include "gui/shell/message_boxes.h"
#include "gui/shell/window_registry.h"
#include "session/session.h"

namespace pw::gui::test {

namespace {

// The index into this array is also the index into saved_, so the constructor and the destructor
// must walk it in the same order.
constexpr const char* Variables[3] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};

}  // namespace

ScratchHome::ScratchHome() {
  for (int i = 0; i < 3; ++i) {
    // qgetenv gives a null array for a variable that is not set, which lets the destructor tell
    // "unset" apart from "set to an empty value".
    saved_[i] = qgetenv(Variables[i]);
  }
  QDir root(dir_.path());
  // mkpath creates the missing parents too; config and data get a patchwright subfolder, which is
  // what configDir() and dataDir() return, while run gets none.
  root.mkpath(QStringLiteral("config/patchwright"));
  root.mkpath(QStringLiteral("data/patchwright"));
  root.mkpath(QStringLiteral("run"));
  // The runtime folder is limited to its owner, as the XDG rules ask of a runtime directory; other
  // permissions could draw warnings from Qt's standard paths.
  QFile::setPermissions(root.filePath(QStringLiteral("run")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")).toLocal8Bit());
}

ScratchHome::~ScratchHome() {
  for (int i = 0; i < 3; ++i) {
    // A variable that did not exist before is removed again rather than left behind with an empty
    // value.
    if (saved_[i].isNull()) {
      qunsetenv(Variables[i]);
    } else {
      qputenv(Variables[i], saved_[i]);
    }
  }
}

QString ScratchHome::configDir() const { return QDir(dir_.path()).filePath(QStringLiteral("config/patchwright")); }
QString ScratchHome::dataDir() const { return QDir(dir_.path()).filePath(QStringLiteral("data/patchwright")); }
QString ScratchHome::runtimeDir() const { return QDir(dir_.path()).filePath(QStringLiteral("run")); }

// The model number lands on the fifteenth value line after the section header, each line ending in
// CRLF; for example, writeSettings(2) makes that line read "2" and leaves every other line as it
// is.
void ScratchHome::writeSettings(int model) {
  QFile file(QDir(configDir()).filePath(QStringLiteral("patchwright.ini")));
  // In a void helper, QVERIFY records the failure and returns at once, so no settings file is
  // written.
  QVERIFY(file.open(QIODevice::WriteOnly));
  const QByteArray text =
      "[Patchwright]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nfalse\r\nfalse\r\nfalse\r\n0\r\n20\r\n50\r\n10\r\n"
      "10\r\n" +
      QByteArray::number(model) + "\r\n0\r\n\r\n";
  file.write(text);
}

std::string ScratchHome::settingsText() const {
  QFile file(QDir(configDir()).filePath(QStringLiteral("patchwright.ini")));
  if (!file.open(QIODevice::ReadOnly)) {
    // A missing or unreadable settings file yields an empty string rather than a test failure.
    return {};
  }
  return file.readAll().toStdString();
}

int BoxRecorder::answer(QDialog& box) {
  QString text;
  // Only MessageBox and QuestionBox give up their text; any other dialog is recorded under its
  // objectName with an empty text.
  if (auto* message = qobject_cast<MessageBox*>(&box)) {
    text = message->text();
  } else if (auto* question = qobject_cast<QuestionBox*>(&box)) {
    text = question->text();
  }
  shown.push_back({box.objectName(), text});
  // A model box is answered by clicking the button for `model`, and it is always accepted,
  // whatever answerOk says.
  if (auto* models = qobject_cast<ModelBox*>(&box)) {
    models->modelButton(model)->click();
    return QDialog::Accepted;
  }
  return answerOk ? QDialog::Accepted : QDialog::Rejected;
}

int BoxRecorder::count(const QString& name) const {
  int n = 0;
  for (const ShownBox& box : shown) {
    // Only an exact match of the objectName counts.
    n += box.name == name ? 1 : 0;
  }
  return n;
}

RunningApp::RunningApp(ScratchHome& home, AppOptions options) {
  (void)home;
  // These two fields are forced off whatever the caller passed in, so every test runs without real
  // MIDI ports.
  options.realMidiPorts = false;
  options.keepVirtualMemory = false;
  app_ = std::make_unique<Application>(options);
  // Each modal box goes to the recorder instead of running its own event loop; the lambda captures
  // this, which holds because app_ is owned by, and dies with, this object.
  app_->ui().runModal = [this](QDialog& box) { return boxes.answer(box); };
  // The request is ignored, so every open or save dialog gets the same answer: nullopt (a cancel)
  // while saveAs is empty, otherwise that path.
  app_->ui().chooseFile = [this](const FileDialogRequest&) -> std::optional<std::filesystem::path> {
    if (saveAs.isEmpty()) {
      return std::nullopt;
    }
    return std::filesystem::path(saveAs.toStdString());
  };
}

RunningApp::~RunningApp() = default;

bool RunningApp::start() {
  // If Start fails, start returns at once, without waiting for a start-up that will never finish.
  if (!app_->Start()) {
    return false;
  }
  // The start-up goes on once the main window has been painted: the ports, the model, the first requests.
  return QTest::qWaitFor([this] { return app_->startupFinished(); });
}

bool StartedApp::start() {
  // The settings are written before the start so that they are in place when the program starts;
  // the default argument puts model 0 in them.
  home.writeSettings();
  if (!running.start()) {
    return false;
  }
  // The first requests of the start-up have had their answers.
  return QTest::qWaitFor([this] { return quiet(app()); });
}

// The wait ends only once the dump for the new mode has its full length, MixDumpLength for Mix or
// ProgramDumpLength for the first program buffer, and the scheduler is quiet; s is a reference
// into the session's state, which outlives the wait.
bool StartedApp::enterMode(QsMode mode) {
  app().mainWindow().Switch_Mode(mode);
  const AppState& s = state();
  return QTest::qWaitFor([this, &s, mode] {
    const bool arrived =
        mode == QsMode::Mix ? s.MixBuffer.size() == MixDumpLength : s.ProgramBuffer[0].size() == ProgramDumpLength;
    return arrived && quiet(app());
  });
}

Session& StartedApp::session() { return running.app().session(); }
AppState& StartedApp::state() { return running.app().session().state(); }
WindowRegistry& StartedApp::windows() { return running.app().mainWindow().registry(); }

// QtTest calls init and cleanup around each test function. reset destroys the running program
// first and the scratch home after it, so the environment is restored only after the Application
// is gone.
void StartedAppSuite::init() {
  program = std::make_unique<StartedApp>();
  QVERIFY(program->start());
}

void StartedAppSuite::cleanup() { program.reset(); }

// A failed open is ignored and the path is returned all the same; callers check QFile::exists
// themselves.
QString writeFile(const QString& folder, const QString& name, const Bytes& content) {
  const QString path = folder + QLatin1Char('/') + name;
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(reinterpret_cast<const char*>(content.data()), qsizetype(content.size()));
  return path;
}

bool quiet(Application& app) {
  // A single pass lets due events and timers fire before the count is read; callers poll quiet
  // repeatedly through QTRY or qWaitFor.
  QCoreApplication::processEvents();
  return app.scheduler().activeTimers() == 0;
}

}  // namespace pw::gui::test
