#pragma once
// What every window test needs: throw-away configuration, data and runtime folders with a settings file, the
// whole program started on the virtual instrument, and an answering machine for the modal boxes that records
// which box showed which text.

#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sysex/catalogue.h"
#include "gui/app/application.h"

class QDialog;

namespace pw {
class Session;
class VirtualQs;
struct AppState;
}  // namespace pw

namespace pw::gui {
class WindowRegistry;
}

namespace pw::gui::test {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at fresh folders for as long as it lives.
class ScratchHome {
 public:
  ScratchHome();
  ~ScratchHome();
  QString configDir() const;  // .../patchwright
  QString dataDir() const;
  QString runtimeDir() const;
  // Writes a settings file as a first run leaves it, with this model.
  void writeSettings(int model = 0);
  std::string settingsText() const;

 private:
  QTemporaryDir dir_;
  QByteArray saved_[3];
};

struct ShownBox {
  QString name;  // objectName: Mesx, msbo, MsOK, QmodCh, ...
  QString text;
};

// Answers every box: OK (or the given model) unless told otherwise, and keeps a list of what was shown.
class BoxRecorder {
 public:
  int answer(QDialog& box);

  std::vector<ShownBox> shown;
  bool answerOk = true;
  int model = 0;
  int count(const QString& name) const;
};

// The program, started in scratch folders with the virtual instrument and no real MIDI ports.
class RunningApp {
 public:
  explicit RunningApp(ScratchHome& home,
                      AppOptions options = AppOptions{.commandLine = {}, .checkOtherInstance = false});
  ~RunningApp();
  // Runs the program's start-up; false when it ended early (the second-instance question was answered Cancel).
  bool start();

  Application& app() { return *app_; }
  BoxRecorder boxes;
  // The file a save dialog chooses (empty: cancel).
  QString saveAs;

 private:
  std::unique_ptr<Application> app_;
};

// The program on the virtual instrument with a first run's settings and both QS ports enabled.
struct StartedApp {
  ScratchHome home;
  RunningApp running{home};

  bool start();
  // Switches to Program (0) or Mix (1) mode and waits until the current program or mix has arrived.
  bool enterMode(QsMode mode);
  Application& app() { return running.app(); }
  Session& session();
  AppState& state();
  VirtualQs& vqs() { return *running.app().virtualQs(); }
  WindowRegistry& windows();
};

// A suite whose every test runs on a program of its own, started afresh in init().
class StartedAppSuite : public QObject {
  Q_OBJECT
 protected:
  std::unique_ptr<StartedApp> program;

 private Q_SLOTS:
  void init();
  void cleanup();
};

// Nothing the program started is still to come: no timer of the session, of the port delivery or of the virtual
// instrument is pending, so every request has had its answer. Wait for it with QTRY_VERIFY.
bool quiet(Application& app);

// Writes `content` as the file `name` in `folder` (a library, bank or dump-all file a test opens); its path.
QString writeFile(const QString& folder, const QString& name, const Bytes& content);

}  // namespace pw::gui::test

// A QTest main that runs on the offscreen platform unless another one was asked for.
#define PW_GUI_TEST_MAIN(TestClass)                       \
  int main(int argc, char** argv) {                       \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
      qputenv("QT_QPA_PLATFORM", "offscreen");            \
    }                                                     \
    QApplication app(argc, argv);                         \
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);    \
    TestClass test;                                       \
    QTEST_SET_MAIN_SOURCE_PATH                            \
    return QTest::qExec(&test, argc, argv);               \
  }
